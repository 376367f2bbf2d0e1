#pragma once
// On a camera: lets the event system hit 2D colliders seen through that camera, so objects with
// colliders (and no canvas graphic) take pointer events like canvas elements. Their hits come
// after every canvas hit, front-most first as Physics2D::OverlapPointAll orders them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Physics2DRaycaster : public Behaviour {
public:
    Physics2DRaycaster() = default;
    Physics2DRaycaster(const Physics2DRaycaster&) = default;

    // Appends the colliders under the screen point.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

protected:
    void EngineActivated() override;
    void EngineDeactivated() override;
};

}  // namespace engine
