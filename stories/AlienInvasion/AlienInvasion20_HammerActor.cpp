/*
 * Plays the hammer's strike as one sequence after the base handling: move to the crack, swing,
 * hit, then lie down on the ground. The hit is what opens the hole for the aliens.
 */
#include "stories/AlienInvasion/AlienInvasion20_HammerActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion20_HoleActor.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

void AlienInvasion20_HammerActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    HammerAnim();
}

void AlienInvasion20_HammerActor::HammerAnim() {
    Transform* t = transform();
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(t, hammerHitRef1.get(), 0.2f));
    s.Append(RotateTo(t, hammerHitRef1.get(), 0.2f));
    s.Append(RotateTo(t, hammerHitRef2.get(), 0.1f));
    // The hole opens at the blow, 0.2 + 0.2 + 0.1 = 0.5 s after the touch, so aliens crossing
    // before that are not caught.
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(hitSound.get());
        if (holeActor) holeActor->GetHammered();
    });
    s.Append(RotateTo(t, hammerHitRef3.get(), 0.6f));
    s.Append(MoveTo(t, hammerLayOnTheGroundRef.get(), 0.2f));
    s.Join(RotateTo(t, hammerLayOnTheGroundRef.get(), 0.2f));
    hammerSequence = s;
}

}  // namespace game
