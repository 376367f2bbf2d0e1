/*
 * Turns the console's steering wheel by the angles it is given and, in ObjectProcess, enters the
 * side it stands on as one step of the console's combination.
 */
#include "stories/AgentBubba/AgentBubba5_WheelActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba5_ConsoleActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba5_WheelActor::ReferencesSet() const { return agentbubba::AllSet(consoleActor, steeringSound); }

void AgentBubba5_WheelActor::RotateProcess(float angleAddition) {
    InteractableObjectsActorAbstract::RotateProcess(angleAddition);
    agentbubba::TurnBy(transform(), angleAddition, deadZone);
}

void AgentBubba5_WheelActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LevelActor::CheckIfSoundOnAndPlay(steeringSound.get());
    // Read once the control sits on its limit: a limit at exactly 0 counts as left.
    float z = NormalizeSignedAngle(transform()->eulerAngles().z);
    // The angle has to be signed first: an Euler angle of 330 would pass the >= 0 test as left,
    // but normalized it is -30 and enters "WR". The W keeps these steps apart from the lever's.
    if (consoleActor) consoleActor->StepCheck(z >= 0.0f ? "WL" : "WR");
    TouchForceStop();
}

Routine AgentBubba5_WheelActor::ResetTheWheel() { return agentbubba::BackToRest(transform(), relatedInteractableActor); }

}  // namespace game
