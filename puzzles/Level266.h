#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;

// Find every marked spot among the bobbing animals.
class Level266 : public Behaviour {
public:
    std::vector<Ref<ButtonExtended>> buttons;  // each shows its first child once found
    std::vector<Ref<RectTransform>> animals;
    int count = 0;

protected:
    void Start() override;
};

}  // namespace game
