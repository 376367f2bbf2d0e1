#pragma once
// Drags an object with a collider through the engine's mouse callbacks, in world space through
// the main camera.
#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class DraggableTrigger : public Behaviour {
public:
    DraggableTrigger() = default;
    DraggableTrigger(const DraggableTrigger&) = default;

    Event<> DragStartedEvent;
    Event<> DragEndedEvent;
    Ref<Camera> cam;
    Vector3 offset;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    Vector3 MouseWorld();
};

}  // namespace game
