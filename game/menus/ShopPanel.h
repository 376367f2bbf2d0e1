#pragma once
// The shop ("Shop"): a rewarded ad for coins, and closing back into the level that was open.
// Opening it lets the next scene offer the watch-ad pop-up once (the flag the core reads).
#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ShopPanel : public Behaviour {
public:
    static ShopPanel* instance();
    // The core's own flag, not a copy of it: the scene-loaded hook of the level opening reads and
    // clears it.
    static bool& shopOpenedShowAd();
    static Event<>& OnShopScreenOpened();

    void ButtonRewarded();
    void PlayClickSound();
    void Close();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
