#pragma once
// The Amazon bidding SDK and the floor-price insights service in-process. Amazon reports itself
// started after a scripted delay of real time; each bid request answers as the bid script says.
// The insights service answers each request as its script says (an insight per kind, or none).
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/AmazonAds.h"
#include "platform/Delivery.h"
#include "platform/NeftaInsights.h"
#include "platform/StandIn.h"

namespace platform {

struct AmazonBidOutcome {
    std::optional<AmazonAdError> error{};
    std::string bidInfo{"stand-in-bid"};
};

class StandInAmazonAds final : public AmazonAds, public StandIn {
public:
    using Interface = AmazonAds;

    void Initialize(const std::string& appId) override;
    void SetMRAIDPolicy(AmazonMraidPolicy policy) override;
    void SetAdNetworkInfo(AmazonMediationNetwork network) override;
    void SetMRAIDSupportedVersions(const std::vector<std::string>& versions) override;
    bool IsInitialized() const override;
    void EnableTesting(bool enabled) override;
    void EnableLogging(bool enabled) override;
    std::shared_ptr<AmazonAdRequest> CreateBannerRequest(int width, int height, const std::string& slotId) override;
    std::shared_ptr<AmazonAdRequest> CreateVideoRequest(int width, int height, const std::string& slotId) override;

    // Real seconds from Initialize until IsInitialized answers true (negative: never).
    void SetStartDelay(float seconds) { startDelay_ = seconds; }
    Script<AmazonBidOutcome>& bidScript() { return bids_; }
    std::string appId() const;
    bool testing() const;
    bool logging() const;

private:
    class Request;
    mutable std::mutex mutex_;
    std::string appId_;
    bool started_ = false;
    bool testing_ = false;
    bool logging_ = false;
    float startDelay_ = 0.5f;
    Script<AmazonBidOutcome> bids_{AmazonBidOutcome{}, Timing{0.3f, CallbackThread::Main}};
};

class StandInNefta final : public NeftaService, public StandIn {
public:
    using Interface = NeftaService;

    void EnableLogging(bool enabled) override;
    void Init(const std::string& appId, bool sendAdEvents, bool simulateInEditor) override;
    void GetInsights(NeftaAdKind kind, std::optional<NeftaAdInsight> previous, std::function<void(NeftaInsights)> callback,
                     int timeoutSeconds) override;
    void OnExternalMediationRequest(NeftaAdKind kind, const std::string& adUnitId, std::optional<NeftaAdInsight> insight,
                                    double floor) override;
    void OnExternalMediationRequestLoaded(const MaxAdInfo& adInfo) override;
    void OnExternalMediationRequestFailed(const std::string& adUnitId, const MaxErrorInfo& error) override;

    // The answer to the next requests; by default an insight of the asked kind with floor 0.5.
    Script<std::optional<double>>& floorScript() { return floors_; }

private:
    Script<std::optional<double>> floors_{0.5, Timing{0.2f, CallbackThread::Main}};
    int insights_ = 0;
};

}  // namespace platform
