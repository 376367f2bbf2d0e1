/*
 * Turns the vertical part of a slide into a tilt of groundAnchor and, once the tilt is close
 * enough to targetAngle, finishes the task by calling its own ObjectProcess. That call snaps the
 * ground to the exact angle, starts the sweat and slows the bike.
 */
#include "stories/FitnessWithBubba/GroundActor.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/EBikeActor.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void GroundActor::SlideProcess(Vector2 slideVector) {
    InteractableObjectsActorAbstract::SlideProcess(slideVector);
    RotateTheGround(slideVector.y);
}

void GroundActor::RotateTheGround(float dz) {
    if (groundRotated || !groundAnchor) return;
    // At 180 degrees with speed 0.1, a dz of -50 gives 175; a dz of -200 would give 160 and is
    // held at 165.
    const float z = std::clamp(groundAnchor->eulerAngles().z + rotationSpeed * dz, kLowestAngle, kHighestAngle);
    groundAnchor->SetEulerAngles({0, 0, z});
    // With the default values the slope is accepted strictly between 168 and 172 degrees.
    if (std::fabs(groundAnchor->eulerAngles().z - targetAngle) >= acceptableDistanceToTargetAngle) return;
    LevelActor::CheckIfSoundOnAndPlay(slideWhistAudio.get());
    // Set before the processing starts, so later slides return at the top and cannot finish the
    // task twice.
    groundRotated = true;
    ObjectProcess(relatedInteractableActor ? relatedInteractableActor->relatedLevelTaskOfficer.get() : nullptr);
}

void GroundActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (groundAnchor) Tweens::Rotate(groundAnchor.get(), {0, 0, targetAngle}, 0.1f);
    Sweating();
    SwitchStates(bubbaHead2.get(), bubbaHead3.get());
    if (eBikeActor) eBikeActor->SlowDown();
    Report(relatedInteractableActor.get());
}

void GroundActor::Sweating() { agentbubba::SweatLoop(sweatingContainer.get(), 0.05f); }

}  // namespace game::fitnesswithbubba
