#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;
class DraggableItem;

// The button only works once it has been pushed up the screen.
class Level270 : public Behaviour {
public:
    float maxY = 500.0f;  // set in the scene
    Ref<DraggableItem> di;
    Ref<ButtonExtended> btn;  // on the draggable item
    bool canClick = false;
    Ref<RectTransform> diRT;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
