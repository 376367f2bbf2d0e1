/*
 * Runs a reward wheel: a rewarded ad leads to a weighted draw, the wheel turns to the drawn
 * segment, and the prize is shown and then granted. Control passes along a chain of tween and
 * timer callbacks, from Spin through GiveReward to ShowButtonsAgain or Continue. The drawn number
 * serves both as the segment's position and as the Reward value, so the weights, the wheel's
 * picture and the enum must keep the same order.
 */
#include "game/menus/WheelPanel.h"

#include <string>

#include "base/DateTime.h"
#include "base/Format.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/MyAdManager.h"
#include "game/core/CoinOfficer.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerPrefsExtended.h"
#include "game/menus/MenuFlow.h"

namespace game {

namespace {
Ref<WheelPanel> g_instance;
engine::StaticState resetWheelPanel{[] { g_instance = nullptr; }};
constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

WheelPanel* WheelPanel::instance() { return g_instance.get(); }

const std::vector<Strings::Language>& WheelPanel::supportedLanguages() {
    using L = Strings::Language;
    static const std::vector<L> languages{L::EN, L::TR, L::ES, L::PT, L::DE, L::FR, L::IT, L::RU, L::CNS,
                                          L::VN, L::KR, L::PL, L::JP, L::TH, L::IN, L::MS, L::AR, L::CZ};
    return languages;
}

// Walks the running sum until it reaches r. With weights 10, 30, 60 and r = 35 the sums are 10 and
// then 40, so segment 1 is returned. An empty list, or an r above the total, gives 0.
int WheelPanel::PickSegment(const std::vector<float>& weights, float r) {
    float sum = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= r) return static_cast<int>(i);
    }
    return 0;
}

// The weights need not add up to 1 or 100, as the draw ranges over their actual total.
int WheelPanel::GetRandom(const std::vector<float>& weights) {
    float total = 0.0f;
    for (float w : weights) total += w;
    return PickSegment(weights, Random::Range(0.0f, total));
}

// CoinsOf and SalePercentOf split the rewards between them: a reward known to one gives 0 in the
// other, so at most one is positive.
int WheelPanel::CoinsOf(int reward) {
    switch (static_cast<Reward>(reward)) {
        case Reward::coin20: return 20;
        case Reward::coin30: return 30;
        case Reward::coin40: return 40;
        case Reward::coin50: return 50;
        default: return 0;
    }
}

int WheelPanel::SalePercentOf(int reward) {
    switch (static_cast<Reward>(reward)) {
        case Reward::sale10: return 10;
        case Reward::sale20: return 20;
        case Reward::sale50: return 50;
        default: return 0;
    }
}

void WheelPanel::Start() {
    // The newest panel takes the slot, which is why OnDestroy checks that it still owns it before
    // clearing.
    g_instance = this;
    if (skipButtom) {
        skipButtom->onClick.AddListener([this] {
            // Both buttons are locked so that no spin can start while the flow moves on.
            if (spinButton) spinButton->SetInteractable(false);
            if (skipButtom) skipButtom->SetInteractable(false);
            Continue();
        });
    }
    ArmSkipButton();
    if (spinButton) {
        spinButton->onClick.AddListener([this] {
            // The ad ends later, when the panel may be gone, so the callback holds a Ref and tests
            // it before spinning.
            Ref<WheelPanel> self = this;
            MyAdManager::ShowRewardedAd([self](AbstractAdManager::RewardedAdResult result) {
                if (!self || result != AbstractAdManager::RewardedAdResult::Rewarded) return;
                self->Spin(GetRandom(self->weights));
            });
            GameManager::LogFirebaseEvent("c_rewarded_spinwheel");
        });
    }
}

void WheelPanel::OnDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

// Holds the skip button back for two seconds, then enables it while its label fades in over one
// more. Called at Start and again whenever the buttons return after a spin.
void WheelPanel::ArmSkipButton() {
    if (!skipButtom) return;
    skipButtom->SetInteractable(false);
    if (skipButtonTextField) skipButtonTextField->SetColor(kClear);
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
        if (skipButtom) skipButtom->SetInteractable(true);
        if (skipButtonTextField) Tweens::ColorTo(skipButtonTextField.get(), kBlack, 1.0f).SetEase(Ease::Linear);
    });
}

void WheelPanel::Spin() { Spin(GetRandom(weights)); }

