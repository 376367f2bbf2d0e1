#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Button;
class Text;
}

namespace game {

// Count and submit with plus and minus; the answer may depend on the language.
class Level3 : public Behaviour {
public:
    bool multiAnswer = false;
    int correctAnswer = 8;
    int correctAnswer_en = 4, correctAnswer_tr = 4, correctAnswer_es = 4, correctAnswer_pt = 4, correctAnswer_it = 4,
        correctAnswer_de = 4, correctAnswer_fr = 4, correctAnswer_ru = 4, correctAnswer_vn = 4, correctAnswer_kr = 4,
        correctAnswer_pl = 6, correctAnswer_hi = 6, correctAnswer_in = 6, correctAnswer_ms = 6, correctAnswer_ar = 6;
    Ref<GameObject> explainStuff;  // shown after a right answer, faded in
    Ref<Text> inputField;
    Ref<Button> plusButton, minusButton, submitButton;

    int currentCount() const { return counter_.currentCount(); }
    void SetCurrentCount(int value) { counter_.SetCurrentCount(value); }
    int CorrectAnswer() const;

protected:
    void Start() override;

private:
    void Submit();
    puzzles::Counter counter_;
};

}  // namespace game
