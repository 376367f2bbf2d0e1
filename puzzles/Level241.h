#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Text;
}

namespace game {

class ButtonExtended;
class DraggableItem;

// A plus and minus counter whose answer is 9; pressing its buttons also drags the panel.
class Level241 : public Behaviour {
public:
    Ref<DraggableItem> submitarea;  // the panel under the counter
    int correctValue = 9;
    Ref<Text> inputField;
    Ref<ButtonExtended> plusButton, minusButton, submitButton;

    int currentCount() const { return counter_.currentCount(); }
    void SetCurrentCount(int value) { counter_.SetCurrentCount(value); }

protected:
    void Start() override;

private:
    puzzles::Counter counter_;
};

}  // namespace game
