#pragma once
// Where the session's backend clients send. By default each library's own address; a test points
// them all at one loopback backend, with a time-out of its choosing. Read when a client is made.
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "rest/core/BasicConfiguration.h"

namespace game {

struct BackendAddress {
    std::string baseAddress;
    std::optional<base::TimeSpan> timeout;

    // None: the libraries' own addresses.
    static std::optional<BackendAddress> Override();
    static void SetOverride(std::optional<BackendAddress> address);

    // Puts the override (if any) on a configuration the session made.
    static void ApplyTo(rest::core::BasicConfiguration& configuration);
};

}  // namespace game
