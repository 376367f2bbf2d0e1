#pragma once
// A shared pointer that threads read and replace whole: load() gives the old value or the new one,
// never a torn one. It stands where std::atomic<std::shared_ptr<T>> would: the standard library's
// lock-free version locks with a bit of the pointer itself, which ThreadSanitizer cannot follow,
// so every reader would be reported as racing every writer. A plain mutex costs the same here:
// these are read once per request, not in tight loops.
#include <memory>
#include <mutex>
#include <utility>

namespace base {

template <class T>
class SharedPtrCell {
public:
    SharedPtrCell() = default;
    SharedPtrCell(std::shared_ptr<T> value) : value_(std::move(value)) {}  // NOLINT: as the atomic converts
    SharedPtrCell(const SharedPtrCell&) = delete;
    SharedPtrCell& operator=(const SharedPtrCell&) = delete;

    std::shared_ptr<T> load() const {
        std::lock_guard lock(mutex_);
        return value_;
    }
    void store(std::shared_ptr<T> value) {
        // The old value is released outside the lock: its destructor may take other locks.
        std::shared_ptr<T> old = exchange(std::move(value));
    }
    std::shared_ptr<T> exchange(std::shared_ptr<T> value) {
        std::lock_guard lock(mutex_);
        std::swap(value_, value);
        return value;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<T> value_;
};

}  // namespace base
