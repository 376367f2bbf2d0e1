/*
 * Reads a number from a three-digit keypad and accepts only -999. The keys add digits alone, so
 * the loose minus has to be brought to the field while it shows 999, which rewrites the text and
 * hides the sign. OK judges the text; Clear empties it and gives back a sign already taken.
 */
#include "puzzles/Level76.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Level76::Start() {
    if (minus) minusStartPos = minus->transform()->position();
    pad().Wire(*this, numpadButtons, [this](int digit) {
        puzzles::Click();
        pad().Append(digit);
    });
    if (clearButton)
        clearButton->onClick.AddListener(
            [this] {
                puzzles::Click();
                pad().Clear();
                // A sign still in view stays where the player left it.
                if (!minus || minus->gameObject()->activeSelf()) return;
                if (auto* drag = minus->GetComponent<DraggableItem>()) puzzles::PutBack(*drag, minusStartPos);
                else puzzles::PutBack(*minus->gameObject(), minusStartPos);
            },
            {.owner = lifeToken()});
    if (minus)
        minus->OnTriggerStay2d.AddListener(
            [this](Collider2D&) {
                // Checked for as long as the sign stays, so it may arrive before the last 9 is
                // typed.
                if (pad().text() != "999") return;
                puzzles::PlayClip(snapSound);
                if (inputField) inputField->SetText(kAnswer);
                minus->gameObject()->SetActive(false);
            },
            {.owner = lifeToken()});
    if (okButton)
        okButton->onClick.AddListener(
            [this] {
                // Returning before the click keeps a decided OK silent.
                if (over) return;
                puzzles::Click();
                if (pad().Is(kAnswer)) {
                    over = true;
                    puzzles::WinByEffect(*this, puzzles::At(*this, inputField ? inputField->transform() : nullptr));
                } else {
                    puzzles::WrongMark(puzzles::At(*this, inputField ? inputField->transform() : nullptr));
                }
            },
            {.owner = lifeToken()});
}

}  // namespace game
