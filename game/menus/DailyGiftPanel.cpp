/*
 * Runs the daily gift from opening to payout. Open begins a new round and sets up the buttons by
 * whether a rewarded ad is ready. Claim and WatchAd both lead to GiveGift, which lets the round
 * pay once and starts the PayOut coroutine; that adds the coins and closes the panel. The open
 * flag is a reference into PopUpState, not a member of the panel.
 */
#include "game/menus/DailyGiftPanel.h"

#include "engine/core/StaticState.h"
#include "engine/tween/UiTweens.h"
#include "game/core/AdFacade.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/PopUpState.h"
#include "game/menus/GiftKit.h"

namespace game {

using namespace giftkit;

namespace {
Ref<DailyGiftPanel> g_daily;
engine::StaticState resetDaily{[] { g_daily = nullptr; }};
}  // namespace

bool& DailyGiftPanel::isOpened() { return PopUpState::dailyGiftOpened; }
DailyGiftPanel* DailyGiftPanel::instance() { return g_daily.get(); }
const std::vector<Strings::Language>& DailyGiftPanel::supportedLanguages() { return PopUpState::giftLanguages(); }

void DailyGiftPanel::Awake() {
    // A second panel destroys its object before it wires anything, so the first keeps the static
    // pointer and the registered opener.
    if (g_daily && g_daily.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    g_daily = this;
    Ref<DailyGiftPanel> self = this;
    if (claimButton)
        claimButton->onClick.AddListener([self] {
            if (self) self->Claim();
        });
    if (adButton)
        adButton->onClick.AddListener([self] {
            if (self) self->WatchAd();
        });
    PopUpState::dailyGift.Register(lifeToken(), [self] {
        if (self) self->Open();
    });
}

void DailyGiftPanel::OnDestroy() {
    // A duplicate turned away by Awake must not clear the pointer or the flag of the live panel.
    if (g_daily.get() != this) return;
    g_daily = nullptr;
    isOpened() = false;
}

void DailyGiftPanel::Start() {
    isOpened() = false;
    // Half the parent's height plus a margin: a half height of 960 gives 2460.
    hiddenY = ParentHalfHeight() + 1500.0f;
    PlaceAt({0, hiddenY});
    StretchOverParent();
    if (costTextField) costTextField->SetText("X " + std::to_string(cost()));
}

void DailyGiftPanel::Open() {
    // Open at once, so that no gift timer opens it again and the back key stays out.
    isOpened() = true;
    // Raises the round's id, so an ad asked for in an earlier opening can no longer pay or bring
    // back the claim button.
    round_.Begin();
    bool adReady = AdFacade::IsRewardedAdReady();
    if (adReady) {
        Usable(claimButton, false);
        if (claimButtonImage) claimButtonImage->SetColor({1, 1, 1, 0});
        for (const Ref<Text>& t : {claimButtonText, claimButtonText2})
            if (t) t->SetColor({0, 0, 0, 0});
        StartCoroutine(ShowClaimLater());
        Usable(adButton, true);
    } else {
        Usable(claimButton, true);
        if (claimButtonImage) claimButtonImage->SetColor({1, 1, 1, 1});
        for (const Ref<Text>& t : {claimButtonText, claimButtonText2})
            if (t) t->SetColor({0, 0, 0, 1});
    }
    if (adButton) adButton->gameObject()->SetActive(adReady);
    Pulse(adButton);
    SlideY(0.0f, 0.5f, Ease::OutBack);
    ShowBg(true);
    Play(AudioManager::SoundType::swish);
    Show(particles, false);
    if (coinPop) coinPop->SetLocalScale(Vector3::zero());
}

Routine DailyGiftPanel::ShowClaimLater() {
    co_await WaitForSeconds{2.0f};
    // An ad button that is no longer usable means the ad was tapped or the gift paid during the
    // wait, so the claim stays hidden; after a tap the ad's answer decides.
    if (!adButton || !adButton->interactable()) co_return;
    ShowClaim();
}

void DailyGiftPanel::ShowClaim() {
    Usable(claimButton, true);
    if (claimButtonImage) Tweens::Fade(claimButtonImage.get(), 1.0f, 1.0f).SetEase(Ease::Linear);
    for (const Ref<Text>& t : {claimButtonText, claimButtonText2})
        if (t) Tweens::Fade(t.get(), 1.0f, 1.0f).SetEase(Ease::Linear);
}

void DailyGiftPanel::Close() {
    isOpened() = false;
    SlideY(hiddenY, 0.5f, Ease::InBack);
    ShowBg(false);
    Play(AudioManager::SoundType::swish);
}

void DailyGiftPanel::Claim() {
    GiveGift(false);
    GameManager::LogFirebaseEvent("c_daily_gift_claimed_normal");
}

void DailyGiftPanel::WatchAd() {
    StopPulse(adButton);
    Usable(adButton, false);
    Ref<DailyGiftPanel> self = this;
    // The id is taken at the tap. If opening 3 asked and opening 4 is now current, Unpaid(3) is
    // false and the answer is dropped.
    AdFacade::ShowRewardedAd([self, asked = round_.id()](AbstractAdManager::RewardedAdResult result) {
        if (!self || !self->round_.Unpaid(asked)) return;
        if (result == AbstractAdManager::RewardedAdResult::Rewarded) self->GiveGift(true);
        // The ad button is spent; without the claim the gift could neither be taken nor closed.
        else self->ShowClaim();
    });
    GameManager::LogFirebaseEvent("c_daily_gift_claimed_with_rewarded");
}

void DailyGiftPanel::GiveGift(bool isDouble) {
    // Must stay first: the steps below may run only once in an opening.
    if (!round_.Pay()) return;
    StopPulse(adButton);
    Usable(claimButton, false);
    Usable(adButton, false);
    int amount = isDouble ? 40 : 20;
    if (costTextField) costTextField->SetText("X " + std::to_string(amount));
    Show(particles, true);
    isOpened() = true;
    // The gift is due again tomorrow from the claim on, not from the end of the coin animation.
    GameManager::SetDailyGiftTomorrow();
    StartCoroutine(PayOut(amount));
}

// The coin starts to pop up one second after the claim, the coins are added at two and the panel
// closes at three.
Routine DailyGiftPanel::PayOut(int amount) {
    co_await WaitForSeconds{1.0f};
    ExtensionMethods::Play(coinPopPopAudio, false);
    if (coinPop) Tweens::Scale(coinPop.get(), 1.0f, 1.0f);
    co_await WaitForSeconds{1.0f};
    PlayOwnSource(this);
    AddCoins(amount);
    co_await WaitForSeconds{1.0f};
    Close();
}

}  // namespace game
