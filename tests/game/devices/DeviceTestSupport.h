#pragma once
// What the device-service tests share: frames that let worker-thread answers land before the
// next frame, and a main-thread check.
#include "base/MainQueue.h"
#include "platform/Delivery.h"
#include "testkit/core/EngineHarness.h"

namespace devices_test {

inline constexpr platform::Timing kWorker{0.0f, platform::CallbackThread::Worker};

inline bool OnMainThread() { return base::MainQueue::Instance().IsMainThread(); }

// Frames for `seconds`; after each, every answer already handed to a worker thread has run.
inline void Settle(testkit::EngineHarness& h, float seconds = 0.1f) {
    const double end = h.engine().time().realtimeSinceStartup + seconds;
    do {
        h.Step();
        platform::WaitForWorkerCallbacks();
    } while (h.engine().time().realtimeSinceStartup < end);
}

}  // namespace devices_test
