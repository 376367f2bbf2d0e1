/*
 * Compares the sticks still active with a fixed pattern after each removal, then wins, resets or
 * waits for the next one. Entering a stick deactivates it and raises count; reaching countMax
 * without a match brings the sticks back. The language picks both the limit and the pattern, so
 * the two must change together.
 */
#include "puzzles/Level80_new.h"

#include "engine/core/GameObject.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {
bool SpanishOrItalian() {
    return puzzles::IsLanguage(static_cast<int>(Strings::Language::ES)) ||
           puzzles::IsLanguage(static_cast<int>(Strings::Language::IT));
}
}  // namespace

int Level80_new::countMax() { return SpanishOrItalian() ? 5 : 6; }

const std::array<int, 15>& Level80_new::Answer() {
    // The zeros must number countMax: here they stand at 0, 3, 5, 6 and 7, five in all, and in the
    // other table at 1, 2, 4, 9, 10 and 11, six in all.
    static const std::array<int, 15> kSpanishItalian{0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    static const std::array<int, 15> kOthers{1, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1};
    return SpanishOrItalian() ? kSpanishItalian : kOthers;
}

void Level80_new::Start() {
    for (const Ref<ButtonExtended>& stick : sticks) {
        if (!stick) continue;
        ButtonExtended* s = stick.get();
        s->onEnter.AddListener([this, s] {
            ++count;
            puzzles::PlayClip(deleteSound);
            s->gameObject()->SetActive(false);
            // Tested before the limit, because the last correct removal also brings count up to
            // countMax.
            if (IsCompleted()) {
                Dis();
                puzzles::WinByEffect(*this, puzzles::Under(*this));
            } else if (count >= countMax()) {
                Res();
            }
        });
    }
}

void Level80_new::Res() {
    puzzles::WrongMark(puzzles::Under(*this));
    for (const Ref<ButtonExtended>& stick : sticks)
        if (stick) stick->gameObject()->SetActive(true);
    count = 0;
}

void Level80_new::Dis() {
    for (const Ref<ButtonExtended>& stick : sticks)
        if (stick) stick->interactable = false;
}

bool Level80_new::IsCompleted() const {
    const std::array<int, 15>& answer = Answer();
    if (sticks.size() != answer.size()) return false;
    // An unset stick fails the test too, even where the answer has a 0.
    for (std::size_t i = 0; i < answer.size(); ++i)
        if (!sticks[i] || sticks[i]->gameObject()->activeSelf() != (answer[i] == 1)) return false;
    return true;
}

}  // namespace game
