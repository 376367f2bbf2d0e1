/*
 * Collects callbacks in one process-wide list and runs them; a std::exception from one is logged
 * and the rest still run.
 */
#include "engine/core/StartUpHook.h"

#include <exception>
#include <vector>

#include "base/Log.h"

namespace engine {

namespace {
// Built on the first call, so namespace-scope hooks can register during static initialisation.
std::vector<std::function<void()>>& Steps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}
}  // namespace

AfterFirstSceneLoad::AfterFirstSceneLoad(std::function<void()> step) { Steps().push_back(std::move(step)); }

void AfterFirstSceneLoad::RunAll() {
    for (const auto& step : Steps()) {
        try {
            step();
        } catch (const std::exception& e) {
            base::Log::Exception(e, "Start-up step after the first scene");
        }
    }
}

}  // namespace engine
