/*
 * Runs a swinging arrow over a mirrored bar of amounts and pays the one under it after a rewarded
 * ad. Start sets the arrow moving and loads the amounts, Update keeps translating the arrow's
 * position into the current amount, and ButtonRewarded freezes the arrow so that this amount holds
 * until the ad result arrives.
 */
#include "game/menus/RewardMultiplier.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Format.h"
#include "base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ads/MyAdManager.h"
#include "game/core/AudioManager.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"
#include "game/menus/MenuFlow.h"
#include "game/services/FirebaseRemoteConfigController.h"

namespace game {

// Only x is made absolute, so both halves of the bar pay alike and the borders must be positive
// and falling. With borders 300, 200, 100 and amounts 20, 25, 30, 40, x = -250 pays 25, x = 200
// pays 30 and x = 0 pays 40.
int RewardMultiplier::AmountAt(float x, const std::vector<float>& thresholds, const std::vector<int>& amounts) {
    x = std::fabs(x);
    // Strictly beyond a border: a border itself belongs to the inner zone.
    size_t zone = 0;
    while (zone < thresholds.size() && !(x > thresholds[zone])) ++zone;
    if (amounts.empty()) return 0;
    // More borders than amounts would run past the end; the last amount then covers the remaining
    // inner zones.
    return amounts[std::min(zone, amounts.size() - 1)];
}

void RewardMultiplier::Start() {
    StartSwing();
    std::vector<int> values = FirebaseRemoteConfigController::GetRewardedMultiplierValues();
    bool fewValues = values.size() < 4;
    bool fewTexts = _rewardAmountTexts.size() < 7;
    // On too few values or texts the amounts set in the header stay in force and the labels are
    // left as they are. The arrow is already swinging, so the bar still works.
    if (fewValues || fewTexts) {
        base::Log::Error("Reward Multiplier Firebase RC values or UI texts are missing!");
        if (fewValues)
            base::Log::Error(base::Format("Reward Multiplier RC failed: rcValues.Count < 4 (Count = {0})",
                                          static_cast<int>(values.size())));
        if (_rewardAmountTexts.empty()) base::Log::Error("Reward Multiplier RC failed: _rewardAmountTexts is NULL");
        else if (fewTexts)
            base::Log::Error(base::Format("Reward Multiplier RC failed: _rewardAmountTexts.Count < 7 (Count = {0})",
                                          static_cast<int>(_rewardAmountTexts.size())));
        return;
    }
    _rewardedBulbAmounts.assign(values.begin(), values.begin() + 4);
    size_t n = _rewardAmountTexts.size();
    for (size_t i = 0; i < 4; ++i) {
        std::string text = std::to_string(_rewardedBulbAmounts[i]);
        if (_rewardAmountTexts[i]) _rewardAmountTexts[i]->SetText(text);
        // Fills the mirrored half. With 7 texts, indexes 0, 1 and 2 also write 6, 5 and 4, while
        // index 3 is the middle and is written once.
        if (i < n / 2 && _rewardAmountTexts[n - 1 - i]) _rewardAmountTexts[n - 1 - i]->SetText(text);
    }
}

void RewardMultiplier::StartSwing() {
    if (!_arrow) return;
    // The swing runs from the present x to its negative, so its width depends on where it starts.
    // Without this reset, an arrow stopped at 80 would swing only between 80 and -80.
    if (_arrowStartPosition) _arrow->SetLocalPosition(_arrowStartPosition->localPosition());
    Tweens::LocalMoveX(_arrow.get(), -_arrow->localPosition().x, ARROW_ANIM_DURATION)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

void RewardMultiplier::StopSwing() {
    if (_arrow) Tweens::Kill(TweenId(_arrow.get()));
}

void RewardMultiplier::Update() {
    if (!_arrow) return;
    std::vector<float> borders;
    // Borders and arrow are compared by local x, so they need a common parent space.
    for (const Ref<Transform>& t : _arrowTresholds)
        if (t) borders.push_back(t->localPosition().x);
    _rewardedBulbAmount = AmountAt(_arrow->localPosition().x, borders, _rewardedBulbAmounts);
    // The text is rewritten only when the amount changes; the initial -1 forces the first write.
    if (_rewardedBulbAmount != _lastDisplayedAmount) {
        if (_rewardedBulbText) _rewardedBulbText->SetText(base::Format("+{0}", _rewardedBulbAmount));
        _lastDisplayedAmount = _rewardedBulbAmount;
    }
}

void RewardMultiplier::ButtonRewarded() {
    // Update goes on running, but a still arrow gives the same amount, so the player is paid what
    // the button showed when tapped.
    StopSwing();
    Ref<RewardMultiplier> self = this;
    MyAdManager::ShowRewardedAd([self](AbstractAdManager::RewardedAdResult result) {
        if (!self) return;
        if (result != AbstractAdManager::RewardedAdResult::Rewarded) {
            self->StartSwing();
            return;
        }
        int amount = self->_rewardedBulbAmount;
        GameManager* gm = GameManager::instance();
        if (gm && gm->coinOfficer) gm->coinOfficer->CoinAdditionAndSubstraction(amount);
        self->gameObject()->SetActive(false);
        if (self->_nextButton) self->_nextButton->SetActive(true);
        if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::getCouns);
        int level = gm ? gm->currentLevel() : 0;
        GameManager::LogFirebaseEvent("c_Rewarded_LevelEnd_Level" + MenuFlow::ThreeDigits(level));
        GameManager::LogFirebaseEvent("c_Rewarded_LevelEnd");
        GameManager::LogFirebaseEvent("c_Rewarded_Global");
        MyAdManager::OnRewardedWatched().Invoke("c_Rewarded_LevelEnd");
        const auto& amounts = self->_rewardedBulbAmounts;
        auto at = std::find(amounts.begin(), amounts.end(), amount);
        // The position of the first equal amount, or -1 if there is none: 30 in 20, 25, 30, 40
        // logs 2.
        long long index = at == amounts.end() ? -1 : static_cast<long long>(at - amounts.begin());
        GameManager::LogFirebaseEvent("c_RewardMultiplier", {{"rewarded_bulb_amount", static_cast<long long>(amount)},
                                                             {"rewarded_bulb_index", index}});
        if (self->originalNextButton) self->originalNextButton->SetActive(true);
        if (self->rewardMultiplierPanel) self->rewardMultiplierPanel->SetActive(false);
    });
}

}  // namespace game
