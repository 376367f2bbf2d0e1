/*
 * Picks the canvas builder and makes the cross-promotion wear the same frame as the ad, matching
 * the two by object name.
 */
#include "game/ads/ImmersiveAdPlaceOnCanvas.h"

#include "engine/core/GameObject.h"
#include "game/ads/ImmersiveAdController.h"

namespace game {

ImmersiveAdBuilder* ImmersiveAdPlaceOnCanvas::PickBuilder() {
    auto* controller = ImmersiveAdController::Instance();
    return controller ? controller->GetAvailableImmersiveAdBuilderOnCanvas(requestingImmersiveAdPlacement) : nullptr;
}

void ImmersiveAdPlaceOnCanvas::EnableCrossPromo() {
    ImmersiveAdPlace::EnableCrossPromo();
    std::string frame;
    if (immersiveAdFramesContainer) {
        // Starts at 1, so the first child is not considered. The loop runs on after a hit: with
        // children 1 and 3 active, the name of 3 is used.
        for (int i = 1; i < immersiveAdFramesContainer->childCount(); ++i) {
            GameObject* child = immersiveAdFramesContainer->GetChild(i)->gameObject();
            if (child->activeSelf()) frame = child->name();
        }
    }
    if (!staticCrossPromoFramesContainer) return;
    for (int i = 0; i < staticCrossPromoFramesContainer->childCount(); ++i) {
        GameObject* child = staticCrossPromoFramesContainer->GetChild(i)->gameObject();
        // Only switches frames on; those with another name keep their state.
        if (child->name() == frame) child->SetActive(true);
    }
}

}  // namespace game
