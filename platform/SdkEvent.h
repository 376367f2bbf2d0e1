#pragma once
// A callback list of an outside SDK: add and remove from any thread, raised on whatever thread
// the SDK delivers on. Raising runs the listeners as they stood when it began; a listener may
// remove itself (or another) while it runs. Unlike base::Event it is safe across threads, so
// the game's glue can subscribe on the main thread while an answer arrives on a worker.
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class SdkEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    // A null listener adds nothing and returns 0.
    Id Add(Listener listener) {
        if (!listener) return 0;
        std::lock_guard lock(mutex_);
        const Id id = ++lastId_;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    void Remove(Id id) {
        std::lock_guard lock(mutex_);
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        listeners_.clear();
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return listeners_.size();
    }
    void Invoke(Args... args) const {
        std::vector<std::pair<Id, Listener>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = listeners_;
        }
        for (const auto& [id, listener] : snapshot) {
            if (!StillThere(id)) continue;
            listener(args...);
        }
    }

private:
    bool StillThere(Id id) const {
        std::lock_guard lock(mutex_);
        for (const auto& entry : listeners_)
            if (entry.first == id) return true;
        return false;
    }

    mutable std::mutex mutex_;
    Id lastId_ = 0;
    std::vector<std::pair<Id, Listener>> listeners_;
};

}  // namespace platform
