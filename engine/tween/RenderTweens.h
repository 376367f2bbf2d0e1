#pragma once
// Tween shortcuts for sprite renderers.
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;

namespace Tweens {

Tween ColorTo(SpriteRenderer* target, Color end, float duration);
// Alpha only; red, green and blue are left alone.
Tween Fade(SpriteRenderer* target, float endAlpha, float duration);

}  // namespace Tweens
}  // namespace engine
