#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// Press two buttons together; a third is a decoy.
class Level38 : public Behaviour {
public:
    static constexpr float kLoneAfter = 0.25f;

    Ref<ButtonExtended> btn1, btn2;
    Ref<ButtonExtended> btn3;  // may be empty
    int presses = 0;
    bool gameOver = false;

    void press(ButtonExtended* sender);
    void release();

protected:
    void Start() override;
};

}  // namespace game
