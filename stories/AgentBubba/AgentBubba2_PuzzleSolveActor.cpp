/*
 * Lets a dragged handle steer one puzzle part at a time. SolveStart takes a part and its reference
 * from the package actor, each drag step turns the part towards the handle, and a fitting angle
 * ends the part and starts the package's routine, which may call SolveStart again with the next
 * one.
 */
#include "stories/AgentBubba/AgentBubba2_PuzzleSolveActor.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba2_PackageActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba2_PuzzleSolveActor::ReferencesSet() const { return agentbubba::AllSet(packageActor, greenSound); }

void AgentBubba2_PuzzleSolveActor::SolveStart(Transform* part, Transform* reference) {
    targetPuzzlePart = part;
    refPuzzlePart = reference;
    if (!part) return;
    // The handle starts on the part's centre, where UpdatePuzzlePart finds no angle, so the part
    // keeps its rotation until the handle is dragged away.
    transform()->SetPosition(part->position());
    if (InteractibleObjectActor* object = relatedInteractableActor ? relatedInteractableActor.get()
                                                                   : GetComponent<InteractibleObjectActor>()) {
        object->getBackPosObject = part->gameObject();
        object->interactable = true;
        object->AssignTheRectTransforms();
    }
}

void AgentBubba2_PuzzleSolveActor::MovingProcess() {
    InteractableObjectsActorAbstract::MovingProcess();
    UpdatePuzzlePart();
}

void AgentBubba2_PuzzleSolveActor::UpdatePuzzlePart() {
    Transform* part = targetPuzzlePart.get();
    Transform* reference = refPuzzlePart.get();
    if (!part || !reference) return;
    Vector3 d = transform()->position() - part->position();
    // No angle at the part's centre.
    if (d.x * d.x + d.y * d.y < 1e-6f) return;
    float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    Vector3 e = part->eulerAngles();
    part->SetEulerAngles({e.x, e.y, angle});
    float goal = reference->eulerAngles().z;
    // Wrapping the difference lets angles on both sides of zero match: a goal of 350 and a handle
    // at -5 differ by 355, which wraps to -5 and lies within a tolerance of 10.
    float diff = InteractibleObjectActor::NormalizeSignedAngle(goal - angle);
    if (std::fabs(diff) > angleTolerance) return;
    part->SetEulerAngles({e.x, e.y, goal});
    PuzzlePartComplete();
}

void AgentBubba2_PuzzleSolveActor::PuzzlePartComplete() {
    LevelActor::CheckIfSoundOnAndPlay(greenSound.get());
    // Release the old part before starting the package's routine: that routine leads back to
    // SolveStart, and clearing these afterwards could wipe the next part's target and lock its
    // handle.
    if (relatedInteractableActor) relatedInteractableActor->interactable = false;
    // Solved: the part is no longer the solver's.
    targetPuzzlePart = nullptr;
    if (packageActor) StartCoroutine(packageActor->PuzzlePartComplete());
    TouchForceStop();
}

}  // namespace game
