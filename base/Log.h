#pragma once
// The process log: plain lines at four levels, sent to every installed sink. Safe from any thread.
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace base {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// Writes "[W] message" style lines to stderr; the default sink.
class StderrSink final : public LogSink {
public:
    void Write(const LogEntry& entry) override;
};

// Keeps every entry for tests to read.
class CapturingSink final : public LogSink {
public:
    void Write(const LogEntry& entry) override;
    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages() const;
    // True when some entry (of the given level) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

namespace Log {
void Write(LogLevel level, std::string message);
inline void Info(std::string message) { Write(LogLevel::Info, std::move(message)); }
inline void Warning(std::string message) { Write(LogLevel::Warning, std::move(message)); }
inline void Error(std::string message) { Write(LogLevel::Error, std::move(message)); }
void Exception(const std::exception& e, std::string_view context = {});
void Exception(std::exception_ptr e, std::string_view context = {});

template <class... A>
void Infof(fmt::format_string<A...> f, A&&... a) { Info(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Warningf(fmt::format_string<A...> f, A&&... a) { Warning(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Errorf(fmt::format_string<A...> f, A&&... a) { Error(fmt::format(f, std::forward<A>(a)...)); }

// Sinks receive every entry; with no sink installed the stderr sink is used.
void AddSink(std::shared_ptr<LogSink> sink);
void RemoveSink(const std::shared_ptr<LogSink>& sink);
// Entries below this level are dropped (Info by default).
void SetMinimumLevel(LogLevel level);
// Whether the stderr sink also runs while other sinks are installed (true by default).
void SetStderrEnabled(bool enabled);
}  // namespace Log

std::string_view ToString(LogLevel level);

}  // namespace base
