#pragma once
// Hands mouse presses (on a phone, the first touch) to drag items that the UI event system
// does not hit: those whose image is no raycast target but whose object has a 2D collider.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class DraggableItem;

class TriggerEventSystem : public Behaviour {
public:
    TriggerEventSystem() = default;
    TriggerEventSystem(const TriggerEventSystem&) = default;

    Ref<Camera> mainCam;
    Ref<DraggableItem> lastItem;  // the item holding the forwarded press

    void Start() override;
    void Update() override;

    // The front-most drag item under the mouse whose image takes no part in UI hits, or null.
    DraggableItem* RaycastWithTransparency();
};

}  // namespace game
