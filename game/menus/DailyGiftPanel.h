#pragma once
// The daily gift: 20 coins once a day, or 40 after a rewarded ad; it drops in from above.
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

class DailyGiftPanel : public SlidingPopUp {
public:
    static bool& isOpened();
    static DailyGiftPanel* instance();
    static const std::vector<Strings::Language>& supportedLanguages();
    static int cost() { return 20; }

    AudioClip coinPopPopAudio;
    Ref<GameObject> particles;
    Ref<Button> claimButton;
    Ref<Button> adButton;
    Ref<Text> costTextField;
    Ref<Image> claimButtonImage;
    Ref<Text> claimButtonText, claimButtonText2;
    Ref<Transform> coinPop;
    float hiddenY = 0.0f;

    void Open();
    void Close();
    // Pays once per opening: a second call (a claim after the doubling, a late reward) does nothing.
    void GiveGift(bool isDouble);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Claim();
    void WatchAd();
    Routine ShowClaimLater();
    void ShowClaim();
    Routine PayOut(int amount);

    giftkit::GiftRound round_;
};

}  // namespace game
