/*
 * Keeps the sleep letters floating from Start onwards and, independently of that, answers a tap
 * with a wave. Interaction is switched on again only at the end of the wave's sequence.
 */
#include "stories/AgentBubba/AgentBubba1_SmithActor.h"

#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::RotateTo;

bool AgentBubba1_SmithActor::ReferencesSet() const {
    return agentbubba::AllSet(arm, armRef1, armRef2, armRefStart, zzz, zzzStartRef, zzzEndRef);
}

void AgentBubba1_SmithActor::Start() {
    InteractableObjectsActorAbstract::Start();
    StartFloating(zzz.get(), zzzStartRef.get(), zzzEndRef.get(), 2.0f);
}

void AgentBubba1_SmithActor::StartFloating(Transform* target, Transform* pointA, Transform* pointB, float duration) {
    if (!target || !pointA || !pointB) return;
    floatSequence = Tweens::NewSequence();
    // The duration is for one leg, so 2.0 gives a round of 4 s. Both positions are read here,
    // once, so moving the reference points later does not change the path.
    floatSequence.Append(Tweens::Move(target, pointB->position(), duration).SetEase(Ease::InOutSine));
    floatSequence.Append(Tweens::Move(target, pointA->position(), duration).SetEase(Ease::InOutSine));
    floatSequence.SetLoops(-1, LoopType::Restart);
}

void AgentBubba1_SmithActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Disturbed();
}

void AgentBubba1_SmithActor::Disturbed() {
    Sequence s = agentbubba::ArmWave(arm.get(), armRef1.get(), armRef2.get());
    s.AppendInterval(0.2f).Append(RotateTo(arm.get(), armRefStart.get(), 0.15f));
    // Set on the whole sequence, so it fires after the 0.2 s pause and the 0.15 s return to
    // armRefStart, not right after the wave.
    s.OnComplete([this] {
        if (relatedInteractableActor) relatedInteractableActor->interactable = true;
    });
}

}  // namespace game
