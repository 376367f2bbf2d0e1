/*
 * Settles the dropped car key on a drop place and tells the other actors. Dropping runs
 * ObjectProcess, then PositionTheItem, whose callback takes the place away from the paper, reports
 * to Bubba and completes the task. The paper calls back into EliminateTargetPos here when it
 * settles first.
 */
#include "stories/AgentBubba/AgentBubba3_CarKeyActor.h"

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubba3_PaperActor.h"
#include "stories/AgentBubba/AgentBubba3_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba3_CarKeyActor::ReferencesSet() const {
    return agentbubba::AllSet(paperActor, bubbaActor, levelActor, positionedSound);
}

void AgentBubba3_CarKeyActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    PositionTheItem();
}

void AgentBubba3_CarKeyActor::PositionTheItem() {
    agentbubba::SettleOnNearestPlace(*this, positionedSound.get(), [this](GameObject* place) {
        if (paperActor) paperActor->EliminateTargetPos(place);
        if (bubbaActor) bubbaActor->GetHappy();
        agentbubba::CompleteTask(levelActor.get(), "carKeyAcquired");
    });
}

void AgentBubba3_CarKeyActor::EliminateTargetPos(GameObject* target) {
    // An assigned relatedInteractableActor wins; without one, the InteractibleObjectActor on this
    // same object loses the target.
    agentbubba::RemoveTarget(relatedInteractableActor ? relatedInteractableActor.get() : GetComponent<InteractibleObjectActor>(),
                             target);
}

}  // namespace game
