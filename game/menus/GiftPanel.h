/*
 * Declares a sliding gift box whose state is kept outside the object: the open flag in PopUpState
 * and the time of the last opening in PlayerPrefs, so the daily limit outlasts a session.
 */
#pragma once
// The gift box: 10 coins at most once a day, opened by its button.
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/SlidingPopUp.h"

namespace engine {
class Animator;
}

namespace game {

class GiftPanel : public SlidingPopUp {
public:
    static bool& isOpened();
    static GiftPanel* instance();
    static int cost() { return 10; }
    // Renaming this key would lose the stored time, and a box opened today could be opened again.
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
    // Start sets it from the parent's height; the open position is 0.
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
