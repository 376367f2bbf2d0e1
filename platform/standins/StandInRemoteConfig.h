#pragma once
// Remote configuration in-process. Offline by default: dependencies available, the fetch fails
// (no network), so reads answer the registered defaults. Tests script the dependency check, the
// fetch (success, failure, never completes), what the server sends, and per-key read errors.
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <optional>
#include <string>

#include "platform/Delivery.h"
#include "platform/RemoteConfig.h"
#include "platform/StandIn.h"

namespace platform {

struct DependencyOutcome {
    DependencyStatus status = DependencyStatus::Available;
    std::optional<std::string> error{};
};

struct FetchOutcome {
    enum class Kind { Success, Failure, NeverCompletes };
    Kind kind = Kind::Success;
    std::string error{};

    static FetchOutcome Success() { return {Kind::Success, {}}; }
    static FetchOutcome Failure(std::string error) { return {Kind::Failure, std::move(error)}; }
    static FetchOutcome NeverCompletes() { return {Kind::NeverCompletes, {}}; }
};

class StandInRemoteConfig final : public RemoteConfig, public StandIn {
public:
    using Interface = RemoteConfig;
    static constexpr const char* kOfflineError = "The client is offline.";

    void CheckAndFixDependencies(
        std::function<void(DependencyStatus status, std::optional<std::string> error)> done) override;
    void SetDefaults(const ConfigDefaults& defaults) override;
    void FetchAndActivate(std::function<void(const FetchResult&)> done) override;
    ConfigValue GetValue(const std::string& key) override;

    Script<DependencyOutcome>& dependencyScript() { return dependencies_; }
    Script<FetchOutcome>& fetchScript() { return fetch_; }
    // What the server answers at the next successful fetch (keys it lacks are absent).
    void SetServerValues(std::map<std::string, std::string> values);
    // Reads of the key throw RemoteConfigError(message); none heals it.
    void FailReads(const std::string& key, std::optional<std::string> message);

    const std::map<std::string, std::string>& defaults() const { return defaults_; }
    bool activated() const;
    // The threads that read values so far (the glue reads on the main thread only).
    std::set<std::thread::id> readThreads() const;

private:
    mutable std::mutex mutex_;
    Script<DependencyOutcome> dependencies_{DependencyOutcome{}};
    Script<FetchOutcome> fetch_{FetchOutcome::Failure(kOfflineError)};
    std::map<std::string, std::string> server_;
    std::map<std::string, std::string> active_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> readErrors_;
    bool activated_ = false;
    std::set<std::thread::id> readThreads_;
};

}  // namespace platform
