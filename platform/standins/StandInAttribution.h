#pragma once
// Attribution offline: no attribution yet, no device id, the zero advertising id; every call
// recorded. Tests script the answers and raise attribution changes.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Attribution.h"
#include "platform/Delivery.h"
#include "platform/StandIn.h"

namespace platform {

class StandInAttribution final : public Attribution, public StandIn {
public:
    using Interface = Attribution;
    static constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

    void Start(AttributionConfig config) override;
    void EndFirstSessionDelay() override;
    void GetAttribution(std::function<void(std::optional<AttributionRecord>)> done) override;
    void GetAdid(std::function<void(std::optional<std::string>)> done) override;
    void GetGoogleAdId(std::function<void(std::optional<std::string>)> done) override;
    void TrackEvent(const AttributionEvent& event) override;
    void AddGlobalPartnerParameter(const std::string& key, const std::string& value) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

    Script<std::optional<AttributionRecord>>& attributionScript() { return attribution_; }
    Script<std::optional<std::string>>& adidScript() { return adid_; }
    Script<std::optional<std::string>>& googleAdIdScript() { return googleAdId_; }
    // The service learns a new attribution: the started config's callback hears it.
    void ChangeAttribution(const AttributionRecord& record, Timing timing = {});

    bool started() const;
    std::optional<AttributionConfig> config() const;
    bool firstSessionDelayEnded() const;
    std::vector<AttributionEvent> events() const;
    KeyValues globalPartnerParameters() const;
    std::vector<AdRevenue> adRevenues() const;

private:
    mutable std::mutex mutex_;
    std::optional<AttributionConfig> config_{};
    bool delayEnded_ = false;
    std::vector<AttributionEvent> events_{};
    KeyValues partnerParameters_{};
    std::vector<AdRevenue> revenues_{};
    Script<std::optional<AttributionRecord>> attribution_{std::nullopt};
    Script<std::optional<std::string>> adid_{std::nullopt};
    Script<std::optional<std::string>> googleAdId_{std::string(kZeroAdvertisingId)};
};

}  // namespace platform
