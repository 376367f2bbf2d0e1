/*
 * Takes the finished helmet: HoldHelmetProcess parents it to the hold point, glides it there in
 * 0.3 seconds and then lets HoldHelmet swap mouth and arms.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon2_AryaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon2_AryaActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, mouth1, mouth2, leftArm1, leftArm2, rightArm1, rightArm2, helmet, helmetHoldRef);
}

void QuestForZorbelDragon2_AryaActor::HoldHelmetProcess() {
    if (helmet && helmetHoldRef) {
        helmet->SetParent(helmetHoldRef.get(), true);
        // As a child of helmetHoldRef, the helmet lines up with it at local position and rotation
        // zero.
        Tweens::LocalMove(helmet.get(), Vector3::zero(), 0.3f);
        Tweens::LocalRotate(helmet.get(), Vector3::zero(), 0.3f).OnComplete([this] { HoldHelmet(); });
    }
    // Runs at once, so the task completes while the helmet is still gliding, and also when helmet
    // or helmetHoldRef is null.
    agentbubba::CompleteTask(levelActor.get(), "HelmetIsReady");
}

void QuestForZorbelDragon2_AryaActor::HoldHelmet() {
    agentbubba::SetShown(mouth1.get(), false);
    agentbubba::SetShown(mouth2.get(), true);
    agentbubba::SetShown(leftArm1.get(), false);
    agentbubba::SetShown(leftArm2.get(), true);
    agentbubba::SetShown(rightArm1.get(), false);
    agentbubba::SetShown(rightArm2.get(), true);
}

}  // namespace game
