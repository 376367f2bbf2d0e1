/*
 * Turns a list of moments into successive waits and logs the game time around them; the other two
 * components mainly keep their objects across scene loads.
 */
#include "game/startup/SmallStartupComponents.h"

#include "base/Invariant.h"
#include "base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

std::vector<float> SDKInitOfficer::NormalizedDelays(const std::vector<float>& list) {
    std::vector<float> out;
    // The default list 0.5, 1, 2, 3, 5, 10, 14 becomes 0.5, 0.5, 1, 1, 2, 5, 4.
    for (size_t i = 0; i < list.size(); ++i) out.push_back(i == 0 ? list[0] : list[i] - list[i - 1]);
    return out;
}

void SDKInitOfficer::Start() { StartCoroutine(Run()); }

Routine SDKInitOfficer::Run() {
    normalizedDelays = NormalizedDelays(delays);
    base::Log::Info("TIME1: " + base::Invariant::ToString(Time::time()));
    // Five waits at most: 0.5 + 0.5 + 1 + 1 + 2 ends at 5 s, so the default 10 and 14 go unused.
    for (size_t i = 0; i < 5 && i < normalizedDelays.size(); ++i) {
        co_await WaitForSeconds{normalizedDelays[i]};
        base::Log::Info("TIME1: " + base::Invariant::ToString(Time::time()));
    }
}

void TimeScaleCheck::Start() { Object::DontDestroyOnLoad(gameObject()); }

void TimeScaleCheck::Update() {
    if (checkTimeScale) checkTimeScale = false;
}

void DrovikLibsInitializer::Awake() { Object::DontDestroyOnLoad(gameObject()); }

}  // namespace game
