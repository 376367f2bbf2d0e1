/*
 * Slides the booster onto its drop target, then raises the phone's signal and hides the booster.
 * The target is read from the interactable actor, so the place that accepts the drop is also the
 * place it moves to.
 */
#include "stories/AgentBubba/AgentBubba18_EyeBrowActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubba18_PhoneActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba18_EyeBrowActor::ReferencesSet() const {
    return agentbubba::AllSet(phoneActor) && relatedInteractableActor && relatedInteractableActor->targetObject;
}

void AgentBubba18_EyeBrowActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    // Without a target nothing moves and the signal stays as it is.
    if (!target) return;
    agentbubba::MoveTo(transform(), target->transform(), 0.2f).OnComplete([this] {
        if (phoneActor) phoneActor->IncreaseSignal();
        gameObject()->SetActive(false);
    });
}

}  // namespace game
