/*
 * Runs a gift pop-up from registration to payout. Awake() makes this the single instance and
 * registers Open() with PopUpState, so it can be opened through there. Each Open() begins a new
 * round_, and both the claim button and a rewarded ad end in GiveGift(), where round_.Pay()
 * decides whether coins are given. GiveGift() then parts the box halves, and the end of that tween
 * leads through CloseLater() to Close().
 */
#include "game/menus/NotificationBulbGiftPanel.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/AdFacade.h"
#include "game/core/GameManager.h"
#include "game/core/PopUpState.h"
#include "game/menus/GiftKit.h"

namespace game {

using namespace giftkit;

namespace {
Ref<NotificationBulbGiftPanel> g_bulb;
engine::StaticState resetBulb{[] { g_bulb = nullptr; }};

// A missing text shows its key, such as day3_gift_title2, instead of nothing.
const std::string& TextOr(const std::string& key) {
    const std::string* t = Strings::TryGet(key);
    return t ? *t : key;
}

// A stored value outside the four titles is pulled to the nearest end: 7 gives 3, -1 gives 0.
int TitleIndex() { return std::clamp(PlayerPrefs::GetInt(NotificationBulbGiftPanel::kTitleIndexKey, 0), 0, 3); }
}  // namespace

bool& NotificationBulbGiftPanel::isOpened() { return PopUpState::notificationGiftOpened; }
NotificationBulbGiftPanel* NotificationBulbGiftPanel::instance() { return g_bulb.get(); }
const std::vector<Strings::Language>& NotificationBulbGiftPanel::supportedLanguages() {
    return PopUpState::giftLanguages();
}

void NotificationBulbGiftPanel::Awake() {
    if (g_bulb && g_bulb.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    g_bulb = this;
    Ref<NotificationBulbGiftPanel> self = this;
    if (claimButton)
        claimButton->onClick.AddListener([self] {
            if (!self) return;
            self->GiveGift(false);
            GameManager::LogFirebaseEvent("c_day3_gift_claimed_normal");
        });
    if (adButton)
        adButton->onClick.AddListener([self] {
            if (self) self->WatchAd();
        });
    PopUpState::notificationGift.Register(lifeToken(), [self] {
        if (self) self->Open();
    });
}

void NotificationBulbGiftPanel::OnDestroy() {
    // A duplicate destroyed by Awake() must not clear the real instance or its open flag.
    if (g_bulb.get() != this) return;
    g_bulb = nullptr;
    isOpened() = false;
}

void NotificationBulbGiftPanel::Start() {
    isOpened() = false;
    // Set before PlaceAt() and reused by Close(), so the panel starts from and returns to the same
    // hidden place.
    hiddenY = ParentHalfHeight() + 1500.0f;
    PlaceAt({0, hiddenY});
    StretchOverParent();
    if (costTextField) costTextField->SetText("X " + std::to_string(cost()));
}

std::string NotificationBulbGiftPanel::GetTitleText() {
    int index = TitleIndex();
    // Each call moves the title on: a stored 3 shows day3_gift_title4 and stores 0.
    // GetNotifTitle() and GetNotifText() only read, so they match the title the next Open() will
    // show.
    PlayerPrefs::SetInt(kTitleIndexKey, (index + 1) % 4);
    return TextOr("day3_gift_title" + std::to_string(index + 1));
}

std::string NotificationBulbGiftPanel::GetNotifTitle() { return TextOr("day3_gift_title" + std::to_string(TitleIndex() + 1)); }

std::string NotificationBulbGiftPanel::GetNotifText() {
    return TextOr("day3_gift_notif_title" + std::to_string(TitleIndex() + 1));
}

void NotificationBulbGiftPanel::Open() {
    isOpened() = true;
    round_.Begin();
    if (titleField) titleField->SetText(GetTitleText());
    Show(box, true);
    // A halves tween left from the last payout would push them apart again after they are set to
    // zero.
    if (giftUp) Tweens::Kill(TweenId(giftUp.get()));
    if (giftDown) giftDown->SetAnchoredPosition({0, 0});
    if (giftUp) giftUp->SetAnchoredPosition({0, 0});
    Usable(claimButton, true);
    Usable(adButton, true);
    Pulse(adButton);
    SlideY(0.0f, 0.5f, Ease::OutBack);
    ShowBg(true);
    Play(AudioManager::SoundType::swish);
    // Asked anew at each opening; without a ready ad only the single gift is offered.
    if (adButton) adButton->gameObject()->SetActive(AdFacade::IsRewardedAdReady());
}

void NotificationBulbGiftPanel::Close() {
    isOpened() = false;
    SlideY(hiddenY, 0.5f, Ease::InBack);
    ShowBg(false);
    Play(AudioManager::SoundType::swish);
    Show(box, false);
}

void NotificationBulbGiftPanel::WatchAd() {
    StopPulse(adButton);
    Usable(adButton, false);
    Ref<NotificationBulbGiftPanel> self = this;
    // The ad may end after the panel is gone or a new round has begun, so the answer carries the
    // id of the round it was asked in.
    AdFacade::ShowRewardedAd([self, asked = round_.id()](AbstractAdManager::RewardedAdResult result) {
        if (result == AbstractAdManager::RewardedAdResult::Rewarded && self && self->round_.Unpaid(asked))
            self->GiveGift(true);
    });
    GameManager::LogFirebaseEvent("c_day3_gift_claimed_with_rewarded");
}

void NotificationBulbGiftPanel::GiveGift(bool isDouble) {
    if (!round_.Pay()) return;
    StopPulse(adButton);
    Usable(claimButton, false);
    Usable(adButton, false);
    int amount = isDouble ? 50 : 25;
    if (costTextField) costTextField->SetText("X " + std::to_string(amount));
    Show(particles, true);
    if (box) Tweens::Kill(TweenId(box.get()));
    PlayOwnSource(this);
    AddCoins(amount);
    isOpened() = true;
    Ref<RectTransform> up = giftUp, down = giftDown;
    Ref<NotificationBulbGiftPanel> self = this;
    // Each half moves 400 units from the centre within 1 s; CloseLater() waits another second, so
    // the panel starts to close about 2 s after the payout.
    Tweens::Number(0.0f, 400.0f, 1.0f, [up, down](float v) {
        if (up) up->SetAnchoredPosition({0, v});
        if (down) down->SetAnchoredPosition({0, -v});
    })
        .SetId(TweenId(giftUp.get()))
        .OnComplete([self] {
            if (self) self->StartCoroutine(self->CloseLater());
        });
}

Routine NotificationBulbGiftPanel::CloseLater() {
    co_await WaitForSeconds{1.0f};
    Close();
}

}  // namespace game
