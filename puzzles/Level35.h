#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// Hold both buttons at once.
class Level35 : public Behaviour {
public:
    Ref<ButtonExtended> btn1, btn2;
    int presses = 0;
    bool gameOver = false;

    void press(ButtonExtended* sender);
    void release();

protected:
    void Start() override;
};

}  // namespace game
