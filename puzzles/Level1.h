/*
 * Holds the references the scene fills in and the keypad state that Start wires to them.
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

// The keypad; the answer is "40".
class Level1 : public Behaviour {
public:
    Prefab wrongIconPrefab, correctIconPrefab;
    Ref<Text> inputField;
    std::vector<Ref<Button>> numpadButtons;
    Ref<Button> clearButton, okButton;

protected:
    void Start() override;

private:
    // A member because the button listeners use it long after Start returns.
    puzzles::NumericKeypad pad_;
};

}  // namespace game
