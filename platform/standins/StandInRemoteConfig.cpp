/*
 * Serves config reads from layers of text: scripted read errors first, then the values activated
 * by a successful fetch, then the defaults. Tests fill server_, but a read sees those values only
 * after FetchAndActivate has copied them to active_. The maps, the activated flag and the set of
 * reading threads change under mutex_.
 */
#include "platform/standins/StandInRemoteConfig.h"

#include "base/Invariant.h"

namespace platform {

namespace {
// Overloads for std::visit that turn a default into text, so defaults and server values are stored
// in the same form.
struct DefaultText {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(std::int64_t v) const { return base::Invariant::ToString(v); }
    std::string operator()(double v) const { return base::Invariant::ToString(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
};
}  // namespace

std::shared_ptr<RemoteConfig> RemoteConfig::MakeDefault() { return std::make_shared<StandInRemoteConfig>(); }

void StandInRemoteConfig::CheckAndFixDependencies(
    std::function<void(DependencyStatus status, std::optional<std::string> error)> done) {
    Record("CheckAndFixDependencies");
    auto reply = dependencies_.Take();
    if (done) Deliver(reply.timing, [done = std::move(done), o = reply.outcome] { done(o.status, o.error); });
}

void StandInRemoteConfig::SetDefaults(const ConfigDefaults& defaults) {
    Record("SetDefaults", {base::Invariant::ToString(static_cast<int>(defaults.size())) + " keys"});
    std::lock_guard lock(mutex_);
    // Merges key by key: a repeated key takes the new value, and keys from earlier calls stay.
    for (const auto& [key, value] : defaults) defaults_[key] = std::visit(DefaultText{}, value);
}

void StandInRemoteConfig::FetchAndActivate(std::function<void(const FetchResult&)> done) {
    Record("FetchAndActivate");
    auto reply = fetch_.Take();
    // Returns before Deliver, so done is never called for this fetch.
    if (reply.outcome.kind == FetchOutcome::Kind::NeverCompletes) return;
    auto self = SelfAs(this);
    Deliver(reply.timing, [self, done = std::move(done), outcome = reply.outcome] {
        FetchResult result;
        if (outcome.kind == FetchOutcome::Kind::Success) {
            std::lock_guard lock(self->mutex_);
            // Reads server_ at delivery, so values set after the call still count. The whole map
            // is replaced: a key the server no longer sends falls back to its default.
            self->active_ = self->server_;
            self->activated_ = true;
        } else {
            result.error = outcome.error;
        }
        // The lock ended with the branch above, so done may call GetValue, which takes the same
        // mutex.
        if (done) done(result);
    });
}

ConfigValue StandInRemoteConfig::GetValue(const std::string& key) {
    Record("GetValue", {key});
    std::lock_guard lock(mutex_);
    // Noted before the error check, so reads that throw are counted too.
    readThreads_.insert(std::this_thread::get_id());
    if (auto e = readErrors_.find(key); e != readErrors_.end()) throw RemoteConfigError(e->second);
    if (auto a = active_.find(key); a != active_.end()) return {a->second, ValueSource::Remote};
    if (auto d = defaults_.find(key); d != defaults_.end()) return {d->second, ValueSource::Default};
    return {};
}

std::set<std::thread::id> StandInRemoteConfig::readThreads() const {
    std::lock_guard lock(mutex_);
    return readThreads_;
}

void StandInRemoteConfig::SetServerValues(std::map<std::string, std::string> values) {
    std::lock_guard lock(mutex_);
    server_ = std::move(values);
}

void StandInRemoteConfig::FailReads(const std::string& key, std::optional<std::string> message) {
    std::lock_guard lock(mutex_);
    if (message) {
        readErrors_[key] = std::move(*message);
    } else {
        readErrors_.erase(key);
    }
}

bool StandInRemoteConfig::activated() const {
    std::lock_guard lock(mutex_);
    return activated_;
}

}  // namespace platform
