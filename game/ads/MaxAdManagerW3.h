#pragma once
// The MAX layer with an interstitial waterfall over three ad units of falling price: high,
// medium, main. A pass loads high first and falls to the next level on each failure; after the
// main unit fails the next pass starts at high after 2^min(n, 6) seconds of real time. While an
// ad waits to be shown no other level loads. A show takes the highest level that holds an ad.
// Banners and rewarded ads are the plain layer's.
#include <map>
#include <string>

#include "game/Prelude.h"
#include "game/ads/MaxAdManager.h"

namespace game {

class MaxAdManagerW3 : public MaxAdManager {
public:
    static constexpr int kRetryExponentCap = 6;
    enum class InterstitialAdLevel { Main = 0, Medium = 1, High = 2 };

    struct InterstitialAdElement {
        InterstitialAdElement(InterstitialAdLevel level, std::string unit, LoadState state)
            : AdLevel(level), InterstitialAdUnitId(std::move(unit)), InterstitialLoadState(state) {}
        InterstitialAdLevel AdLevel;
        std::string InterstitialAdUnitId;
        LoadState InterstitialLoadState;
    };

    std::string InterstitialAdUnitIdForAmazon() const override;
    void Init(platform::MaxBannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
              std::optional<platform::MaxColor> bannerBackgroundColor, std::function<void(bool)> audioMuteStateSetter,
              bool cmpDoNotSell) override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(std::function<void(bool)> onComplete) override;

    static const char* ToString(InterstitialAdLevel level);
    // The state of a level's unit; NotLoaded before the waterfall is set up.
    LoadState LevelState(InterstitialAdLevel level) const;
    bool isInterstitialLoadCycleActive() const { return _isInterstitialLoadCycleActive; }

private:
    std::string InterstitialHighAdUnitId() const;
    std::string InterstitialMediumAdUnitId() const;
    std::string InterstitialMainAdUnitId() const;
    void InitializeInterstitialAds();
    void LoadInterstitialLevel(InterstitialAdLevel level);
    InterstitialAdElement* Find(const std::string& adUnitId);
    void OnWaterfallLoaded(const std::string& adUnitId);
    void OnWaterfallLoadFailed(const std::string& adUnitId);
    void OnWaterfallEnded(bool shown);

    std::map<InterstitialAdLevel, InterstitialAdElement> _interstitialAdElements;
    bool hasElements_ = false;
    InitState _interstitialInitializationState = InitState::NotInitialized;
    bool _isInterstitialLoadCycleActive = false;
    std::function<void(bool)> _interstitialShown;
    int _retryAttemptInterstitial = 0;
    bool _initializeInterstitialAd = false;
};

}  // namespace game
