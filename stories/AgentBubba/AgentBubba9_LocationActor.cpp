/*
 * Walks the marker over a graph of points, one edge per swipe. A swipe is reduced to a direction
 * name, the last visited point is asked for its neighbour on that side, and a tween carries the
 * marker there. PointReached then decides by the name of the point what follows: zoom, win, or
 * wait for the next swipe. Start must run first, since travel times are measured against the range
 * it takes.
 */
#include "stories/AgentBubba/AgentBubba9_LocationActor.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubba9_TargetPointActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

namespace {
float PlaneDistance(const Vector3& a, const Vector3& b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }
}  // namespace

bool AgentBubba9_LocationActor::ReferencesSet() const {
    return agentbubba::AllSet(lastVisitedPoint, speedRef, map, mapScaleRef, zoom2, movementSound, zoomSound);
}

void AgentBubba9_LocationActor::Start() {
    InteractableObjectsActorAbstract::Start();
    if (speedRef) referenceRange = PlaneDistance(transform()->position(), speedRef->position());
}

std::string AgentBubba9_LocationActor::DirectionOf(Vector2 v) {
    // The squared length is compared, so swipes shorter than about 0.03 have no direction.
    if (v.x * v.x + v.y * v.y < 0.001f) return "none";
    // An exact diagonal counts as vertical.
    if (std::fabs(v.x) > std::fabs(v.y)) return v.x > 0.0f ? "right" : "left";
    return v.y > 0.0f ? "top" : "bottom";
}

void AgentBubba9_LocationActor::SwipeProcess(Vector2 swipeVector) {
    InteractableObjectsActorAbstract::SwipeProcess(swipeVector);
    LevelActor::CheckIfSoundOnAndPlay(movementSound.get());
    _swipeVector = swipeVector;
    selectedDirection = DirectionOf(swipeVector);
    auto* point = lastVisitedPoint ? lastVisitedPoint->GetComponent<AgentBubba9_TargetPointActor>() : nullptr;
    Transform* target = point ? point->GetNeighbour(selectedDirection) : nullptr;
    // A dead end or a zero range, which would be divided by below, gives input back at once.
    if (!target || referenceRange <= 0.0f) {
        if (relatedInteractableActor) relatedInteractableActor->interactable = true;
        return;
    }
    targetPoint = target;
    // Speed stays constant: with a range of 500 covered in 0.5 s, a point 400 away takes 0.4 s.
    travelDuration = PlaneDistance(transform()->position(), target->position()) / referenceRange * travelDurationRef;
    Tweens::Move(transform(), target->position(), travelDuration).OnComplete([this] { PointReached(); });
}

void AgentBubba9_LocationActor::PointReached() {
    Transform* reached = targetPoint.get();
    lastVisitedPoint = reached;
    targetPoint = nullptr;
    const std::string name = reached ? reached->gameObject()->name() : "";
    if (name.find("Zoom") != std::string::npos) {
        LevelActor::CheckIfSoundOnAndPlay(zoomSound.get());
        // The zoom point is swapped for zoom2, so the next swipe looks up neighbours on the
        // detailed map.
        lastVisitedPoint = zoom2;
        agentbubba::MoveTo(transform(), zoom2.get(), 0.4f).OnComplete([this] {
            if (relatedInteractableActor) relatedInteractableActor->interactable = true;
        });
        if (map && mapScaleRef) {
            Tweens::Scale(map.get(), mapScaleRef->localScale(), 0.4f);
            agentbubba::MoveTo(map.get(), mapScaleRef.get(), 0.4f);
        }
    } else if (name.find("L2") != std::string::npos) {
        // Input is not given back here, as the level is decided.
        if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskIsCompleted("reachedTarget");
    } else if (relatedInteractableActor) {
        relatedInteractableActor->interactable = true;
    }
}

}  // namespace game
