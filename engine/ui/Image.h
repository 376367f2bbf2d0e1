#pragma once
// A picture on the canvas: a sprite tinted by the colour, optionally filled only in part.
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    Image() = default;
    Image(const Image&) = default;

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // 0..1 (clamped); drawn only for the Filled type.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

    // Sizes the rectangle to the sprite's pixel size; nothing without a sprite.
    void SetNativeSize();

private:
    Sprite sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
