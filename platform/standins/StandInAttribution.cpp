/*
 * Answers attribution queries from scripts and remembers what it is told. Start stores the
 * configuration, whose callback ChangeAttribution later uses; the three getters with callbacks
 * each take a reply from their own script and deliver it with that reply's timing. Events, partner
 * parameters and revenues accumulate in call order under one mutex, and the read accessors hand
 * out copies.
 */
#include "platform/standins/StandInAttribution.h"

#include "base/Invariant.h"

namespace platform {

namespace {
// Joins the pairs with single spaces and no escaping: a=1 and b=2 become "a=1 b=2". No pairs give
// an empty string.
std::string Pairs(const KeyValues& values) {
    std::string out;
    for (const auto& [k, v] : values) out += (out.empty() ? "" : " ") + k + "=" + v;
    return out;
}
}  // namespace

std::shared_ptr<Attribution> Attribution::MakeDefault() { return std::make_shared<StandInAttribution>(); }

void StandInAttribution::Start(AttributionConfig config) {
    // Recorded before the move below, which may leave config's strings empty. Any environment
    // other than Production is written as Sandbox.
    Record("Start", {config.appToken, config.environment == AttributionEnvironment::Production ? "Production" : "Sandbox",
                     config.firstSessionDelay ? "firstSessionDelay" : "noDelay"});
    std::lock_guard lock(mutex_);
    // From here on started() is true, since nothing clears config_; another Start replaces it.
    config_ = std::move(config);
}

void StandInAttribution::EndFirstSessionDelay() {
    Record("EndFirstSessionDelay");
    std::lock_guard lock(mutex_);
    delayEnded_ = true;
}

void StandInAttribution::GetAttribution(std::function<void(std::optional<AttributionRecord>)> done) {
    Record("GetAttribution");
    // The script is asked even when done is empty, so passing no callback does not change how
    // often it is asked.
    auto reply = attribution_.Take();
    // Having no attribution is also an answer: done is then called with an empty optional, which
    // is the default script's reply.
    if (done) Deliver(reply.timing, [done = std::move(done), record = std::move(reply.outcome)] { done(record); });
}

void StandInAttribution::GetAdid(std::function<void(std::optional<std::string>)> done) {
    Record("GetAdid");
    auto reply = adid_.Take();
    if (done) Deliver(reply.timing, [done = std::move(done), id = std::move(reply.outcome)] { done(id); });
}

void StandInAttribution::GetGoogleAdId(std::function<void(std::optional<std::string>)> done) {
    Record("GetGoogleAdId");
    auto reply = googleAdId_.Take();
    if (done) Deliver(reply.timing, [done = std::move(done), id = std::move(reply.outcome)] { done(id); });
}

void StandInAttribution::TrackEvent(const AttributionEvent& event) {
    // The token comes first, and each parameter group is added only when it has entries, with a
    // label to tell them apart. Token "abc" with partner pair k=v gives "abc" and "partner: k=v".
    std::vector<std::string> args{event.token};
    if (!event.partnerParameters.empty()) args.push_back("partner: " + Pairs(event.partnerParameters));
    if (!event.callbackParameters.empty()) args.push_back("callback: " + Pairs(event.callbackParameters));
    Record("TrackEvent", std::move(args));
    std::lock_guard lock(mutex_);
    events_.push_back(event);
}

void StandInAttribution::AddGlobalPartnerParameter(const std::string& key, const std::string& value) {
    Record("AddGlobalPartnerParameter", {key, value});
    std::lock_guard lock(mutex_);
    // Appended without looking for the key, so adding a key twice keeps both entries in order.
    // Events stored by TrackEvent are not extended with these pairs.
    partnerParameters_.emplace_back(key, value);
}

void StandInAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    Record("TrackAdRevenue", {revenue.source, base::Invariant::ToString(revenue.revenue), revenue.currency});
    std::lock_guard lock(mutex_);
    revenues_.push_back(revenue);
}

void StandInAttribution::ChangeAttribution(const AttributionRecord& record, Timing timing) {
    std::function<void(const AttributionRecord&)> callback;
    {
        std::lock_guard lock(mutex_);
        // Before Start there is no configuration, so callback stays empty and the change is
        // dropped. GetAttribution is unaffected either way, as it answers from its script.
        if (config_) callback = config_->attributionChanged;
    }
    if (callback) Deliver(timing, [callback, record] { callback(record); });
}

bool StandInAttribution::started() const {
    std::lock_guard lock(mutex_);
    return config_.has_value();
}

std::optional<AttributionConfig> StandInAttribution::config() const {
    std::lock_guard lock(mutex_);
    return config_;
}

bool StandInAttribution::firstSessionDelayEnded() const {
    std::lock_guard lock(mutex_);
    return delayEnded_;
}

std::vector<AttributionEvent> StandInAttribution::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

KeyValues StandInAttribution::globalPartnerParameters() const {
    std::lock_guard lock(mutex_);
    return partnerParameters_;
}

std::vector<AdRevenue> StandInAttribution::adRevenues() const {
    std::lock_guard lock(mutex_);
    return revenues_;
}

}  // namespace platform
