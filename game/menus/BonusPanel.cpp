/*
 * Start fixes the reward, shows it and wires the buttons. Clicking a pack starts a rewarded ad,
 * and only a Rewarded result leads to AdWatched, which plays the choice and later brings up the
 * collect button. Collecting pays the coins and then leaves through Continue; the no-thanks button
 * goes there directly, without paying.
 */
#include "game/menus/BonusPanel.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/MyAdManager.h"
#include "game/core/AudioManager.h"
#include "game/core/CoinOfficer.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/menus/MenuFlow.h"

namespace game {

namespace {
Ref<BonusPanel> g_instance;
engine::StaticState resetBonusPanel{[] { g_instance = nullptr; }};
}  // namespace

BonusPanel* BonusPanel::instance() { return g_instance.get(); }

// Splits 0..1 into three nearly equal parts with the lower edge included: 0.2 gives 20, 0.33 gives
// 25 and 0.66 gives 30.
int BonusPanel::LaterBonus(float r) {
    if (r < 0.33f) return 20;
    if (r < 0.66f) return 25;
    return 30;
}

void BonusPanel::Start() {
    g_instance = this;
    if (PlayerPrefs::HasKey("BonusSceneClaimed")) {
        reward = LaterBonus(Random::Range(0.0f, 1.0f));
    } else {
        // Written as soon as the panel starts, so the next showing already draws from LaterBonus.
        PlayerPrefs::SetInt("BonusSceneClaimed", 1);
        reward = kFirstBonus;
    }
    for (const Ref<Text>& field : rewardTextField)
        if (field) field->SetText("x" + std::to_string(reward));
    if (collectButton) {
        collectButton->gameObject()->SetActive(false);
        collectButton->onClick.AddListener([this] {
            // Switched off before paying, so a second click during the one-second wait cannot add
            // the coins again.
            collectButton->SetInteractable(false);
            if (GameManager* gm = GameManager::instance(); gm && gm->coinOfficer)
                gm->coinOfficer->CoinAdditionAndSubstraction(reward);
            if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::dailyGift);
            ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Continue(); });
        });
    }
    if (noThanksBtn) {
        noThanksBtn->gameObject()->SetActive(false);
        noThanksBtn->onClick.AddListener([this] {
            noThanksBtn->SetInteractable(false);
            Continue();
        });
        ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
            // An ad watched within these two seconds keeps the button hidden for good.
            if (adWatched || !noThanksBtn) return;
            noThanksBtn->gameObject()->SetActive(true);
            if (Text* label = noThanksButton.get()) {
                // Starts fully transparent, so the label fades in to black over half a second.
                label->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
                Tweens::ColorTo(label, {0.0f, 0.0f, 0.0f, 1.0f}, 0.5f);
            }
        });
    }
    const Ref<Button>* packs[] = {&pack1, &pack2, &pack3};
    for (int i = 0; i < 3; ++i)
        if (*packs[i]) (*packs[i])->onClick.AddListener([this, i] { PackClicked(i + 1); });
}

void BonusPanel::OnDestroy() {
    // Clears the pointer only if it still names this panel; a newer panel may have taken it over
    // in its own Start.
    if (g_instance.get() == this) g_instance = nullptr;
}

void BonusPanel::PackClicked(int pack) {
    GameManager::LogFirebaseEvent("c_rewarded_bonus_screen");
    // Blocks a second choice, so the flags below keep naming the pack that was clicked.
    for (Button* b : {pack1.get(), pack2.get(), pack3.get()})
        if (b) b->SetInteractable(false);
    pack1Clicked = pack == 1;
    pack2Clicked = pack == 2;
    pack3Clicked = pack == 3;
    // The ad's answer may arrive after the panel is gone, so the callback holds a Ref and tests
    // it.
    Ref<BonusPanel> self = this;
    MyAdManager::ShowRewardedAd([self](AbstractAdManager::RewardedAdResult result) {
        if (self && result == AbstractAdManager::RewardedAdResult::Rewarded) self->AdWatched();
    });
}

void BonusPanel::AdWatched() {
    // Read by the delayed no-thanks step in Start; the next line covers the case where that button
    // is already showing.
    adWatched = true;
    if (noThanksBtn) noThanksBtn->gameObject()->SetActive(false);
    Button* chosen = pack1Clicked ? pack1.get() : pack2Clicked ? pack2.get() : pack3Clicked ? pack3.get() : nullptr;
    if (chosen) {
        // Later siblings are drawn on top, so the chosen pack covers the others.
        chosen->transform()->SetAsLastSibling();
        if (auto* animator = chosen->GetComponent<Animator>()) animator->Play("clicked");
        for (Button* other : {pack1.get(), pack2.get(), pack3.get()}) {
            if (!other || other == chosen) continue;
            // A running animator could overwrite the scale, so it is stopped before the pack
            // shrinks away.
            if (auto* animator = other->GetComponent<Animator>()) animator->SetEnabled(false);
            Tweens::Scale(other->transform(), 0.0f, 0.5f);
        }
    }
    ExtensionMethods::WaitAndDo(this, 2.5f, [this] {
        if (!collectButton) return;
        collectButton->gameObject()->SetActive(true);
        // Set to zero first so that the button grows from nothing; OutBack carries it slightly
        // past 1.5 before it settles.
        collectButton->transform()->SetLocalScale(Vector3::zero());
        Tweens::Scale(collectButton->transform(), 1.5f, 0.5f).SetEase(Ease::OutBack);
    });
}

void BonusPanel::Continue() { MenuFlow::GoOn("StoryCompletedWheelBonus", "BonusPanel2"); }

}  // namespace game
