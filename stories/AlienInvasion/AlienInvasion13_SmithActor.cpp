/*
 * Turns a touch into one timed shot: the sound at once, a flash of 0.15 s, then the bullet's
 * flight. It tests for no hits itself; the alien and the human watch the bullet on their own.
 */
#include "stories/AlienInvasion/AlienInvasion13_SmithActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion13_SmithActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Shoot();
}

void AlienInvasion13_SmithActor::Shoot() {
    LevelActor::CheckIfSoundOnAndPlay(gunShotSound.get());
    // Switched off before the sequence starts, so a second touch cannot launch another over it.
    alien::SetInteractable(this, false);
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { SetShown(hitSign.get(), true); });
    s.AppendInterval(0.15f);
    s.AppendCallback([this] {
        SetShown(hitSign.get(), false);
        SetShown(bullet.get(), true);
    });
    s.Append(agentbubba::MoveTo(bullet.get(), bulletTarget.get(), 0.6f).SetEase(Ease::Linear));
    s.AppendCallback([this] { SetShown(bullet.get(), false); });
    shootSequence = s;
}

}  // namespace game
