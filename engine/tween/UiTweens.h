#pragma once
// Tween shortcuts for canvas graphics (images, texts), canvas groups and scroll areas.
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class ScrollRect;

namespace Tweens {

// Colour and alpha of an image or a text; Fade leaves red, green and blue alone.
Tween ColorTo(Graphic* target, Color end, float duration);
Tween Fade(Graphic* target, float endAlpha, float duration);
Tween Fade(CanvasGroup* target, float endAlpha, float duration);
Tween FillAmount(Image* target, float end, float duration);
// Scroll position, 0..1 on each axis.
Tween NormalizedPos(ScrollRect* target, Vector2 end, float duration);
Tween HorizontalNormalizedPos(ScrollRect* target, float end, float duration);
Tween VerticalNormalizedPos(ScrollRect* target, float end, float duration);

}  // namespace Tweens
}  // namespace engine
