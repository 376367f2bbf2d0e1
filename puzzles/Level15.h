/*
 * A counting puzzle that leaves the number and its plus and minus buttons to a Counter and adds
 * the answer, the submit button and the icons for right and wrong.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Count them and submit the count.
class Level15 : public Behaviour {
public:
    // Must agree with the number of ducks the scene draws.
    int correctValue = 9;
    PrefabOf<AutoDestroySelf> wrongIconPrefab, correctIconPrefab;
    Ref<Text> inputField;
    Ref<Button> plusButton, minusButton, submitButton;

    int currentCount() const { return _currentCount.currentCount(); }
    void SetCurrentCount(int value) { _currentCount.SetCurrentCount(value); }

protected:
    void Start() override;

private:
    puzzles::Counter _currentCount;
};

}  // namespace game
