/*
 * Holds the keypad with its settings and the references Start reads.
 */
#pragma once
#include <string>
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

// The keypad with the scene's answer and length.
class Level101 : public Behaviour {
public:
    // Copied into pad_ by Start, so a later change has no effect.
    int maxLength = 5;
    // Compared as text when OK is pressed, so "06" does not match "6".
    std::string correctAnswer_en = "6";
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
