#pragma once
#include <array>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// Switch nine lights into the one pattern; the middle one starts lit.
class Level216 : public Behaviour {
public:
    std::vector<Ref<ButtonExtended>> btns;  // each with a picture
    Sprite off, on;
    std::vector<bool> states;
    AudioClip turnOnSound, turnOffSound;
    static constexpr std::array<bool, 9> correctAnswer{false, false, false, true, true, false, true, true, true};

protected:
    void Start() override;

private:
    void Pressed(int i);
};

}  // namespace game
