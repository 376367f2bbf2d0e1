#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class AutoDestroySelf;

// Press the blue button as often as the question says.
class Level20 : public Behaviour {
public:
    PrefabOf<AutoDestroySelf> corr;
    Ref<Text> question;
    std::vector<Ref<Button>> blueButtons;
    Ref<Button> redButton;
    int count = 6;

protected:
    void Start() override;

private:
    void ShowQuestion();
};

}  // namespace game
