#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

// Numbers on the wall; the 8 is only right with the phone on its side (it reads as infinity).
class Level92 : public Behaviour {
public:
    std::vector<Ref<Button>> buttons;  // every other number: wrong
    Ref<Button> _8;
    DeviceOrientation or_ = DeviceOrientation::Portrait;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
