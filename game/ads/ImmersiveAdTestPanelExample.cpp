/*
 * Wires each button to show or hide its sample ad object and to name the next action on its label.
 */
#include "game/ads/ImmersiveAdTestPanelExample.h"

namespace game {

void ImmersiveAdTestPanelExample::Start() {
    for (std::size_t i = 0; i < features.size(); ++i) {
        auto& feature = features[i];
        if (!feature.button) continue;
        // Captures the index, not the reference, which would dangle if the vector were
        // reallocated.
        feature.button->onClick.AddListener([this, i] {
            auto& f = features[i];
            if (!f.adObject) return;
            // Read from the object itself, so a change made elsewhere is respected.
            f.isShowing = !f.adObject->activeSelf();
            f.adObject->SetActive(f.isShowing);
            if (f.text) f.text->SetText(f.isShowing ? "HIDE AD" : "SHOW AD");
        });
    }
}

}  // namespace game
