/*
 * Implements three gift pop-ups that slide in from above and pay coins: the daily gift, the
 * notification gift and the gift box. Each keeps a static pointer to its instance and its open
 * flag in PopUpState. The first two are opened through handlers they register there, and offer a
 * plain claim or a doubled one after a rewarded ad; both ways end in GiveGift, whose timed steps
 * finish with Close. The gift box has no ad and limits itself by a stored time instead. The small
 * helpers at the top accept null references, so a scene may leave parts unset.
 */
#include "game/menus/GiftPanels.h"

#include <algorithm>

#include "base/DateTime.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/AdFacade.h"
#include "game/core/CoinOfficer.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerPrefsExtended.h"
#include "game/core/PopUpState.h"

namespace game {

namespace {
Ref<DailyGiftPanel> g_daily;
Ref<NotificationBulbGiftPanel> g_bulb;
Ref<GiftPanel> g_gift;
// Clears the three instance pointers together; a new panel pointer in this group needs a line here
// too.
engine::StaticState resetGifts{[] {
    g_daily = nullptr;
    g_bulb = nullptr;
    g_gift = nullptr;
}};

void Usable(const Ref<Button>& b, bool usable) {
    if (b) b->SetInteractable(usable);
}

// The ad button swells to 2.25 and back, endlessly.
void Pulse(const Ref<Button>& b) {
    if (!b) return;
    // Ends the loop of an earlier opening first, or two endless tweens would drive the scale of
    // one button. The button's own pointer serves as the id, which is how StopPulse finds the
    // tween.
    Tweens::Kill(TweenId(b.get()));
    Tweens::Scale(b->transform(), 2.25f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetId(TweenId(b.get()));
}

void StopPulse(const Ref<Button>& b) {
    if (b) Tweens::Kill(TweenId(b.get()));
}

void PlayOwnSource(Component* self) {
    if (auto* source = self->gameObject()->GetComponent<AudioSource>()) source->Play();
}

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// Falls back to the key itself when there is no text for it. The result may refer to the argument,
// so a caller that passes a temporary must copy it within the same expression, as the title
// getters do by returning a std::string.
const std::string& TextOr(const std::string& key) {
    const std::string* t = Strings::TryGet(key);
    return t ? *t : key;
}

// The clamp keeps a stored value outside 0 to 3 from naming a title that does not exist: 7 becomes
// 3.
int TitleIndex() { return std::clamp(PlayerPrefs::GetInt(NotificationBulbGiftPanel::kTitleIndexKey, 0), 0, 3); }
}  // namespace

// ---- daily gift

bool& DailyGiftPanel::isOpened() { return PopUpState::dailyGiftOpened; }
DailyGiftPanel* DailyGiftPanel::instance() { return g_daily.get(); }
const std::vector<Strings::Language>& DailyGiftPanel::supportedLanguages() { return PopUpState::giftLanguages(); }

void DailyGiftPanel::Awake() {
    // The first panel stays. A later one returns before it adds listeners or registers an opener.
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
    // Lets other code open the panel through PopUpState without holding a pointer to it; the
    // registration is bound to this panel's life token.
    PopUpState::dailyGift.Register(lifeToken(), [self] {
        if (self) self->Open();
    });
}

void DailyGiftPanel::OnDestroy() {
    // The destroyed duplicate comes through here as well and must leave the live panel's pointer
    // and flag alone.
    if (g_daily.get() != this) return;
    g_daily = nullptr;
    isOpened() = false;
}

void DailyGiftPanel::Start() {
    isOpened() = false;
    hiddenY = ParentHalfHeight() + 1500.0f;
    // Placed out of sight without a slide, so that the first Open has a position to drop from.
    PlaceAt({0, hiddenY});
    StretchOverParent();
    if (costTextField) costTextField->SetText("X " + std::to_string(cost()));
}

void DailyGiftPanel::Open() {
    // Open at once, so that no gift timer opens it again and the back key stays out.
    isOpened() = true;
    // Asked once, so that the claim's delay and the ad button's visibility below agree even if the
    // ad's state changes meanwhile.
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
    // Shrunk to nothing on each opening, because PayOut left it at full scale the time before.
    if (coinPop) coinPop->SetLocalScale(Vector3::zero());
}

Routine DailyGiftPanel::ShowClaimLater() {
    co_await WaitForSeconds{2.0f};
    // Tapping the ad or claiming makes the ad button unusable, and then the claim must not fade
    // back in.
    if (!adButton || !adButton->interactable()) co_return;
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
    AdFacade::ShowRewardedAd([self](AbstractAdManager::RewardedAdResult result) {
        // A result other than Rewarded pays nothing; the reference is tested because the answer
        // can come after the panel is gone.
        if (result == AbstractAdManager::RewardedAdResult::Rewarded && self) self->GiveGift(true);
    });
    GameManager::LogFirebaseEvent("c_daily_gift_claimed_with_rewarded");
}

void DailyGiftPanel::GiveGift(bool isDouble) {
    StopPulse(adButton);
    Usable(claimButton, false);
    Usable(adButton, false);
    // A plain claim pays 20 and a watched ad 40; the text is rewritten to match, since Start set
    // it to the single amount.
    int amount = isDouble ? 40 : 20;
    if (costTextField) costTextField->SetText("X " + std::to_string(amount));
    Show(particles, true);
    isOpened() = true;
    // The gift is due again tomorrow from the claim on, not from the end of the coin animation.
    GameManager::SetDailyGiftTomorrow();
    StartCoroutine(PayOut(amount));
}

// Timed from the claim: the coin begins to pop up after one second, the coins are added after two,
// and the panel closes after three.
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

// ---- notification gift

bool& NotificationBulbGiftPanel::isOpened() { return PopUpState::notificationGiftOpened; }
NotificationBulbGiftPanel* NotificationBulbGiftPanel::instance() { return g_bulb.get(); }
const std::vector<Strings::Language>& NotificationBulbGiftPanel::supportedLanguages() {
    return PopUpState::giftLanguages();
}

void NotificationBulbGiftPanel::Awake() {
    // Same rule as the daily gift: the first instance stays, and a duplicate leaves before
    // touching shared state.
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
    // Registered under its own PopUpState entry, so this gift and the daily one are opened
    // independently.
    PopUpState::notificationGift.Register(lifeToken(), [self] {
        if (self) self->Open();
    });
}

void NotificationBulbGiftPanel::OnDestroy() {
    if (g_bulb.get() != this) return;
    g_bulb = nullptr;
    isOpened() = false;
}

void NotificationBulbGiftPanel::Start() {
    isOpened() = false;
    hiddenY = ParentHalfHeight() + 1500.0f;
    PlaceAt({0, hiddenY});
    StretchOverParent();
    if (costTextField) costTextField->SetText("X " + std::to_string(cost()));
}

std::string NotificationBulbGiftPanel::GetTitleText() {
    int index = TitleIndex();
    // Stores the next title but returns the current one, so each call moves on: index 3 returns
    // title 4 and stores (3 + 1) % 4 = 0, which makes title 1 come next.
    PlayerPrefs::SetInt(kTitleIndexKey, (index + 1) % 4);
    return TextOr("day3_gift_title" + std::to_string(index + 1));
}

// Reads the index without moving it, so a notification made before the panel opens carries the
// title that the panel will then show.
std::string NotificationBulbGiftPanel::GetNotifTitle() { return TextOr("day3_gift_title" + std::to_string(TitleIndex() + 1)); }

std::string NotificationBulbGiftPanel::GetNotifText() {
    return TextOr("day3_gift_notif_title" + std::to_string(TitleIndex() + 1));
}

void NotificationBulbGiftPanel::Open() {
    isOpened() = true;
    // Setting the title also advances the stored index, so it belongs to an opening and should not
    // be repeated for a mere refresh.
    if (titleField) titleField->SetText(GetTitleText());
    Show(box, true);
    // The tween that parts the halves runs under giftUp's id. It is stopped before they are put
    // back to zero, or it would go on moving them.
    if (giftUp) Tweens::Kill(TweenId(giftUp.get()));
    if (giftDown) giftDown->SetAnchoredPosition({0, 0});
    if (giftUp) giftUp->SetAnchoredPosition({0, 0});
    Usable(claimButton, true);
    Usable(adButton, true);
    Pulse(adButton);
    SlideY(0.0f, 0.5f, Ease::OutBack);
    ShowBg(true);
    Play(AudioManager::SoundType::swish);
    // The button was made usable above in either case; it is hidden here when no ad is ready.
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
    AdFacade::ShowRewardedAd([self](AbstractAdManager::RewardedAdResult result) {
        if (result == AbstractAdManager::RewardedAdResult::Rewarded && self) self->GiveGift(true);
    });
    GameManager::LogFirebaseEvent("c_day3_gift_claimed_with_rewarded");
}

void NotificationBulbGiftPanel::GiveGift(bool isDouble) {
    StopPulse(adButton);
    Usable(claimButton, false);
    Usable(adButton, false);
    int amount = isDouble ? 50 : 25;
    if (costTextField) costTextField->SetText("X " + std::to_string(amount));
    Show(particles, true);
    if (box) Tweens::Kill(TweenId(box.get()));
    PlayOwnSource(this);
    // Paid at once, before the animation, whereas the daily gift waits two seconds.
    AddCoins(amount);
    isOpened() = true;
    Ref<RectTransform> up = giftUp, down = giftDown;
    Ref<NotificationBulbGiftPanel> self = this;
    // One number drives both halves in opposite directions over a second: at v = 100 the upper one
    // is at +100 and the lower at -100.
    Tweens::Number(0.0f, 400.0f, 1.0f, [up, down](float v) {
        if (up) up->SetAnchoredPosition({0, v});
        if (down) down->SetAnchoredPosition({0, -v});
    })
        .SetId(TweenId(giftUp.get()))
        .OnComplete([self] {
            // Starts only when the halves have finished moving, so the panel closes about two
            // seconds after the payment.
            if (self) self->StartCoroutine(self->CloseLater());
        });
}

Routine NotificationBulbGiftPanel::CloseLater() {
    co_await WaitForSeconds{1.0f};
    Close();
}

// ---- gift box

bool& GiftPanel::isOpened() { return PopUpState::giftOpened; }
GiftPanel* GiftPanel::instance() { return g_gift.get(); }

void GiftPanel::Awake() {
    // A second box does not replace the first, but is not destroyed either; its button works on
    // its own panel.
    if (!g_gift) g_gift = this;
    Ref<GiftPanel> self = this;
    if (skipButton)
        skipButton->onClick.AddListener([self] {
            if (self) self->OpenGift();
        });
}

void GiftPanel::OnDestroy() {
    if (g_gift.get() != this) return;
    g_gift = nullptr;
    isOpened() = false;
}

void GiftPanel::Start() {
    isOpened() = false;
    hiddenY = ParentHalfHeight() + 500.0f;
    PlaceAt({0, hiddenY});
    StretchOverParent();
    if (costTextField) costTextField->SetText("X " + std::to_string(cost()));
}

void GiftPanel::LateUpdate() {
    // The flag is tested first, so the back key is left alone while the box is closed.
    if (isOpened() && BackKeyDown()) Close();
}

bool GiftPanel::CanOpenGift() {
    // No stored time means the box was never opened, so the gift is free.
    if (!PlayerPrefs::HasKey(kLastGiftKey)) return true;
    base::DateTime last = PlayerPrefsExtended::GetDateTime(kLastGiftKey, base::DateTime::Now());
    // Needs more than 24 full hours: after 12 hours the difference is 0.5 and the gift is refused,
    // after 25 it is about 1.04 and allowed.
    return (base::DateTime::Now() - last).TotalDays() > 1.0;
}

void GiftPanel::SaveOpenedTime() { PlayerPrefsExtended::SetDateTime(kLastGiftKey, base::DateTime::Now()); }

void GiftPanel::Open() {
    isOpened() = true;
    Show(giftUp, true);
    Show(giftDown, true);
    // Decided at opening and not checked again by OpenGift, so what is shown here is what limits
    // the gift.
    bool can = CanOpenGift();
    Show(content, can);
    Show(comeBackTomorrow, !can);
    Usable(skipButton, true);
    SlideY(0.0f, 0.5f, Ease::OutBack);
    ShowBg(true);
    Play(AudioManager::SoundType::swish);
    if (bgImage) bgImage->SetSprite(spriteNormal);
}

void GiftPanel::Close() {
    isOpened() = false;
    Show(content, false);
    SlideY(hiddenY, 0.5f, Ease::InBack);
    ShowBg(false);
    Play(AudioManager::SoundType::swish);
    Play(AudioManager::SoundType::buttonClick);
    if (anim) anim->Play("giftclose");
}

void GiftPanel::OpenGift() {
    Usable(skipButton, false);
    if (anim) anim->Play("giftopen");
    Show(particles, true);
    PlayOwnSource(this);
    AddCoins(cost());
    if (bgImage) bgImage->SetSprite(spriteOpened);
    // The time counts from the opening of the gift, not of the panel, so looking at the box
    // without taking the gift costs nothing.
    SaveOpenedTime();
    StartCoroutine(HideHalvesLater());
}

Routine GiftPanel::HideHalvesLater() {
    // Leaves a second for the opening animation before the halves vanish; Open shows them again.
    co_await WaitForSeconds{1.0f};
    Show(giftUp, false);
    Show(giftDown, false);
}

}  // namespace game
