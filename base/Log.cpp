/*
 * Keeps one process-wide log state and passes each accepted entry to the sinks. The free functions
 * in Log take the state's mutex, so entries reach the sinks one at a time and settings never
 * change halfway through a write. Both Exception overloads end in Write, which does the filtering.
 */
#include "base/Log.h"

#include <algorithm>
#include <cstdio>

namespace base {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    StderrSink stderrSink;
    LogLevel minimum = LogLevel::Info;
    bool stderrEnabled = true;
};

// Built on first use, which C++ makes thread-safe, so code running during static initialization
// can log too.
LogState& GlobalLog() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "I";
        case LogLevel::Warning: return "W";
        case LogLevel::Error: return "E";
        case LogLevel::Exception: return "X";
    }
    return "?";
}

void StderrSink::Write(const LogEntry& entry) {
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(ToString(entry.level).size()), ToString(entry.level).data(),
                 entry.message.c_str());
}

void CapturingSink::Write(const LogEntry& entry) {
    // The sink has its own mutex because readers call it directly, without holding the log's.
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<LogEntry> CapturingSink::Entries() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so later writes do not disturb the caller.
    return entries_;
}

std::vector<std::string> CapturingSink::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.message);
    return out;
}

bool CapturingSink::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

bool CapturingSink::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

void CapturingSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

namespace Log {

void Write(LogLevel level, std::string message) {
    auto& s = GlobalLog();
    // Held while the sinks run, and not recursive: a sink's Write must not call back into Log.
    std::lock_guard lock(s.mutex);
    // Compares by declaration order in LogLevel: a minimum of Warning drops Info and keeps the
    // other three.
    if (level < s.minimum) return;
    LogEntry entry{level, std::move(message)};
    // With no sink installed, stderr is used even after SetStderrEnabled(false).
    if (s.stderrEnabled || s.sinks.empty()) s.stderrSink.Write(entry);
    for (const auto& sink : s.sinks) sink->Write(entry);
}

void Exception(const std::exception& e, std::string_view context) {
    std::string msg = context.empty() ? std::string(e.what()) : fmt::format("{}: {}", context, e.what());
    Write(LogLevel::Exception, std::move(msg));
}

void Exception(std::exception_ptr e, std::string_view context) {
    try {
        // Rethrowing is how the type behind the pointer is recovered. A null pointer throws
        // nothing, so nothing is logged.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Exception(ex, context);
    } catch (...) {
        Write(LogLevel::Exception, context.empty() ? std::string("unknown exception")
                                                   : fmt::format("{}: unknown exception", context));
    }
}

void AddSink(std::shared_ptr<LogSink> sink) {
    auto& s = GlobalLog();
    std::lock_guard lock(s.mutex);
    // The sink must not be null, since Write calls through it unchecked. One added twice receives
    // each entry twice.
    s.sinks.push_back(std::move(sink));
}

void RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& s = GlobalLog();
    std::lock_guard lock(s.mutex);
    // Removes every occurrence of the sink; one that was not installed is ignored.
    std::erase(s.sinks, sink);
}

void SetMinimumLevel(LogLevel level) {
    auto& s = GlobalLog();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

void SetStderrEnabled(bool enabled) {
    auto& s = GlobalLog();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = enabled;
}

}  // namespace Log
}  // namespace base
