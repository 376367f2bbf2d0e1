#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class DraggableItem;

// "Press the button 100 times": or drag a zero off the 100, and once is enough.
class Level88 : public Behaviour {
public:
    Ref<Button> btn;
    Ref<DraggableItem> zero;
    int clicksLeft = 100;

protected:
    void Start() override;
};

}  // namespace game
