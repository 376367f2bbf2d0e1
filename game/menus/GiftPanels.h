#pragma once
// The three pop-ups that give free coins, dropping in from above: the daily gift (20, or 40 after
// a rewarded ad), the gift of the notification (25, or 50 after an ad; its title rotates through
// four texts) and the gift box (10, at most once a day).
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/menus/SlidingPopUp.h"

namespace engine {
class Animator;
}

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
    void GiveGift(bool isDouble);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Claim();
    void WatchAd();
    Routine ShowClaimLater();
    Routine PayOut(int amount);
};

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
};

class GiftPanel : public SlidingPopUp {
public:
    static bool& isOpened();
    static GiftPanel* instance();
    static int cost() { return 10; }
    static constexpr const char* kLastGiftKey = "lastGiftTime";

    Ref<GameObject> comeBackTomorrow;
    Ref<Image> bgImage;
    Sprite spriteOpened, spriteNormal;
    Ref<GameObject> particles;
    Ref<engine::Animator> anim;
    Ref<Button> skipButton;  // opens the gift
    Ref<GameObject> content;
    Ref<GameObject> giftUp, giftDown;
    Ref<Text> costTextField;
    float hiddenY = 0.0f;

    void Open();
    void Close();
    static bool CanOpenGift();
    static void SaveOpenedTime();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OpenGift();
    Routine HideHalvesLater();
};

}  // namespace game
