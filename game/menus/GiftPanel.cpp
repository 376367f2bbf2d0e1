/*
 * Runs the gift box: Open shows either the gift or the "come back" content, depending on the
 * stored time of the last opening. The button leads to OpenGift, which pays at once, stores the
 * new time and hides the box halves a second later. Closing is a separate step, taken here by the
 * back key.
 */
#include "game/menus/GiftPanel.h"

#include "base/DateTime.h"
#include "engine/animation/Animator.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerPrefsExtended.h"
#include "game/core/PopUpState.h"
#include "game/menus/GiftKit.h"

namespace game {

using namespace giftkit;

namespace {
Ref<GiftPanel> g_gift;
engine::StaticState resetGift{[] { g_gift = nullptr; }};
}  // namespace

bool& GiftPanel::isOpened() { return PopUpState::giftOpened; }
GiftPanel* GiftPanel::instance() { return g_gift.get(); }

void GiftPanel::Awake() {
    // The first box becomes the instance; a later one is not destroyed and still wires its own
    // button.
    if (!g_gift) g_gift = this;
    Ref<GiftPanel> self = this;
    if (skipButton)
        skipButton->onClick.AddListener([self] {
            if (self) self->OpenGift();
        });
}

void GiftPanel::OnDestroy() {
    // Only the registered instance may clear the shared pointer and flag.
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
    if (isOpened() && BackKeyDown()) Close();
}

bool GiftPanel::CanOpenGift() {
    if (!PlayerPrefs::HasKey(kLastGiftKey)) return true;
    base::DateTime last = PlayerPrefsExtended::GetDateTime(kLastGiftKey, base::DateTime::Now());
    // A rolling 24 hours, not a calendar day: opened at 18:00, the box refuses at 17:00 the next
    // day (23 / 24 = 0.96) and allows it after 18:00.
    return (base::DateTime::Now() - last).TotalDays() > 1.0;
}

void GiftPanel::SaveOpenedTime() { PlayerPrefsExtended::SetDateTime(kLastGiftKey, base::DateTime::Now()); }

void GiftPanel::Open() {
    isOpened() = true;
    // The halves are switched on again because the last opening may have hidden them.
    Show(giftUp, true);
    Show(giftDown, true);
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
    // Locked before paying, so that a second tap on the same box adds no more coins.
    Usable(skipButton, false);
    if (anim) anim->Play("giftopen");
    Show(particles, true);
    PlayOwnSource(this);
    AddCoins(cost());
    if (bgImage) bgImage->SetSprite(spriteOpened);
    SaveOpenedTime();
    StartCoroutine(HideHalvesLater());
}

Routine GiftPanel::HideHalvesLater() {
    co_await WaitForSeconds{1.0f};
    Show(giftUp, false);
    Show(giftDown, false);
}

}  // namespace game
