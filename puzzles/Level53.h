#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

// Twenty-five lamps in a 5 x 5 grid; every row and column must light as many as its number.
class Level53 : public Behaviour {
public:
    static constexpr int kRows[5] = {2, 4, 2, 3, 3};
    static constexpr int kColumns[5] = {3, 4, 4, 1, 2};

    std::vector<Ref<Button>> buttons;  // lamp i: row i / 5, column i % 5
    Ref<Button> submit;
    Sprite white, yellow;
    AudioClip turnOnSound, turnOffSound;

    void SetButtonState(int i, bool on);
    bool CheckGameOver() const;

protected:
    void Start() override;

private:
    std::vector<bool> buttonStates;
};

}  // namespace game
