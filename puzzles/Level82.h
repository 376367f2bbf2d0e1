#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

// Number the six buttons in the order the task asks: from the last to the first.
class Level82 : public Behaviour {
public:
    std::vector<Ref<Transform>> numbers;  // numbers[k] marks the button chosen (k+1)-th
    std::vector<Ref<Button>> buttons;     // six
    std::vector<int> sel;                 // per button: when it was chosen, -1 for not yet
    int lastNum = 0;

protected:
    void Start() override;

private:
    void Choose(int i);
    void Judge();
};

}  // namespace game
