/*
 * Loops a two-stage shot from Start: a short flash of the beam alone, then a longer one with the
 * hit mark.
 */
#include "stories/AlienInvasion/AlienInvasion14_UfoActor.h"

#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion14_UfoActor::Start() { LaserHit(); }

void AlienInvasion14_UfoActor::LaserHit() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { SetShown(laser.get(), true); });
    s.AppendInterval(0.25f);
    s.AppendCallback([this] { SetShown(laser.get(), false); });
    s.AppendInterval(0.15f);
    s.AppendCallback([this] {
        SetShown(laser.get(), true);
        SetShown(laserHit.get(), true);
    });
    s.AppendInterval(0.5f);
    // Nothing waits after this, so the next round shows the beam again at once; a round lasts 0.9
    // s.
    s.AppendCallback([this] {
        SetShown(laser.get(), false);
        SetShown(laserHit.get(), false);
    });
    s.SetLoops(-1);
    laserHitSequence = s;
}

}  // namespace game
