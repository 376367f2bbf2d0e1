#pragma once
// Install attribution: start-up, the first-session delay, the attribution record, the service's
// ids, events with partner and callback parameters, and ad revenue.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionRecord {
    std::string trackerToken{};
    std::string trackerName{};
    std::string network{};
    std::string campaign{};
    std::string adgroup{};
    std::string creative{};
    std::string clickLabel{};
    std::string costType{};
    std::optional<double> costAmount{};
    std::string costCurrency{};
    std::string fbInstallReferrer{};
    bool operator==(const AttributionRecord&) const = default;
};

struct AttributionConfig {
    std::string appToken{};
    AttributionEnvironment environment = AttributionEnvironment::Production;
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool preinstallTracking = false;
    bool firstSessionDelay = false;
    // Called whenever the install's attribution changes.
    std::function<void(const AttributionRecord&)> attributionChanged{};
};

using KeyValues = std::vector<std::pair<std::string, std::string>>;

struct AttributionEvent {
    std::string token{};
    KeyValues partnerParameters{};
    KeyValues callbackParameters{};
    bool operator==(const AttributionEvent&) const = default;
};

struct AdRevenue {
    std::string source{};
    double revenue = 0.0;
    std::string currency{};
    bool operator==(const AdRevenue&) const = default;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void Start(AttributionConfig config) = 0;
    virtual void EndFirstSessionDelay() = 0;
    // Each query answers once, through its callback: the record (none while unknown), the
    // service's device id (none while it has none), the advertising id (none where the device
    // gives none, as without the store's services).
    virtual void GetAttribution(std::function<void(std::optional<AttributionRecord>)> done) = 0;
    virtual void GetAdid(std::function<void(std::optional<std::string>)> done) = 0;
    virtual void GetGoogleAdId(std::function<void(std::optional<std::string>)> done) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void AddGlobalPartnerParameter(const std::string& key, const std::string& value) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;

    static std::shared_ptr<Attribution> MakeDefault();
};

}  // namespace platform
