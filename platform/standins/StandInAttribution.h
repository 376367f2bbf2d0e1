#pragma once
// Attribution offline: no attribution yet, a device id of its own (as the service gives every
// install one at its first session; a game without one would wait its full query time before
// every backend call), the zero advertising id; every call recorded. Tests script the answers
// ("no id" included) and raise attribution changes.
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
    // The device id it answers unless scripted otherwise: 32 hex digits, the service's form.
    static constexpr const char* kDeviceId = "5f1c2d9e8a7b46c3b0e9d8c7a6f5e4d3";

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
    Script<std::optional<std::string>> adid_{std::string(kDeviceId)};
    Script<std::optional<std::string>> googleAdId_{std::string(kZeroAdvertisingId)};
};

}  // namespace platform
