#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Button;
class Text;
}

namespace game {

// A counter whose answer is 10; turned upside down, the picture plays its animation.
class Level36 : public Behaviour {
public:
    static constexpr int kAnswer = 10;

    Ref<Text> inputField;
    Ref<Button> plusButton, minusButton, submitButton;
    bool isCompleted = false;
    bool over = false;  // the phone has been turned

    int currentCount() const { return counter_.currentCount(); }
    void SetCurrentCount(int value) { counter_.SetCurrentCount(value); }

protected:
    void Start() override;
    void Update() override;

private:
    puzzles::Counter counter_;
};

}  // namespace game
