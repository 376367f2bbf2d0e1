/*
 * Declares the keypad level: the scene fills the public references, and Start connects them to the
 * private keypad state.
 */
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

// A numeric keypad whose answer is 67.
class Level24 : public Behaviour {
public:
    static constexpr const char* kAnswer = "67";

    PrefabOf<AutoDestroySelf> wrongIconPrefab, correctIconPrefab;
    Ref<Text> inputField;
    std::vector<Ref<Button>> numpadButtons;
    Ref<Button> clearButton, okButton;

protected:
    void Start() override;

private:
    // Holds the typed entry; Start gives it the text field and the length limit.
    puzzles::NumericKeypad pad_;
};

}  // namespace game
