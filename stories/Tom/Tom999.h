#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

// The story's end screen: its one button leads back to the start screen.
class Tom999 : public Behaviour {
public:
    Ref<Button> button;

protected:
    void Awake() override;
};

}  // namespace game
