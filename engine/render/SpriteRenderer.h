#pragma once
// A sprite in the world. Headless nothing is drawn; scripts set and read what would be drawn
// (sprite, colour, flips, sorting) and its world bounds.
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class SpriteRenderer : public Behaviour {
public:
    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    // The world rectangle the sprite covers: its size in world units placed by its pivot and
    // carried through the transform (the box around the turned corners). No sprite: an empty
    // rectangle at the object's position.
    Rect bounds() const;

private:
    Color color_ = Color::white();
};

}  // namespace engine
