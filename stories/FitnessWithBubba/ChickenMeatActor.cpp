/*
 * Moves the chicken onto its target, then switches Bubba's head, attaches the chicken to the
 * target, unlocks the follow-up objects and reports the task. ObjectProcess starts the motion, and
 * ActivateNextInteractibles does the rest when it ends.
 */
#include "stories/FitnessWithBubba/ChickenMeatActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/BroccoliActor.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void ChickenMeatActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LevelActor::CheckIfSoundOnAndPlay(chickenAudio.get());
    GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    // Without a target there is nothing to fly to, but the follow-up objects still have to be
    // unlocked and the task reported.
    if (!target) {
        ActivateNextInteractibles();
        return;
    }
    agentbubba::MoveTo(transform(), target->transform(), 0.15f);
    // Move and turn both last 0.15 s, so the end of the turn serves for both.
    agentbubba::RotateTo(transform(), target->transform(), 0.15f).OnComplete([this] { ActivateNextInteractibles(); });
}

void ChickenMeatActor::ActivateNextInteractibles() {
    SwitchStates(bubbaHead1.get(), bubbaHead2.get());
    if (relatedInteractableActor && relatedInteractableActor->targetObject)
        transform()->SetParent(relatedInteractableActor->targetObject->transform());
    for (const Ref<InteractibleObjectActor>& next : nextInteractibles) {
        if (!next) continue;
        next->interactable = true;
        // The list holds general objects, so the lookup picks out those with a BroccoliActor,
        // which have a head sequence to stop.
        if (auto* broccoli = next->GetComponent<BroccoliActor>()) broccoli->bubbaDoesntWantHeadSequence.Kill();
    }
    Report(relatedInteractableActor.get());
}

}  // namespace game::fitnesswithbubba
