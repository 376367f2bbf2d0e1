/*
 * Turns vertical finger movement into the angle of Bubba's arm and locks the arm near its target.
 * Locking calls ObjectProcess from here, which either reports success or, while the "Broom" task
 * is open, makes Bubba fall and fails the level.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/BubbaFlexArmActor.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void BubbaFlexArmActor::SlideProcess(Vector2 slideVector) {
    InteractableObjectsActorAbstract::SlideProcess(slideVector);
    RotateTheArm(slideVector.y);
}

void BubbaFlexArmActor::RotateTheArm(float dz) {
    if (armRotated || !arm) return;
    // With the arm at 70, a speed of 0.5 and a slide of 30, the sum is 85 and the arm stops at 80.
    float z = Mathf::Clamp(arm->eulerAngles().z + rotationSpeed * dz, 20.0f, 80.0f);
    arm->SetEulerAngles({0, 0, z});
    // The comparison is strict: a target of 60 with a distance of 5 accepts angles between 55 and
    // 65, but not those two.
    if (std::fabs(arm->eulerAngles().z - targetAngle) < acceptableDistanceToTargetAngle) {
        // Set before processing, so further slides can neither move the arm nor trigger the
        // outcome twice.
        armRotated = true;
        ObjectProcess(relatedInteractableActor ? relatedInteractableActor->relatedLevelTaskOfficer.get() : nullptr);
    }
}

void BubbaFlexArmActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    CheckIfSuccessfulMove();
}

void BubbaFlexArmActor::CheckIfSuccessfulMove() {
    if (HasTask(relatedLevelTaskOfficer.get(), "Broom")) BubbaFall();
    else acts::Report(this);
}

void BubbaFlexArmActor::BubbaFall() {
    // The falling arm has to be swapped in first, since it is the one turned below.
    acts::Swap(armFront.get(), armFrontFall.get());
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { acts::Play(bubbaFallAudio.get()); });
    s.Append(agentbubba::RotateTo(bubbaFallAnchor.get(), bubbaFallAnchorRef.get(), 0.3f));
    s.Join(LocalRotateTo(armFrontFall.get(), armFrontFallRef.get(), 0.3f));
    s.AppendCallback([this] { acts::Fail(this, 1.0f); });
}

}  // namespace game::fitnesswithbubba
