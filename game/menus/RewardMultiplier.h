#pragma once
// The success screen's multiplier bar: an arrow swings over four coin amounts (the outer zones
// pay the first, the middle the fourth); a rewarded ad pays the amount under the arrow.
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class RewardMultiplier : public Behaviour {
public:
    Ref<Transform> _arrow;
    Ref<Transform> _arrowStartPosition;
    std::vector<Ref<Transform>> _arrowTresholds;
    Ref<Text> _rewardedBulbText;
    std::vector<Ref<Text>> _rewardAmountTexts;
    Ref<GameObject> _rewardBar, _rewardedButton;
    Ref<GameObject> _nextButton;
    Ref<GameObject> originalNextButton;
    Ref<GameObject> rewardMultiplierPanel;
    std::vector<int> _rewardedBulbAmounts{20, 25, 30, 40};
    static constexpr float ARROW_ANIM_DURATION = 1.5f;
    int _rewardedBulbAmount = 15;
    int _lastDisplayedAmount = -1;

    // The amount for an arrow at local x, with the zone borders' local x (outermost first).
    static int AmountAt(float x, const std::vector<float>& thresholds, const std::vector<int>& amounts);

    void ButtonRewarded();

protected:
    void Start() override;
    void Update() override;

private:
    void StartSwing();
    void StopSwing();
};

}  // namespace game
