/*
 * Mirrors the car key's flow for the paper. A drop leads through ObjectProcess to PositionTheItem,
 * and a settled paper removes its place from the key's targets, adds to Bubba's count and
 * completes its own task. The two items point at each other, so whichever settles first narrows
 * the other's choice.
 */
#include "stories/AgentBubba/AgentBubba3_PaperActor.h"

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubba3_CarKeyActor.h"
#include "stories/AgentBubba/AgentBubba3_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba3_PaperActor::ReferencesSet() const {
    return agentbubba::AllSet(carKeyActor, bubbaActor, levelActor, positionedSound);
}

void AgentBubba3_PaperActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    PositionTheItem();
}

void AgentBubba3_PaperActor::PositionTheItem() {
    agentbubba::SettleOnNearestPlace(*this, positionedSound.get(), [this](GameObject* place) {
        // The callback receives the place actually taken, so just that one is withdrawn from the
        // key.
        if (carKeyActor) carKeyActor->EliminateTargetPos(place);
        if (bubbaActor) bubbaActor->GetHappy();
        agentbubba::CompleteTask(levelActor.get(), "paperAcquired");
    });
}

void AgentBubba3_PaperActor::EliminateTargetPos(GameObject* target) {
    agentbubba::RemoveTarget(relatedInteractableActor ? relatedInteractableActor.get() : GetComponent<InteractibleObjectActor>(),
                             target);
}

}  // namespace game
