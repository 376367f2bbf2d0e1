#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// Bubba's location marker: swiped, it travels to the neighbour of its point in the swipe's main
// direction; a "Zoom" point zooms the map in, an "L2" point is the target ("reachedTarget").
class AgentBubba9_LocationActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> lastVisitedPoint, speedRef;
    float travelDurationRef = 0.5f;
    Ref<Transform> map, mapScaleRef, zoom2;
    Ref<AudioSource> movementSound, zoomSound;
    Ref<Transform> targetPoint;
    std::string selectedDirection;
    Vector2 _swipeVector;
    float travelDuration = 0.0f;
    float referenceRange = 0.0f;

    void Start() override;
    void SwipeProcess(Vector2 swipeVector) override;
    // "left", "right", "top", "bottom", or "none" for a swipe too short to tell.
    static std::string DirectionOf(Vector2 swipeVector);
    bool ReferencesSet() const;

private:
    void PointReached();
};

}  // namespace game
