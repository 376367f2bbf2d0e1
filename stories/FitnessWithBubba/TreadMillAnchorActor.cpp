/*
 * Turns a finger slide into an upward move of the anchor and finishes the task once it is near its
 * target. SlideProcess checks the distance after each step and calls ObjectProcess itself when
 * close enough. ObjectProcess shuts off touch, snaps the anchor into place and then opens the two
 * rollers and reports.
 */
#include "stories/FitnessWithBubba/TreadMillAnchorActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void TreadMillAnchorActor::SlideProcess(Vector2 slideVector) {
    InteractableObjectsActorAbstract::SlideProcess(slideVector);
    // It only goes up: the finger moving up gives a negative step.
    if (slideVector.y < 0) {
        Vector3 p = transform()->position();
        // Subtracting the negative step raises the anchor: a y of -10 with a coefficient of 0.02
        // adds 0.2. Downward slides leave it where it is.
        p.y -= slideVector.y * slideCoefficient;
        transform()->SetPosition(p);
    }
    InteractibleObjectActor* object = relatedInteractableActor.get();
    if (!object || !object->targetObject) return;
    const float distance = Vector3::Distance(transform()->position(), object->targetObject->transform()->position());
    // The distance must be strictly less than the limit, so a limit of 0 is not met even on the
    // target itself.
    if (distance < object->targetPointAcceptableDistance) ObjectProcess(relatedLevelTaskOfficer.get());
}

void TreadMillAnchorActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LevelActor::CheckIfSoundOnAndPlay(slideAudio.get());
    // Touch goes off before the snap, so the finger does not pull against the tween.
    SetTouchable(relatedInteractableActor.get(), false);
    GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    // The slide path has already checked the target; a direct call may come without one, and then
    // the rollers open at once.
    if (!target) {
        ActivateNextInteractables();
        return;
    }
    // Closes the gap the acceptable distance allowed, so the anchor ends exactly on the target.
    Tweens::Move(transform(), target->transform()->position(), 0.1f).OnComplete([this] { ActivateNextInteractables(); });
}

// The rollers are made touchable before this task is reported.
void TreadMillAnchorActor::ActivateNextInteractables() {
    SetTouchable(roller1.get(), true);
    SetTouchable(roller2.get(), true);
    Report(relatedInteractableActor.get());
}

}  // namespace game::fitnesswithbubba
