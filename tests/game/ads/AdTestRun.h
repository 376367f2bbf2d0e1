#pragma once
// Ad tests step the game while the stand-in services answer from worker threads: each frame
// starts once every answer already handed to a worker has arrived.
#include "engine/core/Time.h"
#include "platform/Delivery.h"
#include "platform/Services.h"
#include "platform/standins/StandInAdMob.h"
#include "testkit/GameHarness.h"

namespace adtest {

inline void RunFor(testkit::GameHarness& h, float seconds, float dt = 0.05f) {
    const float end = engine::Time::realtimeSinceStartup() + seconds;
    while (engine::Time::realtimeSinceStartup() < end) {
        platform::WaitForWorkerCallbacks();
        h.Step(dt);
    }
    platform::WaitForWorkerCallbacks();
}

// The AdMob stand-in, installed to start, fill every format and show, each answer from a worker.
inline platform::StandInAdMob& InstallFillingAdMob() {
    constexpr platform::Timing worker{0.0f, platform::CallbackThread::Worker};
    auto& admob = platform::Services::Install<platform::StandInAdMob>();
    admob.SetInitTiming(worker);
    admob.SetShowTiming(worker);
    for (auto format : {platform::AdFormat::Banner, platform::AdFormat::Interstitial, platform::AdFormat::Rewarded})
        admob.loadScript(format).Always(platform::AdLoadOutcome::Filled(), worker);
    return admob;
}

}  // namespace adtest
