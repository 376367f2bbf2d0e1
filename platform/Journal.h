#pragma once
// What a stand-in service was asked, in order: one entry per call, with its arguments as text
// (strings as they are, numbers in invariant form, flags as true/false, parameters as key=value).
// Safe from any thread.
#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Call {
    std::string method{};
    std::vector<std::string> args{};

    // "Method(a, b)"
    std::string text() const;
    bool operator==(const Call&) const = default;
};

class Journal {
public:
    // A journal keeps its last `capacity` calls (0: all). The shipped game bounds every stand-in's
    // journal (SetDefaultCapacity before the services are bound); tests keep them whole.
    Journal();
    static void SetDefaultCapacity(std::size_t capacity);
    void SetCapacity(std::size_t capacity);

    void Record(std::string method, std::vector<std::string> args = {});
    std::vector<Call> calls() const;
    // Each call as text(), for compact expectations.
    std::vector<std::string> lines() const;
    std::vector<Call> CallsTo(std::string_view method) const;
    std::size_t Count(std::string_view method) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<Call> calls_{};
    std::size_t capacity_ = 0;
};

}  // namespace platform
