#pragma once
// Small helpers of the session: callback-to-task bridges (one that finishes on the main thread
// through ThreadDispatcher's queue, whichever thread calls back), build switches and a name helper.
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "base/Task.h"
#include "game/services/ThreadDispatcher.h"

namespace game {

class DrovikUtil {
public:
    DrovikUtil() = delete;

    // registerCallback is called at once with a callback; the task completes with the value that
    // callback receives, in the dispatcher's next frame step on the main thread (also when it is
    // called on the main thread). A later call of the callback is ignored.
    template <class T>
    static base::Task<T> ConvertToTaskOnMainThread(const std::function<void(std::function<void(T)>)>& registerCallback) {
        base::TaskCompletionSource<T> source;
        auto task = source.Task();
        try {
            registerCallback([source](T value) mutable {
                ThreadDispatcher::AddAction(
                    [source, value = std::move(value)]() mutable { source.TrySetResult(std::move(value)); });
            });
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
        return task;
    }

    // The same, completed on the thread that calls back.
    template <class T>
    static base::Task<T> ConvertToTask(const std::function<void(std::function<void(T)>)>& registerCallback) {
        base::TaskCompletionSource<T> source;
        auto task = source.Task();
        try {
            registerCallback([source](T value) mutable { source.TrySetResult(std::move(value)); });
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
        return task;
    }

    // A device build of this platform, not in test mode.
    static bool IsEditor() { return false; }
    static bool IsIOS() { return false; }
    static bool IsTestMode() { return false; }

    // The product name without blanks, cut to 5 characters when it has 6 or more.
    static std::string GetShortenedAndCleanedGameName();
    static std::string ShortenedAndCleaned(const std::string& productName);
};

}  // namespace game
