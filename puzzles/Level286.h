#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

// A dragged line pulls the right face twice as far; the line reaching a face wins.
class Level286 : public Behaviour {
public:
    Ref<RectTransform> line;  // with a trigger emitter and a draggable item
    Ref<RectTransform> faceR, faceL;
    Vector2 faceRStartPos;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
