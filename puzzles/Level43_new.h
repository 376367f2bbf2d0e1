#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

// Press the cat among the dogs.
class Level43_new : public Behaviour {
public:
    Ref<Transform> canvasUI;  // where the effects go
    Ref<Button> cat;
    std::vector<Ref<Button>> dog;

protected:
    void Start() override;
};

}  // namespace game
