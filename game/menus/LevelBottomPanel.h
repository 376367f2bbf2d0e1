#pragma once
// The bar under every level: first and second hint, a rewarded ad for coins, skipping the level,
// and a gift button that code leaves alone. The second hint opens only once the first is bought.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class LevelBottomPanel : public Behaviour {
public:
    Ref<Button> hintButton;
    std::vector<Ref<GameObject>> hint1PriceField;
    Ref<Button> hint2Button;
    std::vector<Ref<GameObject>> hint2PriceField;
    Ref<Button> giftButton;
    Ref<Button> adButton;
    Ref<Button> skipButton;
    Ref<Text> rewardedCostField;
    Ref<Text> hintCostField;
    Ref<Text> hint2CostField;
    Ref<Text> skipCostField;

protected:
    void Start() override;

private:
    void OnHint1();
    void OnHint2();
    void Hint1Bought();
    Routine BounceEvery(float seconds, Ref<Button> button, bool (*when)());
};

}  // namespace game
