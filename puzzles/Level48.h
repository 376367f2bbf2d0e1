/*
 * Declares the three-button level: press and release share the presses count, and gameOver closes
 * press after the win.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// Hold all three buttons at once.
class Level48 : public Behaviour {
public:
    static constexpr float kLoneAfter = 0.25f;

    Ref<ButtonExtended> btn1, btn2, btn3;
    // Raised by press, lowered by release; reaching 3 wins.
    int presses = 0;
    bool gameOver = false;

    void press(ButtonExtended* sender);
    void release();

protected:
    void Start() override;
};

}  // namespace game
