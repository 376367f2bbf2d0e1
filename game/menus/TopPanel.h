#pragma once
// The top bar: home, settings, level select and shop.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class TopPanel : public Behaviour {
public:
    Ref<Button> homeButton, settingsButton, levelsButton, watchAdButton;

protected:
    void Start() override;
};

}  // namespace game
