#pragma once
// The gift of the notification: 25 coins, or 50 after a rewarded ad, to a player who comes back
// through it; its title rotates through four texts.
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/menus/GiftKit.h"
#include "game/menus/SlidingPopUp.h"

namespace game {

class NotificationBulbGiftPanel : public SlidingPopUp {
public:
    static bool& isOpened();
    static NotificationBulbGiftPanel* instance();
    static const std::vector<Strings::Language>& supportedLanguages();
    static int cost() { return 25; }
    static constexpr const char* kTitleIndexKey = "day3_gift_text_loop_val";

    Ref<GameObject> particles;
    Ref<Button> claimButton;
    Ref<Button> adButton;
    Ref<GameObject> box;
    Ref<RectTransform> giftUp, giftDown;
    Ref<Text> costTextField;
    Ref<Text> titleField;
    float hiddenY = 0.0f;

    void Open();
    void Close();
    // Pays once per opening: a late reward after the claim does nothing.
    void GiveGift(bool isDouble);
    // The title at the stored index; the index moves on (0 to 3, round).
    static std::string GetTitleText();
    static std::string GetNotifTitle();
    static std::string GetNotifText();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void WatchAd();
    Routine CloseLater();

    giftkit::GiftRound round_;
};

}  // namespace game
