/*
 * Counts down blue button presses and wins at zero, rewriting the question after each press. The
 * listeners share that count with the question text, while a red press only clicks.
 */
#include "puzzles/Level20.h"

#include "base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level20::Start() {
    ShowQuestion();
    for (const Ref<Button>& b : blueButtons) {
        if (!b) continue;
        Ref<Button> button = b;
        b->onClick.AddListener([this, button] {
            puzzles::Click();
            --count;
            // Redrawn after the decrement, so the first press formats 5, not 6.
            ShowQuestion();
            if (button) Object::Destroy(button->gameObject());
            if (count == 0) puzzles::WinByOwnEffect(*this, corr, puzzles::At(*this, transform()));
        });
    }
    if (redButton) redButton->onClick.AddListener([] { puzzles::Click(); });
}

void Level20::ShowQuestion() {
    if (!question) return;
    const std::string* text = Strings::TryGet("question_" + puzzles::CurrentLevelLocal());
    // Without a stored text the pattern is just {0}, which leaves the bare number.
    Strings::SetText(question.get(), base::Format(text ? *text : std::string("{0}"), count), true);
}

}  // namespace game
