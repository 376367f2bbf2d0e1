#pragma once
// What the core reads of the pop-ups and may open. The pop-ups belong to the screens built on
// the core; they write this state while they live, so the core never depends on them.
#include <functional>
#include <string>
#include <vector>

#include "base/LifeToken.h"
#include "game/core/Strings.h"

namespace game {

// A way to open one pop-up, registered by the pop-up while it lives.
class PopUpOpener {
public:
    void Register(base::LifeToken owner, std::function<void()> open);
    // A live pop-up registered itself.
    bool Available() const { return open_ && owner_.alive(); }
    // Opens it; false when there is none.
    bool Open() const;
    void Clear();

private:
    base::LifeToken owner_;
    std::function<void()> open_;
};

struct PopUpState {
    // The isOpened flags of the pop-ups that keep the back key from acting.
    static inline bool hintOpened = false;
    static inline bool hint2Opened = false;
    static inline bool watchAdOpened = false;
    static inline bool dailyGiftOpened = false;
    static inline bool notificationGiftOpened = false;
    static inline bool giftOpened = false;  // the gift box of the menus
    static inline bool skipOpened = false;
    static inline bool languageOpened = false;
    // The skip pop-up was paid for this level: its wrong-answer reload must not happen.
    static inline bool skipInProgress = false;
    // The shop opened: the next scene load offers the watch-ad pop-up once.
    static inline bool shopOpenedShowAd = false;

    static inline PopUpOpener quit;
    static inline PopUpOpener watchAdAfterShop;  // with the source c_rewarded_shop_close
    static inline PopUpOpener dailyGift;
    static inline PopUpOpener notificationGift;

    // The languages in which the gift pop-ups may open (17; not CNS, CNT, HI, HU, RO).
    static const std::vector<Strings::Language>& giftLanguages();

    // Any of the hint, second-hint, watch-ad, gift, skip or language pop-ups is open.
    static bool AnyBlockingOpen();
    static bool SkipInProgress() { return skipInProgress; }
    static void Reset();
};

}  // namespace game
