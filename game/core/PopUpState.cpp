/*
 * Keeps the shared pop-up flags and runs the openers that pop-ups register. A callback runs only
 * while its owner's life token is alive, so a pop-up that goes without clearing its opener is not
 * called. Registering again replaces both owner and callback.
 */
#include "game/core/PopUpState.h"

#include "engine/core/StaticState.h"

namespace game {

void PopUpOpener::Register(base::LifeToken owner, std::function<void()> open) {
    owner_ = std::move(owner);
    open_ = std::move(open);
}

// True means that the callback was run; whether a pop-up really appeared is not checked.
bool PopUpOpener::Open() const {
    if (!Available()) return false;
    open_();
    return true;
}

void PopUpOpener::Clear() {
    owner_ = {};
    open_ = nullptr;
}

const std::vector<Strings::Language>& PopUpState::giftLanguages() {
    using L = Strings::Language;
    static const std::vector<L> languages = {L::EN, L::TR, L::ES, L::PT, L::DE, L::FR, L::IT, L::RU, L::VN,
                                             L::KR, L::PL, L::JP, L::TH, L::IN, L::MS, L::AR, L::CZ};
    return languages;
}

bool PopUpState::AnyBlockingOpen() {
    // The skipInProgress and shopOpenedShowAd flags are left out, since they record something
    // pending rather than an open pop-up.
    return hintOpened || hint2Opened || watchAdOpened || dailyGiftOpened || notificationGiftOpened || giftOpened ||
           skipOpened || languageOpened;
}

void PopUpState::Reset() {
    hintOpened = hint2Opened = watchAdOpened = dailyGiftOpened = notificationGiftOpened = giftOpened = false;
    skipOpened = false;
    languageOpened = skipInProgress = shopOpenedShowAd = false;
    quit.Clear();
    watchAdAfterShop.Clear();
    dailyGift.Clear();
    notificationGift.Clear();
}

namespace {
engine::StaticState resetPopUps{[] { PopUpState::Reset(); }};
}  // namespace

}  // namespace game