// Hides both buttons for the whole spin, so no second spin can overlap it; the label is changed
// now for when the button comes back.
void WheelPanel::Spin(int val) {
    ExtensionMethods::Play(spinAudio, true);
    if (bonusField) bonusField->SetLocalScale(Vector3::zero());
    if (spinButton) spinButton->gameObject()->SetActive(false);
    if (skipButtom) skipButtom->gameObject()->SetActive(false);
    if (spinButtonTextField) Strings::SetText(spinButtonTextField.get(), Strings::Get("reward_wheel_spin_again"), false);
    // Without a wheel the prize is still given, just with no turn before it.
    if (!wheel) {
        GiveReward(val);
        return;
    }
    Tweens::Kill(TweenId(wheel.get()));
    // The end angle is absolute, so each spin starts from zero rather than from the segment of the
    // last one.
    wheel->SetLocalRotation(Quaternion::identity());
    // Each segment spans 45 degrees. With turns at 5 and val at 3 the angle is -(1800 + 135) =
    // -1935, five full turns and then segment 3.
    float angle = -(static_cast<float>(turns) * 360.0f + static_cast<float>(val) * 45.0f);
    // FastBeyond360 keeps the full turns; a shortest-path rotation would drop them.
    Tweens::LocalRotate(wheel.get(), {0.0f, 0.0f, angle}, dur, RotateMode::FastBeyond360)
        .SetEase(ease, overShoot)
        .SetId(TweenId(wheel.get()))
        .OnComplete([this, val] { GiveReward(val); });
}

// Shows the prize first and pays it in grant, once the bonus has finished growing. A reward that
// is neither coins nor a sale shows an empty text and pays nothing, yet the flow still goes on.
void WheelPanel::GiveReward(int reward) {
    int coins = CoinsOf(reward);
    int percent = SalePercentOf(reward);
    if (bonusTextField) {
        if (coins > 0) Strings::SetText(bonusTextField.get(), "<sprite=0>+" + std::to_string(coins), false);
        else if (percent > 0)
            Strings::SetText(bonusTextField.get(), base::Format(Strings::Get("reward_wheel_1_day_hint2"), percent), true);
        else Strings::SetText(bonusTextField.get(), "", false);
    }
    if (timerField) {
        timerField->gameObject()->SetActive(percent > 0);
        if (percent > 0) timerField->SetText("60:00");
    }
    auto grant = [this, coins, percent] {
        // Leaves the prize on view for three seconds. Another spin needs an ad, so without one
        // ready the panel moves on instead of offering the buttons again.
        ExtensionMethods::WaitAndDo(this, 3.0f, [this] {
            if (!MyAdManager::IsRewardedAdReady()) {
                Continue();
                return;
            }
            if (!bonusField) {
                ShowButtonsAgain();
                return;
            }
            Tweens::Scale(bonusField.get(), 0.0f, 0.5f).OnComplete([this] { ShowButtonsAgain(); });
        });
        if (percent > 0 && timerField) {
            timerField->SetText("59:59");
            // The countdown is only display: fixed texts after one, two and three seconds,
            // covering the time the prize stays on view. The sale's real end is the date stored
            // below.
            const char* later[] = {"59:58", "59:57", "59:56"};
            for (int i = 0; i < 3; ++i)
                ExtensionMethods::WaitAndDo(this, static_cast<float>(i + 1), [this, text = std::string(later[i])] {
                    if (timerField) timerField->SetText(text);
                });
        }
        ExtensionMethods::Play(giftAudio, true);
        if (coins > 0) {
            if (GameManager* gm = GameManager::instance(); gm && gm->coinOfficer)
                gm->coinOfficer->CoinAdditionAndSubstraction(coins);
            GameManager::LogFirebaseEvent("c_spinwheel_x" + std::to_string(coins));
        } else if (percent > 0) {
            std::string p = std::to_string(percent);
            // Each percentage has its own key, such as "hint_sale20_until". Winning the same sale
            // again replaces the end time with a new one counted from now; the minutes do not add
            // up.
            PlayerPrefsExtended::SetDateTime("hint_sale" + p + "_until", base::DateTime::Now().AddMinutes(saleMinutes_));
            GameManager::LogFirebaseEvent("c_spinwheel_sale" + p);
        }
    };
    // With no field to grow there is no tween to complete, so the grant is called directly.
    if (!bonusField) {
        grant();
        return;
    }
    Tweens::Scale(bonusField.get(), 1.0f, 1.0f).SetEase(Ease::OutBack).OnComplete(grant);
}

void WheelPanel::ShowButtonsAgain() {
    if (spinButton) spinButton->gameObject()->SetActive(true);
    if (skipButtom) skipButtom->gameObject()->SetActive(true);
    ArmSkipButton();
}

void WheelPanel::Continue() { MenuFlow::GoOn("StoryCompletedWheel", "WheelPanel2"); }

void WheelPanel::TestSale() {
    // Applies to sales granted from now on, even if the weights are too few to change.
    saleMinutes_ = 3.0f;
    // Index 7 must exist before it is written. Its weight of 4000 outweighs small ones: against a
    // total of 100 for the rest it is drawn about 98 times in 100.
    if (weights.size() > 7) {
        weights[1] = 1.0f;
        weights[7] = 4000.0f;
    }
}

}  // namespace game
