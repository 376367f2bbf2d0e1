#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class AutoDestroySelf;

// The keypad; the answer is "15".
class Level9 : public Behaviour {
public:
    PrefabOf<AutoDestroySelf> wrongIconPrefab, correctIconPrefab;
    Ref<Text> inputField;
    std::vector<Ref<Button>> numpadButtons;  // the digits 0 to 9 in order
    Ref<Button> clearButton, okButton;

protected:
    void Start() override;

private:
    puzzles::NumericKeypad pad_;
};

}  // namespace game
