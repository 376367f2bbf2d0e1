/*
 * Builds tweens that each drive one property of a canvas element through a getter and a setter.
 * Every function first puts its pointer to detail::HasTarget and returns a default Tween when that
 * fails. Otherwise detail::MakeValue receives the target, the two lambdas, the end value and the
 * duration. The lambdas capture the raw pointer, so they may run only while the target is alive.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/TweenCore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace engine::Tweens {

Tween ColorTo(Graphic* g, Color end, float duration) {
    if (!detail::HasTarget(g, "ColorTo")) return {};
    return detail::MakeValue<Color>(
        g, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, duration);
}

Tween Fade(Graphic* g, float endAlpha, float duration) {
    if (!detail::HasTarget(g, "Fade")) return {};
    // The setter rereads the colour each time and swaps only the alpha, so a colour set elsewhere
    // during the fade keeps its red, green and blue.
    return detail::MakeValue<float>(
        g, [g] { return g->color().a; }, [g](float a) { g->SetColor(g->color().WithAlpha(a)); }, endAlpha, duration);
}

Tween Fade(CanvasGroup* group, float endAlpha, float duration) {
    if (!detail::HasTarget(group, "Fade")) return {};
    // SetAlpha clamps to 0..1, so a value of 1.2 is stored as 1; the Graphic overload above has no
    // such clamp in its setter.
    return detail::MakeValue<float>(
        group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha, duration);
}

Tween FillAmount(Image* image, float end, float duration) {
    if (!detail::HasTarget(image, "FillAmount")) return {};
    // SetFillAmount also clamps to 0..1.
    return detail::MakeValue<float>(
        image, [image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, end,
        duration);
}

Tween NormalizedPos(ScrollRect* s, Vector2 end, float duration) {
    if (!detail::HasTarget(s, "NormalizedPos")) return {};
    return detail::MakeValue<Vector2>(
        s, [s] { return s->normalizedPosition(); }, [s](Vector2 v) { s->SetNormalizedPosition(v); }, end, duration);
}

Tween HorizontalNormalizedPos(ScrollRect* s, float end, float duration) {
    if (!detail::HasTarget(s, "HorizontalNormalizedPos")) return {};
    return detail::MakeValue<float>(
        s, [s] { return s->horizontalNormalizedPosition(); },
        [s](float v) { s->SetHorizontalNormalizedPosition(v); }, end, duration);
}

Tween VerticalNormalizedPos(ScrollRect* s, float end, float duration) {
    if (!detail::HasTarget(s, "VerticalNormalizedPos")) return {};
    return detail::MakeValue<float>(
        s, [s] { return s->verticalNormalizedPosition(); }, [s](float v) { s->SetVerticalNormalizedPosition(v); },
        end, duration);
}

}  // namespace engine::Tweens
