#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class NF7ShipActor;

// The rock in the ship's way: a finger pushes it down and holds it there; left alone it springs
// back. Touching the ship sinks it.
class NF7RockActor : public InteractableObjectsActorAbstract {
public:
    Ref<RectTransform> uiElement1, uiElement2;
    float slideCoefficient = 1.0f;
    float snapBackDelay = 0.5f;
    Ref<Transform> rockBottomPoint;
    Ref<NF7ShipActor> shipActor;
    float smoothTime = 0.3f;
    bool hitTheShip = false;
    Vector3 startPos;
    float startYPos = 0.0f;
    Vector3 velocity;
    float nextSnapBack = 0.0f;

    void Start() override;
    void SlideProcess(Vector2 slideVector) override;

protected:
    void Update() override;

private:
    void ShipCrashed();
    void SnapToStartPos();
};

}  // namespace game
