/*
 * Answers a tap with an arm wave and makes the related object interactable when that wave
 * completes.
 */
#include "stories/AgentBubba/AgentBubba1_JoeActor.h"

#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba1_JoeActor::ReferencesSet() const { return agentbubba::AllSet(arm, armRef1, armRefStart); }

void AgentBubba1_JoeActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Disturbed();
}

void AgentBubba1_JoeActor::Disturbed() {
    // The start pose serves as the wave's second point, and no separate return step is queued.
    agentbubba::ArmWave(arm.get(), armRef1.get(), armRefStart.get()).OnComplete([this] {
        if (relatedInteractableActor) relatedInteractableActor->interactable = true;
    });
}

}  // namespace game
