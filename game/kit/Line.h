#pragma once
// A canvas element stretched between two world points (or two objects that it follows): after
// every frame's updates it sits at the start, points its x axis at the end, and is as wide as
// the distance in canvas units. Give it a pivot at its left end.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class Line : public Behaviour {
public:
    Line() = default;
    Line(const Line&) = default;

    Ref<Transform> startTarget;
    Ref<Transform> endTarget;
    Vector2 startPos;  // world units
    Vector2 endPos;
    Ref<RectTransform> canvas;
    Ref<RectTransform> rt;

    // Returns the line itself, so a creator can make and set it up in one expression.
    Line* Init(RectTransform* canvasRect);
    void SetEndPosToMouse();

    void LateUpdate() override;
};

}  // namespace game
