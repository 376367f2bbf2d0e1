/*
 * Combines the enabled groups found from an element up through its parents. Nothing is cached:
 * each query walks the hierarchy again through ForEachGroup, so a changed group shows at the next
 * call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

namespace {
// Calls f for each live group from t upwards until one ignores its parents; f returns false to stop.
template <class F>
void ForEachGroup(const Transform* t, F&& f) {
    for (; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || g->IsDestroyed() || !g->enabled()) continue;
            if (!f(*g)) return;
            // Tested after the call, so the ignoring group itself still counts: at alpha 0.5 under
            // a parent of 0.5, the result is 0.5, not 0.25.
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Transform* t) {
    float a = 1.0f;
    ForEachGroup(t, [&](CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const Transform* t) {
    bool ok = true;
    ForEachGroup(t, [&](CanvasGroup& g) {
        // Plain assignment is enough because the walk stops at the first false; with no groups the
        // answer stays true.
        ok = g.interactable;
        return ok;
    });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const Transform* t) {
    bool ok = true;
    ForEachGroup(t, [&](CanvasGroup& g) {
        ok = g.blocksRaycasts;
        return ok;
    });
    return ok;
}

}  // namespace engine
