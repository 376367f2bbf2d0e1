/*
 * Spells a word from three tiles that must be tapped in order. A tile still shown has not been
 * used, so visibility is the only record of progress: the second and third handlers test the tile
 * before them, and a right tap shows the longer word and hides its tile. Out of order, Fail marks
 * the tapped tile and starts the word over.
 */
#include "puzzles/Level125.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {
bool Shown(const Ref<Button>& b) { return b && b->gameObject()->activeSelf(); }
void Hide(const Ref<Button>& b) {
    if (b) b->gameObject()->SetActive(false);
}
}  // namespace

void Level125::Start() {
    if (vic) {
        vic->onClick.AddListener([this] {
            Show("victory_1");
            Hide(vic);
            puzzles::Snap();
        });
    }
    if (to) {
        to->onClick.AddListener([this] {
            if (Shown(vic)) return Fail(to);
            Show("victory_1", "victory_2");
            Hide(to);
            puzzles::Snap();
        });
    }
    if (ry) {
        ry->onClick.AddListener([this] {
            // Testing this one tile is enough, since it is hidden only after vic is.
            if (Shown(to)) return Fail(ry);
            Show("victory_1", "victory_2", "victory_3");
            Hide(ry);
            puzzles::Snap();
            puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
        });
    }
}

// The texts joined before shaping, so a right-to-left word is shaped as one.
void Level125::Show(const char* key1, const char* key2, const char* key3) {
    // Rebuilt from the first key each time, not added to what t shows.
    std::string word = Strings::cur().at(key1);
    if (key2) word += Strings::cur().at(key2);
    if (key3) word += Strings::cur().at(key3);
    if (t) Strings::SetText(t.get(), word, true);
}

void Level125::Fail(const Ref<Button>& at) {
    // Taps stay off until the callback, so none can add a syllable or start a second fail
    // meanwhile.
    for (const Ref<Button>* b : {&vic, &to, &ry})
        if (*b) (*b)->SetInteractable(false);
    puzzles::FailByEffect(*this, puzzles::At(*this, at ? at->transform() : nullptr), [this] {
        // Used tiles were hidden, so the callback must show them again as well as enable them.
        for (const Ref<Button>* b : {&vic, &to, &ry}) {
            if (!*b) continue;
            (*b)->SetInteractable(true);
            (*b)->gameObject()->SetActive(true);
        }
        if (t) t->SetText("");
    });
}

}  // namespace game
