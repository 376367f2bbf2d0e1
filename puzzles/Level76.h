#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class TriggerEmitter;

// A keypad of three digits: the smallest number it can show needs the loose minus sign too.
class Level76 : public Behaviour {
public:
    static constexpr const char* kAnswer = "-999";

    AudioClip snapSound;
    int maxLength = 3;
    Ref<Text> inputField;
    std::vector<Ref<Button>> numpadButtons;
    Ref<Button> clearButton, okButton;
    Ref<TriggerEmitter> minus;

    bool over = false;

protected:
    void Start() override;

private:
    puzzles::NumericKeypad pad() const { return {inputField, maxLength}; }

    Vector3 minusStartPos;
};

}  // namespace game
