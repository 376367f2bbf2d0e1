#pragma once
// A panel whose ready button starts the Tom story where the player has got to.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class StartPanel : public Behaviour {
public:
    Ref<Button> readyButton;

protected:
    void Start() override;
};

}  // namespace game
