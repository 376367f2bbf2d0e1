/*
 * Ties the light to the torch's distance from the position recorded in Start: MovingProcess hides
 * it once the torch is far enough away, and GetBackProcess shows it again. ObjectProcess has the
 * handle lit, then moves the torch onto handleRef.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_TorchActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_HandleActor.h"

namespace game {

bool QuestForZorbelDragon12_TorchActor::ReferencesSet() const {
    return agentbubba::AllSet(handleRef, lightForDarkness, handleActor);
}

void QuestForZorbelDragon12_TorchActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startPoint = transform()->position();
}

void QuestForZorbelDragon12_TorchActor::MovingProcess() { DarnknessLightCheck(); }

void QuestForZorbelDragon12_TorchActor::DarnknessLightCheck() {
    // This check can only hide: at 0.2 from startPoint the light stays, at 0.4 it goes, and moving
    // closer again does not restore it.
    if (Vector3::Distance(transform()->position(), startPoint) > 0.3f) agentbubba::SetShown(lightForDarkness.get(), false);
}

void QuestForZorbelDragon12_TorchActor::GetBackProcess() {
    InteractableObjectsActorAbstract::GetBackProcess();
    agentbubba::SetShown(lightForDarkness.get(), true);
}

void QuestForZorbelDragon12_TorchActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (handleActor) handleActor->GetLighted();
    agentbubba::MoveTo(transform(), handleRef.get(), 0.2f);
}

}  // namespace game
