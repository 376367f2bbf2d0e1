#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// A big button begging to be pressed; the level is won by leaving it alone for 8 s.
class Level102 : public Behaviour {
public:
    Ref<ButtonExtended> b;
    float timer = 0.0f;
    bool over = false;

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr float timerMax = 8.0f;
};

}  // namespace game
