/*
 * Resolves the weak handles in pointer data to plain pointers at each call.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

// False for a default result, and again once the object hit is gone.
bool RaycastResult::isValid() const { return gameObject.get() != nullptr; }

Camera* PointerEventData::enterEventCamera() const { return pointerCurrentRaycast.eventCamera.get(); }
Camera* PointerEventData::pressEventCamera() const { return pointerPressRaycast.eventCamera.get(); }

}  // namespace engine
