#pragma once
// How a stand-in service answers an asynchronous call: after a delay of real time, on the main
// thread or on a worker thread, as a phone SDK would. Tests script both, so that the game's own
// main-thread queue gets exercised.
//
// Deliver never runs the callback inside the call that asked for it. A main-thread answer comes
// from the frame loop's main-thread queue (base::MainQueue) once the delay has passed. A worker
// answer without delay is handed to the worker pool at once, so it may arrive while the main
// thread is busy; a delayed one is handed over from the main-thread queue when its time comes.
// Worker answers must not touch game objects; the game's glue queues them onto the main thread.
#include <deque>
#include <functional>
#include <utility>

namespace platform {

enum class CallbackThread { Main, Worker };

struct Timing {
    float delaySeconds = 0.0f;  // real seconds after the call
    CallbackThread thread = CallbackThread::Main;
};

// Any thread. A null callback is ignored.
void Deliver(const Timing& timing, std::function<void()> callback);

// Blocks until every answer already handed to a worker thread has run. Tests call it between
// frames, so that "the answer arrived" is a fact before the next frame steps.
void WaitForWorkerCallbacks();

// The scripted outcomes of one kind of call: a standing reply, and one-off replies for the next
// calls in order. Main thread.
template <class Outcome>
class Script {
public:
    struct Reply {
        Outcome outcome;
        Timing timing;
    };

    explicit Script(Outcome outcome, Timing timing = {}) : standing_{std::move(outcome), timing} {}

    // Every later call (one-off replies still queued are dropped).
    void Always(const Outcome& outcome, Timing timing = {}) {
        standing_.outcome = outcome;
        standing_.timing = timing;
        next_.clear();
    }
    // The next call not yet scripted; then the standing reply again.
    void Next(const Outcome& outcome, Timing timing = {}) { next_.push_back({outcome, timing}); }

    Reply Take() {
        if (next_.empty()) return standing_;
        Reply reply = std::move(next_.front());
        next_.pop_front();
        return reply;
    }

private:
    Reply standing_;
    std::deque<Reply> next_;
};

}  // namespace platform
