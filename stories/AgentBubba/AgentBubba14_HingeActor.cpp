/*
 * Passes a tap on to the door with this hinge's index, then makes the hinge tappable again after
 * 0.1 s unless the door has ended the game for it.
 */
#include "stories/AgentBubba/AgentBubba14_HingeActor.h"

#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubba14_DoorActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba14_HingeActor::ReferencesSet() const { return agentbubba::AllSet(doorActor); }

void AgentBubba14_HingeActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (doorActor) doorActor->HingeTouches(hingeIndex);
    StartCoroutine(BackToTouchable());
}

Routine AgentBubba14_HingeActor::BackToTouchable() {
    co_await WaitForSeconds{0.1f};
    // The door may call GameEndDisable during the very tap that started this wait, so gameEnd is
    // tested after it; otherwise the hinge would come back to life.
    if (!gameEnd && relatedInteractableActor) relatedInteractableActor->interactable = true;
}

void AgentBubba14_HingeActor::GameEndDisable() {
    gameEnd = true;
    // Also before this hinge's own start has wired its object.
    auto* object = relatedInteractableActor ? relatedInteractableActor.get() : GetComponent<InteractibleObjectActor>();
    if (object) object->interactable = false;
}

}  // namespace game
