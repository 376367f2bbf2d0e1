#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
}

namespace game {

// Press the seven buttons in the right order, then submit.
class Level42 : public Behaviour {
public:
    Ref<Text> question;
    std::vector<Ref<GameObject>> numbers;  // the order markers, hidden until used
    std::vector<Ref<Button>> buttons;
    Ref<Button> submit;
    std::vector<int> sel;  // each button's place in the order, -1 while not pressed
    int lastNum = 0;

    // The place each button must get: pressed as button 4, 0, 1, 5, 3, 2, 6.
    static inline const std::vector<int> kOrder{1, 2, 5, 4, 0, 3, 6};

    void Mark(int index);
    void Check();

protected:
    void Start() override;
};

}  // namespace game
