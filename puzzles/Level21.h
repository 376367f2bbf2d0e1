#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"
#include "game/localization/LocalizedComponents.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class AutoDestroySelf;

// A keypad whose answer depends on the language the player reads.
class Level21 : public Behaviour {
public:
    int maxLength = 5;
    Language_String_Dict correctAnswer;
    PrefabOf<AutoDestroySelf> wrongIconPrefab, correctIconPrefab;
    Ref<Text> inputField;
    std::vector<Ref<Button>> numpadButtons;
    Ref<Button> clearButton, okButton;

protected:
    void Start() override;

private:
    puzzles::NumericKeypad pad_;
};

}  // namespace game
