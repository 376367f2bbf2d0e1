/*
 * Keeps a log of calls in memory: Record appends at the back and drops the oldest from the front,
 * and the queries hand out copies in recording order. One mutex per journal guards both the
 * entries and their limit.
 */
#include "platform/Journal.h"

namespace platform {

std::string Call::text() const {
    std::string out = method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i != 0) out += ", ";
        out += args[i];
    }
    return out + ")";
}

namespace {
std::atomic<std::size_t> g_defaultCapacity{0};
}  // namespace

// Reads the default once, so a later SetDefaultCapacity leaves existing journals unchanged.
Journal::Journal() : capacity_(g_defaultCapacity.load()) {}

void Journal::SetDefaultCapacity(std::size_t capacity) { g_defaultCapacity = capacity; }

void Journal::SetCapacity(std::size_t capacity) {
    std::lock_guard lock(mutex_);
    // Trims at once: with calls 1 to 5 held, a capacity of 2 leaves 4 and 5, while 0 drops
    // nothing.
    capacity_ = capacity;
    while (capacity_ != 0 && calls_.size() > capacity_) calls_.pop_front();
}

void Journal::Record(std::string method, std::vector<std::string> args) {
    std::lock_guard lock(mutex_);
    calls_.push_back({std::move(method), std::move(args)});
    // One removal is enough, because SetCapacity has already brought the size within the limit.
    if (capacity_ != 0 && calls_.size() > capacity_) calls_.pop_front();
}

std::vector<Call> Journal::calls() const {
    std::lock_guard lock(mutex_);
    return {calls_.begin(), calls_.end()};
}

std::vector<std::string> Journal::lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const Call& c : calls_) out.push_back(c.text());
    return out;
}

std::vector<Call> Journal::CallsTo(std::string_view method) const {
    std::lock_guard lock(mutex_);
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

std::size_t Journal::Count(std::string_view method) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const Call& c : calls_) n += c.method == method ? 1 : 0;
    return n;
}

void Journal::Clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace platform
