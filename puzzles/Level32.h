#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

// Lay the phone face down; the button on screen is a decoy.
class Level32 : public Behaviour {
public:
    static constexpr float kWinDelay = 1.5f;

    Ref<Button> a;
    Sprite b;  // what the button shows after the win
    bool over = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
