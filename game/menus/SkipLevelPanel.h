#pragma once
// The level pop-ups that slide up from below: passing the level for 40 coins, a rewarded ad for
// 20 coins (and the one routine that pays any rewarded ad of the level screens), and the
// question whether to leave the game.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/SlidingPopUp.h"

namespace game {

class SkipLevelPanel : public SlidingPopUp {
public:
    static bool& isOpened();
    static SkipLevelPanel* instance();
    static int cost() { return 40; }
    // Paid for this level: its wrong-answer reload must not happen (the core's flag).
    static bool& isSkipped();

    Ref<Button> skipButton;  // confirm
    Ref<Text> costTextField;
    float hiddenY = 0.0f;

    void Open();
    void Close();
    // The confirm button: charges only when the skip took effect.
    void Confirm();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

class WatchAdPanel : public SlidingPopUp {
public:
    enum class Source { c_rewarded_shop_close = 0, c_rewarded_play_screen = 1, c_rewarded_end_screen = 2 };

    static bool& isOpened();
    static WatchAdPanel* instance();

    Ref<Button> skipButton;  // watch
    float hiddenY = 0.0f;
    Source source = Source::c_rewarded_shop_close;

    void Open(Source from);
    void Close();
    void Watch();
    // Shows a rewarded ad; Rewarded pays GameManager::coinAdReward coins and sends the source's
    // events and placement.
    static void ShowRewarded(Source from);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

class QuitGamePanel : public SlidingPopUp {
public:
    static bool& isOpened();
    static QuitGamePanel* instance();
    float hiddenY = 0.0f;

    void Open();
    void Close();
    void QuitGame();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
