#pragma once
// Amazon bids for the MAX ad units of the MAX-with-AdMob manager: once Amazon has started, one bid
// per format is asked for and handed to MAX as a local extra parameter of the matching ad unit
// (the response, or the error when there is none); the MAX ad is then created or loaded so that
// MAX's auction can use it. Later reloads are the MAX layer's.
//
// Threads: Amazon may answer on a thread of its own; each answer reaches MAX from the main thread
// (ThreadDispatcher), and only while this component lives.
#include <functional>
#include <memory>
#include <string>

#include "base/Task.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "platform/AmazonAds.h"

namespace game {

class AmazonAdManager : public Behaviour {
public:
    static constexpr int kBannerWidth = 320, kBannerHeight = 50;
    static constexpr int kVideoWidth = 320, kVideoHeight = 480;
    static constexpr int kStartPollMilliseconds = 1000;
    static constexpr const char* kResponseParameter = "amazon_ad_response";
    static constexpr const char* kErrorParameter = "amazon_ad_error";
    static constexpr const char* kBannerPlacement = "MY_BANNER_PLACEMENT";

    // True once Amazon has started and the bids have been asked for; false when Amazon is
    // blocked or has no application id. Polls once a second, without limit, for the start.
    base::Task<bool> Init(bool initializeBannerView, bool initializeInterstitial);

private:
    void RequestBanner();
    void CreateMaxBannerAd();
    void RequestRewardedVideo();
    void LoadMaxRewardedAd();
    void RequestVideoInterstitial();
    void LoadMaxVideoInterstitialAd();
    // An answer callback for Amazon's thread: its work runs on the main thread while this
    // component lives.
    template <class Arg>
    std::function<void(Arg)> OnMain(std::function<void(AmazonAdManager&, const Arg&)> work);
    platform::AmazonAds& Sdk() const;

    bool _isRewardedAdInitialized = false;
    bool _isVideoInterstitialAdInitialized = false;
    std::shared_ptr<platform::AmazonAdRequest> _bannerAdRequest, _videoInterstitialAdRequest, _rewardedVideoAdRequest;
    std::shared_ptr<platform::AmazonAds> sdk_;
};

}  // namespace game
