/*
 * Picks the controller's 3D builder for the requested placement; null without a controller, which
 * ends the request.
 */
#include "game/ads/ImmersiveAdPlace3D.h"

#include "game/ads/ImmersiveAdController.h"

namespace game {

ImmersiveAdBuilder* ImmersiveAdPlace3D::PickBuilder() {
    auto* controller = ImmersiveAdController::Instance();
    return controller ? controller->GetAvailableImmersiveAdBuilder3D(requestingImmersiveAdPlacement) : nullptr;
}

}  // namespace game
