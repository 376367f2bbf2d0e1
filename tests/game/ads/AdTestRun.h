#pragma once
// Ad tests step the game while the stand-in services answer from worker threads: each frame
// starts once every answer already handed to a worker has arrived.
#include "engine/core/Time.h"
#include "platform/Delivery.h"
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

}  // namespace adtest
