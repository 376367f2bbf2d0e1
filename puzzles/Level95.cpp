/*
 * Counts taps on three buttons and wins when the counts stand at 3, 12 and 5 together. Each
 * counter's handler advances its own count, redraws it and then calls IsWin, so a win can only
 * follow a counter tap.
 */
#include "puzzles/Level95.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {
void Show(const Ref<Text>& field, int count) {
    if (field) field->SetText(std::to_string(count));
}
}  // namespace

void Level95::Start() {
    auto counter = [this](const Ref<Button>& button, int& count, const Ref<Text>& field, int (*next)(int)) {
        if (!button) return;
        // count is held by reference and must be a member, while field and next are copied because
        // these parameters end with the call.
        button->onClick.AddListener([this, &count, field, next] {
            puzzles::Click();
            count = next(count);
            Show(field, count);
            IsWin();
        });
    };
    counter(green, greenCount, greenText, [](int c) { return c + 1; });
    counter(blue, blueCount, blueText, &Level95::NextBlue);
    counter(red, redCount, redText, [](int c) { return c + 1; });
    if (!reset) return;
    reset->onClick.AddListener([this] {
        puzzles::Click();
        greenCount = blueCount = redCount = 0;
        Show(greenText, 0);
        Show(blueText, 0);
        Show(redText, 0);
    });
}

void Level95::IsWin() {
    // The match is exact: a fourth green tap makes 4, and only reset brings the count down again.
    if (greenCount != 3 || blueCount != 12 || redCount != 5) return;
    for (const Ref<Button>& b : {green, blue, red, reset})
        if (b) b->SetInteractable(false);
    puzzles::WinByEffect(*this, puzzles::Under(*this));
}

}  // namespace game
