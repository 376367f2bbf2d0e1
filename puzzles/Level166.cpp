/*
 * Sorts cards among slots, where a card dragged over another pushes that one into the free slot.
 * Lifting a card empties its slot, each card it touches moves into the gap and leaves a new one,
 * and the drop fills what is left. The slots vector is the truth that Battle judges; Slide only
 * moves the pictures after it.
 */
#include "puzzles/Level166.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

DraggableItem* CardDrag(const TriggerEmitter* card) { return card ? card->GetComponent<DraggableItem>() : nullptr; }

}  // namespace

void Level166::Start() {
    slots.clear();
    // Pairs places and cards by index and stops at the shorter list.
    for (std::size_t i = 0; i < cardPlaces.size() && i < cards.size(); ++i) slots.push_back({cardPlaces[i], cards[i]});
    for (const Ref<TriggerEmitter>& card : cards) {
        if (!card) continue;
        TriggerEmitter* self = card.get();
        card->OnTriggerEnter2d.AddListener([this, self](Collider2D& other) {
            // Only the held card pushes others; cards that touch while sliding are ignored.
            // Lifting the first card and passing over the second and third gives the order 2, 3, 1
            // after the drop.
            if (_cardInHand.get() != self) return;
            auto* touched = other.GetComponent<TriggerEmitter>();
            if (touched && touched != self && SlotOf(touched)) PutCardToEmptyPlace(touched);
        });
        if (DraggableItem* drag = CardDrag(self)) {
            drag->DragStartedEvent.AddListener([this, self] {
                // With a second finger, the card already held takes the free slot before the new
                // card empties its own; otherwise two slots would be open at once.
                if (_cardInHand && _cardInHand.get() != self) PutCardToEmptyPlace(_cardInHand.get());
                SetCardInHand(self);
                if (Slot* held = SlotOf(self)) held->cardIn = nullptr;
            });
            drag->DragEndedEvent.AddListener([this, self] {
                PutCardToEmptyPlace(self);
                SetCardInHand(nullptr);
            });
        }
    }
    if (battleButton) battleButton->onClick.AddListener([this] { Battle(); });
}

TriggerEmitter* Level166::cardInHand() const { return _cardInHand.get(); }

void Level166::SetCardInHand(TriggerEmitter* card) {
    _cardInHand = card;
    // No battle can be started while a card is recorded as in hand.
    if (battleButton) battleButton->SetInteractable(card == nullptr);
}

Level166::Slot* Level166::GetEmptySlot() {
    for (Slot& slot : slots)
        if (!slot.cardIn) return &slot;
    return nullptr;
}

Level166::Slot* Level166::SlotOf(const TriggerEmitter* card) {
    for (Slot& slot : slots)
        if (card && slot.cardIn.get() == card) return &slot;
    return nullptr;
}

void Level166::PutCardToEmptyPlace(TriggerEmitter* card) {
    if (!card) return;
    // Looked up before the card's own slot is cleared; the other way round, an own slot earlier in
    // the list would be picked and the card would stay put.
    Slot* empty = GetEmptySlot();
    if (!empty) {
        // Every slot full: nothing moves between slots; a card dropped off its place goes home.
        if (Slot* own = SlotOf(card)) Slide(card, *own);
        return;
    }
    if (Slot* held = SlotOf(card)) held->cardIn = nullptr;
    empty->cardIn = card;
    Slide(card, *empty);
}

void Level166::Slide(TriggerEmitter* card, const Slot& slot) {
    if (!slot.pos) return;
    Ref<DraggableItem> drag = CardDrag(card);
    // Switched off without a release: a card still under a finger stays in that finger's drag.
    if (drag) drag->SetEnabled(false);
    puzzles::PlayClip(slideSound);
    // Stops an earlier slide, so that two tweens don't steer one card.
    Tweens::Kill(card->transform());
    Tweens::Move(card->transform(), slot.pos->position(), 0.5f).OnComplete([this, drag] {
        // A slide may end after the win; the check on over keeps that card locked.
        if (drag && !over) drag->SetEnabled(true);
    });
}

void Level166::Battle() {
    // The size checks come before the fixed indexes below.
    if (over || slots.size() < 3 || cards.size() < 3) return;
    // Compares slot contents, not positions, so a card still sliding already counts. From 1, 2, 3,
    // moving the first card to the end gives 2, 3, 1, and then moving the second card to the
    // middle gives 3, 2, 1, which wins.
    const bool reversed =
        slots[0].cardIn == cards[2] && slots[1].cardIn == cards[1] && slots[2].cardIn == cards[0];
    if (!reversed) {
        puzzles::WrongMark(puzzles::Under(*this));
        return;
    }
    over = true;
    for (const Ref<TriggerEmitter>& card : cards)
        if (DraggableItem* drag = CardDrag(card.get())) drag->SetEnabled(false);
    puzzles::WinByEffect(*this, puzzles::Under(*this));
}

}  // namespace game
