/*
 * Collects reset callbacks in one process-wide list, which ResetAll runs in registration order and
 * keeps for the next call.
 */
#include "engine/core/StaticState.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

StaticState::StaticState(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticState::ResetAll() {
    for (auto& reset : Resets()) reset();
}

}  // namespace engine
