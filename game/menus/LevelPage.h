#pragma once
// One page of the level select: five level buttons and the page arrows.
#include <array>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class LevelPanel_LevelButton;

class LevelPage : public Behaviour {
public:
    std::array<Ref<LevelPanel_LevelButton>, 5> buttons;
    Ref<Button> backButton, forwardButton;
};

}  // namespace game
