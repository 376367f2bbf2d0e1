#pragma once
// Blocks the calling thread until a task ends, driving meanwhile the sends that the thread starts
// on the shared transport between the wait's making and the call of Wait:
//
//   net::DrivenWait wait;
//   auto task = client.SendAsync(request);
//   auto response = wait.Result(task);
//
// Those sends are this thread's alone: it watches their sockets and reads their answers, and what
// follows them (the handler chain's ConfigureAwait(false) continuations, decoding) runs on it, so
// a blocking round trip wakes no other thread. Time-outs, cancellations and everyone else's sends
// still run on the transport's threads. On the main thread this is a plain wait: a continuation
// that keeps its context would need the main queue, which a blocked main thread does not drain.
// Waits nest; an inner one first hands the outer one's sends to the transport's threads.
// A wait that has not looked at its sockets for half a second (its thread blocked plainly on one of
// its own sends, inside a handler before the handler returned) has its sends taken over by the
// transport's threads: slow, never stuck.
#include <memory>

#include "base/Task.h"

namespace net {

namespace detail {
struct WaitState;
}

class DrivenWait {
public:
    DrivenWait();
    ~DrivenWait();
    DrivenWait(const DrivenWait&) = delete;
    DrivenWait& operator=(const DrivenWait&) = delete;

    template <class T>
    void Wait(const base::Task<T>& task) {
        WaitFor(*base::detail::TaskAccess::State(task));
        task.Wait();
    }
    // Returns or rethrows as Result() does.
    template <class T>
    T Result(const base::Task<T>& task) {
        WaitFor(*base::detail::TaskAccess::State(task));
        return task.Result();
    }

private:
    void WaitFor(base::detail::TaskStateBase& state);

    std::shared_ptr<detail::WaitState> state_;
    detail::WaitState* outer_ = nullptr;
};

}  // namespace net
