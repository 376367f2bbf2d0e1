#pragma once
// Alpha, interactivity and hit blocking for a whole subtree of canvas elements. Groups combine
// down the tree (alphas multiply; any group that is not interactable or does not block makes its
// subtree so) up to a group that ignores its parents.
#include "engine/core/Behaviour.h"
#include "engine/ui/UiKind.h"

namespace engine {

class Transform;

class CanvasGroup : public Behaviour {
public:
    CanvasGroup() { SetKindTag(ui_kind::kGroup); }
    CanvasGroup(const CanvasGroup&) = default;

    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // For the element at t (its own groups included).
    static float EffectiveAlpha(const Transform* t);
    static bool AllowsInteraction(const Transform* t);
    static bool BlocksRaycasts(const Transform* t);

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
