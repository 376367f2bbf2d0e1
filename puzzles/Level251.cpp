/*
 * Lets a 5 and a -5 be dragged together into one 0, then accepts the card beneath that 0. Start
 * turns short drags of a number into clicks on its card and lets the 5's trigger run Merge. Merge
 * records which number stayed, and Check reads that to judge a click.
 */
#include "puzzles/Level251.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level251::Start() {
    for (int i = 0; i < static_cast<int>(btns.size()); ++i)
        if (btns[i]) btns[i]->onClick.AddListener([this, i] { Check(i); });
    // A drag that ends where it began is a tap on the answer under the number.
    auto tapThrough = [this](const Ref<DraggableItem>& number, int slot, int button) {
        if (!number) return;
        Ref<DraggableItem> n = number;
        number->DragStartedEvent.AddListener([this, n, slot] {
            startPoses[slot] = n->gameObject()->rectTransform()->anchoredPosition();
        });
        // Measured from the position saved at the drag's start, so moving 19 units clicks the card
        // and 20 does not.
        number->DragEndedEvent.AddListener([this, n, slot, button] {
            const Vector2 moved = n->gameObject()->rectTransform()->anchoredPosition() - startPoses[slot];
            if (moved.magnitude() < kTapDistance && button < static_cast<int>(btns.size()) && btns[button])
                btns[button]->onClick.Invoke();
        });
    };
    tapThrough(five, 0, 0);
    tapThrough(minusFive, 1, 3);
    if (five)
        if (auto* emitter = five->GetComponent<TriggerEmitter>())
            emitter->OnTriggerEnter2d.AddListener([this](Collider2D&) { Merge(); });
}

void Level251::Merge() {
    if (!five || !minusFive) return;
    // The number in the finger vanishes and the other becomes the 0. If the 5 is not being
    // dragged, it is the one that stays.
    const bool fiveMoved = five->dragging;
    DraggableItem& gone = fiveMoved ? *five : *minusFive;
    DraggableItem& stays = fiveMoved ? *minusFive : *five;
    gone.gameObject()->SetActive(false);
    if (auto* text = stays.GetComponent<Text>()) {
        text->SetText(finalValue);
        // Its drag is switched off below, so taps must now reach the card directly.
        text->raycastTarget = false;
    }
    stays.SetEnabled(false);
    (fiveMoved ? isMinusFive : isFive) = true;
    puzzles::Snap();
}

void Level251::Check(int index) {
    if (index < 0 || index >= static_cast<int>(btns.size()) || !btns[index]) return;
    // Before a merge both flags are false and no card is right.
    const bool right = (index == 3 && isMinusFive) || (index == 0 && isFive);
    const puzzles::Place at = puzzles::At(*this, btns[index]->transform());
    if (right) {
        btns[index]->SetInteractable(false);
        puzzles::WinByEffect(*this, at);
    } else {
        puzzles::WrongMark(at);
    }
}

}  // namespace game
