/*
 * Aims the crossbow and judges each shot. Slides turn the arm between its two reference angles;
 * when an arrow is shot, FindTheArrowTargetPos compares the arm's angle with the two borders,
 * updates successfulHit or missedArrowCounter, and returns the point to fly to.
 */
#include "stories/BubbaNeedsFriends/NF17BubbaActor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

float NF17BubbaActor::Z360(const Transform* t) {
    // fmod keeps the sign of its input, so a negative angle needs one more full turn: -390 becomes
    // -30, then 330.
    float z = std::fmod(t->eulerAngles().z, 360.0f);
    if (z < 0.0f) z += 360.0f;
    return z;
}

void NF17BubbaActor::SlideProcess(Vector2 slideVector) { RotateTheArm(slideVector); }

void NF17BubbaActor::RotateTheArm(Vector2 slideVector) {
    if (!arm || !armLeftEulerRef || !armRightEulerRef) return;
    const float low = armRightEulerRef->eulerAngles().z, high = armLeftEulerRef->eulerAngles().z;
    // std::clamp needs its lower bound first, so the limits are ordered by value and either
    // reference may hold the larger angle.
    const float z = std::clamp(arm->eulerAngles().z + rotationSpeed * slideVector.x, std::min(low, high), std::max(low, high));
    arm->SetEulerAngles({0, 0, z});
}

void NF17BubbaActor::BubbaCrossBowReady() {
    agentbubba::TakeInput(this);
    agentbubba::SetShown(crossBow.get(), true);
    if (arm && armRightEulerRef) arm->SetRotation(armRightEulerRef->rotation());
}

bool NF17BubbaActor::CrossBowIsReady() const { return crossBow && crossBow->activeSelf(); }

bool NF17BubbaActor::CheckIfAngleIsBetween(const Transform* angle1, const Transform* angle2, const Transform* angleToCheck) {
    if (!angle1 || !angle2 || !angleToCheck) return false;
    const float a = Z360(angle1), b = Z360(angle2), z = Z360(angleToCheck);
    return z >= std::min(a, b) && z <= std::max(a, b);
}

Transform* NF17BubbaActor::FindTheArrowTargetPos() {
    const bool aimed = CheckIfAngleIsBetween(SuccessfulShootLeftBorder.get(), SuccessfulShootRightBorder.get(), arm.get());
    // After the loss a shot changes nothing: a late hit would still kill the vampire.
    if (nfl::LevelLost(*this)) return aimed ? hitVampirePos.get() : arrowTargetPos.get();
    if (aimed) {
        successfulHit = true;
        return hitVampirePos.get();
    }
    ++missedArrowCounter;
    // The first miss just raises the count to 1; the second fails the task, and the arrow still
    // gets a target to fly to.
    if (missedArrowCounter >= 2 && relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(1.0f);
    return arrowTargetPos.get();
}

}  // namespace game
