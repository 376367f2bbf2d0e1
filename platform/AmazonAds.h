#pragma once
// The Amazon publisher-services SDK as the bidding manager calls it: start-up with an app id,
// the MRAID and mediation declarations, test and logging modes, and bid requests for banners and
// videos whose answer (a bid response or an error) goes on to MAX. Bid callbacks may arrive on
// the SDK's own thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AmazonAdResponse {
    std::string slotId{};
    std::string bidInfo{};
};

struct AmazonAdError {
    int code = 0;
    std::string message{};
};

enum class AmazonMraidPolicy { Default, Custom };
enum class AmazonMediationNetwork { Max, AdMob, Other };

class AmazonAdRequest {
public:
    virtual ~AmazonAdRequest() = default;
    std::function<void(AmazonAdResponse)> onSuccess;
    std::function<void(AmazonAdError)> onFailure;
    virtual void LoadAd() = 0;
    virtual void DestroyFetchManager() = 0;
};

class AmazonAds {
public:
    virtual ~AmazonAds() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetMRAIDPolicy(AmazonMraidPolicy policy) = 0;
    virtual void SetAdNetworkInfo(AmazonMediationNetwork network) = 0;
    virtual void SetMRAIDSupportedVersions(const std::vector<std::string>& versions) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void EnableTesting(bool enabled) = 0;
    virtual void EnableLogging(bool enabled) = 0;
    virtual std::shared_ptr<AmazonAdRequest> CreateBannerRequest(int width, int height, const std::string& slotId) = 0;
    virtual std::shared_ptr<AmazonAdRequest> CreateVideoRequest(int width, int height, const std::string& slotId) = 0;

    static std::shared_ptr<AmazonAds> MakeDefault();
};

}  // namespace platform
