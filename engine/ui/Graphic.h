#pragma once
// A visible canvas element: a colour and a switch for taking part in hit tests. A graphic that is
// not a raycast target neither receives pointer events nor blocks them for what lies behind.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/UiKind.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above it.
    Canvas* canvas() const;
    // The colour's alpha times the alpha of the canvas groups above (what is seen).
    float visibleAlpha() const;

protected:
    Graphic() { SetKindTag(ui_kind::kGraphic); }
    Graphic(const Graphic&) = default;

private:
    Color color_ = Color::white();
};

}  // namespace engine
