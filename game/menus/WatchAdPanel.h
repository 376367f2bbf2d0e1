#pragma once
// The level pop-up that offers a rewarded ad for 20 coins, and the one routine that turns any
// watched rewarded ad of the level screens into coins.
#include "engine/ui/Button.h"
#include "game/menus/SlidingPopUp.h"

namespace game {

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

}  // namespace game
