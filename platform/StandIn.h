#pragma once
// What every stand-in service shares: the journal of what it was asked, and scripted failures of
// its plain (synchronous) calls, for the game code that must survive a throwing SDK.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Journal.h"

namespace platform {

// What a scripted failing call throws.
class StandInError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StandIn : public std::enable_shared_from_this<StandIn> {
public:
    virtual ~StandIn() = default;

    const Journal& journal() const { return journal_; }
    Journal& journal() { return journal_; }

    // From now on the named call (every call when empty) throws StandInError(message); the call
    // is still recorded. FailCalls(std::nullopt, method) heals it.
    void FailCalls(std::optional<std::string> message, std::string method = {});

protected:
    // Records the call, then throws when it is scripted to fail.
    void Record(std::string method, std::vector<std::string> args = {});
    // This stand-in, kept alive by answers still on their way (stand-ins live in shared_ptrs).
    template <class T>
    std::shared_ptr<T> SelfAs(T*) {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    Journal journal_;
    mutable std::mutex failMutex_;
    std::map<std::string, std::string, std::less<>> failures_;
};

}  // namespace platform
