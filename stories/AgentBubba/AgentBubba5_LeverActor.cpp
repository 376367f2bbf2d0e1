/*
 * Turns the console's lever by the angles it is given and, in ObjectProcess, enters the side it
 * stands on as one step of the console's combination.
 */
#include "stories/AgentBubba/AgentBubba5_LeverActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba5_ConsoleActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba5_LeverActor::ReferencesSet() const { return agentbubba::AllSet(consoleActor, leverSound); }

void AgentBubba5_LeverActor::RotateProcess(float angleAddition) {
    InteractableObjectsActorAbstract::RotateProcess(angleAddition);
    agentbubba::TurnBy(transform(), angleAddition, deadZone);
}

void AgentBubba5_LeverActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LevelActor::CheckIfSoundOnAndPlay(leverSound.get());
    // Read once the control sits on its limit: a limit at exactly 0 counts as left.
    float z = NormalizeSignedAngle(transform()->eulerAngles().z);
    // The sign of the angle picks the side: an Euler angle of 340 reads as -20 and enters "LR",
    // one of 20 enters "LL". Without a console no step is entered, but the touch still ends below.
    if (consoleActor) consoleActor->StepCheck(z >= 0.0f ? "LL" : "LR");
    TouchForceStop();
}

Routine AgentBubba5_LeverActor::ResetTheLever() { return agentbubba::BackToRest(transform(), relatedInteractableActor); }

}  // namespace game
