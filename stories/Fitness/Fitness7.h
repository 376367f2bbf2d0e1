#pragma once
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// Off to the gym: she will not go without her phone and her membership card, in either order.
class Fitness7 : public LevelBase {
public:
    Ref<TriggerEmitter> phone;
    Ref<TriggerEmitter> card;
    Ref<GameObject> cardInHand;
    Ref<GameObject> phoneInHand;
    Ref<GameObject> face1;
    Ref<GameObject> face2;

protected:
    void Start() override;

private:
    // The item handed over; the win once the other one is in her hands too.
    void Given(TriggerEmitter& item, const Ref<GameObject>& inHand, const Ref<GameObject>& otherInHand);
};

}  // namespace game
