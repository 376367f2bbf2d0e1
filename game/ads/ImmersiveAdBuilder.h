#pragma once
// One kind of immersive in-game ad slot (rendering kind, placement, aspect ratio): it loads an
// AdMob immersive ad, keeps it, and after a failed load tries again after a cool-down that grows
// by 5 s of game time with every failure. Every answer of the service reaches it on the main
// thread. Builders live on the persistent controller and serve every placement of their kind.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"
#include "platform/AdMob.h"

namespace game {

enum class ImmersiveAdPlacement { Menu = 1, InLevel = 2 };
enum class ImmersiveAdAspectRatio { None = 0, OneByOne = 1, SixByFive = 2 };

class ImmersiveAdBuilder : public Behaviour {
public:
    static constexpr float incrementingSecondsForRecursiveAdRequest = 5.0f;

    Event<ImmersiveAdBuilder*> OnAdLoaded;
    Event<platform::AdError> OnAdFailedToLoad;

    // Editor data.
    ImmersiveAdPlacement AdPlacementType = ImmersiveAdPlacement::Menu;
    platform::ImmersiveAdKind immersiveInGameAdType = platform::ImmersiveAdKind::Canvas;
    ImmersiveAdAspectRatio aspectRatio = ImmersiveAdAspectRatio::OneByOne;
    std::string ANDROID_AD_UNIT, IOS_AD_UNIT;
    bool useOnAndroid = true, useOnIOS = true;
    Vector3 localPosition{}, localRotation{};
    float localScale = 1.0f;
    float coolDownTimeForNewRequest = 5.0f;

    bool IsAdReadyToShow() const { return isAdReadyToShow_; }
    const std::shared_ptr<platform::ImmersiveAd>& InGameAd() const { return _inGameAd; }
    ImmersiveAdAspectRatio AspectRatio() const { return aspectRatio; }
    // (6, 5) for SixByFive, else (1, 1).
    std::pair<int, int> AspectRatioVector2Int() const;
    const std::string& adUnit() const { return ANDROID_AD_UNIT; }

    void BuildImmersiveAd(bool showAfterLoad);
    void ShowAd();
    void RequestNewPreloadedAd();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Request();
    void DetachCallbacks();
    void Loaded(std::shared_ptr<platform::ImmersiveAd> ad);
    void Failed(const platform::AdError& error);

    bool isAdReadyToShow_ = false;
    bool showAfterLoad = false;
    std::shared_ptr<platform::ImmersiveAd> _inGameAd;
    std::shared_ptr<platform::ImmersiveAdLoader> adLoader;
    std::uint64_t loadedId_ = 0, failedId_ = 0, clickedId_ = 0, impressionId_ = 0;
};

}  // namespace game
