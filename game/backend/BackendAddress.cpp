/*
 * Keeps one process-wide optional address behind a mutex. ApplyTo works on the copy that Override
 * returns, so the lock is already released when the configuration changes; without an override the
 * configuration stays as it was.
 */
#include "game/backend/BackendAddress.h"

#include <mutex>

namespace game {

namespace {
std::mutex s_mutex;
std::optional<BackendAddress> s_override;
}  // namespace

std::optional<BackendAddress> BackendAddress::Override() {
    std::lock_guard lock(s_mutex);
    return s_override;
}

void BackendAddress::SetOverride(std::optional<BackendAddress> address) {
    std::lock_guard lock(s_mutex);
    s_override = std::move(address);
}

void BackendAddress::ApplyTo(rest::core::BasicConfiguration& configuration) {
    const auto address = Override();
    if (!address) return;
    configuration.SetBasePath(address->baseAddress);
    if (address->timeout) configuration.SetTimeout(*address->timeout);
}

}  // namespace game
