#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class DraggableItem;
class TriggerEmitter;

// Three cards to lay out in the reverse order: a card dragged over another slides that one into
// the free place.
class Level166 : public Behaviour {
public:
    struct Slot {
        Ref<Transform> pos;
        Ref<TriggerEmitter> cardIn;
    };

    AudioClip slideSound;
    Ref<Button> battleButton;
    std::vector<Ref<TriggerEmitter>> cards;  // in their start order
    std::vector<Ref<Transform>> cardPlaces;
    std::vector<Slot> slots;
    bool over = false;

    TriggerEmitter* cardInHand() const;
    void SetCardInHand(TriggerEmitter* card);
    // The first free slot, or null when every slot holds a card.
    Slot* GetEmptySlot();
    // With every slot full the slots stay as they are and the card slides back to its own place.
    void PutCardToEmptyPlace(TriggerEmitter* card);

protected:
    void Start() override;

private:
    Slot* SlotOf(const TriggerEmitter* card);
    void Slide(TriggerEmitter* card, const Slot& slot);
    void Battle();
    Ref<TriggerEmitter> _cardInHand;
};

}  // namespace game
