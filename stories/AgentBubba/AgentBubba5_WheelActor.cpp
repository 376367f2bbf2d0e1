#include "stories/AgentBubba/AgentBubba5_WheelActor.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba5_ConsoleActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba5_WheelActor::ReferencesSet() const { return agentbubba::AllSet(consoleActor, steeringSound); }

void AgentBubba5_WheelActor::RotateProcess(float angleAddition) {
    InteractableObjectsActorAbstract::RotateProcess(angleAddition);
    if (std::fabs(angleAddition) < deadZone) return;
    transform()->Rotate({0, 0, angleAddition});
}

void AgentBubba5_WheelActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LevelActor::CheckIfSoundOnAndPlay(steeringSound.get());
    // Read once the control sits on its limit: a limit at exactly 0 counts as left.
    float z = NormalizeSignedAngle(transform()->eulerAngles().z);
    if (consoleActor) consoleActor->StepCheck(z >= 0.0f ? "WL" : "WR");
    TouchForceStop();
}

Routine AgentBubba5_WheelActor::ResetTheWheel() {
    co_await WaitForSeconds{0.35f};
    Tweens::Rotate(transform(), Vector3::zero(), 0.2f).OnComplete([this] {
        if (relatedInteractableActor) relatedInteractableActor->interactable = true;
    });
}

}  // namespace game
