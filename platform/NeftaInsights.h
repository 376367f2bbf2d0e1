#pragma once
// The floor-price insights service as the MAX floor-price variant calls it: start-up, insight
// requests with a time-out, and reports of every mediation request, loaded ad and failed load.
// The insights answer may arrive on the service's own thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Max.h"

namespace platform {

enum class NeftaAdKind { Interstitial, Rewarded };

struct NeftaAdInsight {
    NeftaAdKind kind = NeftaAdKind::Interstitial;
    double floorPrice = 0.0;
    std::string id{};
};

struct NeftaInsights {
    std::optional<NeftaAdInsight> interstitial{};
    std::optional<NeftaAdInsight> rewarded{};
};

class NeftaService {
public:
    virtual ~NeftaService() = default;
    virtual void EnableLogging(bool enabled) = 0;
    virtual void Init(const std::string& appId, bool sendAdEvents, bool simulateInEditor) = 0;
    virtual void GetInsights(NeftaAdKind kind, std::optional<NeftaAdInsight> previous,
                             std::function<void(NeftaInsights)> callback, int timeoutSeconds) = 0;
    // An optimised request (with its insight and custom floor -1) or a default one (floor -1).
    virtual void OnExternalMediationRequest(NeftaAdKind kind, const std::string& adUnitId,
                                            std::optional<NeftaAdInsight> insight, double floor) = 0;
    virtual void OnExternalMediationRequestLoaded(const MaxAdInfo& adInfo) = 0;
    virtual void OnExternalMediationRequestFailed(const std::string& adUnitId, const MaxErrorInfo& error) = 0;

    static std::shared_ptr<NeftaService> MakeDefault();
};

}  // namespace platform
