/*
 * Keeps the scripted failures under a mutex and applies them as each call is recorded.
 */
#include "platform/StandIn.h"

namespace platform {

void StandIn::FailCalls(std::optional<std::string> message, std::string method) {
    std::lock_guard lock(failMutex_);
    if (message) {
        failures_[method] = std::move(*message);
    } else {
        // Removes just this entry: healing "Init" leaves a catch-all failure in force, and "Init"
        // then throws that one.
        failures_.erase(method);
    }
}

void StandIn::Record(std::string method, std::vector<std::string> args) {
    std::optional<std::string> failure;
    {
        std::lock_guard lock(failMutex_);
        if (auto it = failures_.find(method); it != failures_.end()) {
            // A failure set for the method wins over the catch-all stored under the empty name.
            failure = it->second;
        } else if (auto all = failures_.find(std::string_view{}); all != failures_.end()) {
            failure = all->second;
        }
    }
    // Comes after the lookup, since method is moved away here, and before the throw, so that
    // failed calls are journaled too.
    journal_.Record(std::move(method), std::move(args));
    if (failure) throw StandInError(*failure);
}

}  // namespace platform
