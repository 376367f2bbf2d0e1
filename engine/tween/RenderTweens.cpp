/*
 * Builds colour tweens from a getter and a setter that capture the raw renderer pointer, and
 * returns an empty handle when the target check fails.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenCore.h"

namespace engine::Tweens {

Tween ColorTo(SpriteRenderer* r, Color end, float duration) {
    if (!detail::HasTarget(r, "ColorTo")) return {};
    return detail::MakeValue<Color>(
        r, [r] { return r->color(); }, [r](Color c) { r->SetColor(c); }, end, duration);
}

Tween Fade(SpriteRenderer* r, float endAlpha, float duration) {
    if (!detail::HasTarget(r, "Fade")) return {};
    // The setter rereads the colour at each step, so changes made meanwhile to red, green or blue
    // survive.
    return detail::MakeValue<float>(
        r, [r] { return r->color().a; }, [r](float a) { r->SetColor(r->color().WithAlpha(a)); }, endAlpha, duration);
}

}  // namespace engine::Tweens
