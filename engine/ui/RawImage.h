#pragma once
// A texture on the canvas, showing the part of it given by the uv rectangle (0..1 each way;
// scripts scroll or crop it).
#include <utility>

#include "engine/assets/Texture.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    const Texture& texture() const { return texture_; }
    void SetTexture(Texture texture) { texture_ = std::move(texture); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }
    // Sizes the rectangle to the visible part of the texture in pixels.
    void SetNativeSize();

private:
    Texture texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
