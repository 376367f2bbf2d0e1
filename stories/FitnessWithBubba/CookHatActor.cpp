/*
 * Starts two idle animations, blinking heart eyes and drifting smoke, and on processing swaps the
 * hat and mouth, unlocks the next object and reports. The idle loops begin in Start and
 * ObjectProcess does not stop them.
 */
#include "stories/FitnessWithBubba/CookHatActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void CookHatActor::Start() {
    InteractableObjectsActorAbstract::Start();
    HeartEyeBounce();
    SmokeMovements();
}

void CookHatActor::HeartEyeBounce() {
    // Both eyes begin at full size, the size at which a round also ends, so the loop repeats
    // without a jump.
    if (heartEye1) heartEye1->SetLocalScale(Vector3::one());
    if (heartEye2) heartEye2->SetLocalScale(Vector3::one());
    heartEyeSequence = Tweens::NewSequence();
    // The eyes take turns, shrinking one after the other and then growing back, in four steps of
    // 0.3 s or 1.2 s a round.
    heartEyeSequence.Append(ScaleStep(heartEye1.get(), 0.7f, 0.3f));
    heartEyeSequence.Append(ScaleStep(heartEye2.get(), 0.7f, 0.3f));
    heartEyeSequence.Append(ScaleStep(heartEye1.get(), 1.0f, 0.3f));
    heartEyeSequence.Append(ScaleStep(heartEye2.get(), 1.0f, 0.3f));
    heartEyeSequence.SetLoops(-1);
}

void CookHatActor::SmokeMovements() {
    struct Puff {
        Transform* smoke;
        Transform* low;
        Transform* high;
        float leg;
    };
    for (const Puff& p : {Puff{smoke1.get(), smoke1Ref1.get(), smoke1Ref2.get(), 3.0f},
                          Puff{smoke2.get(), smoke2Ref1.get(), smoke2Ref2.get(), 1.8f},
                          Puff{smoke3.get(), smoke3Ref1.get(), smoke3Ref2.get(), 1.1f}}) {
        // A puff without its transform or either end point is skipped, and the others still move.
        if (!p.smoke || !p.low || !p.high) continue;
        // Starting at the low point makes the first rise as long as the later ones. With legs of
        // 3.0, 1.8 and 1.1 s the rounds last 6.0, 3.6 and 2.2 s, so the puffs drift out of step.
        p.smoke->SetPosition(p.low->position());
        Sequence s = Tweens::NewSequence();
        s.Append(agentbubba::MoveTo(p.smoke, p.high, p.leg));
        s.Append(agentbubba::MoveTo(p.smoke, p.low, p.leg));
        s.SetLoops(-1);
    }
}

void CookHatActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    SwitchStates(hat.get(), longHat.get());
    LevelActor::CheckIfSoundOnAndPlay(hatSlideAudio.get());
    SwitchStates(mouth1.get(), mouth2.get());
    SetTouchable(nextInteractible.get(), true);
    Report(relatedInteractableActor.get());
}

}  // namespace game::fitnesswithbubba
