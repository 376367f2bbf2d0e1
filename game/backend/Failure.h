#pragma once
// Outside text as the session's log lines quote it: a server's body, a record it sent, a
// failure's message (which often quotes a body). Escaped and cut, so a hostile or broken server
// can neither forge log lines nor flood the log.
#include <exception>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "base/StringUtil.h"

namespace game {

// A server's body or a record's text form.
inline std::string Quoted(std::string_view text) { return base::StringUtil::Excerpt(text); }

// The message of a caught failure. Its room is larger: a client's message already holds a cut
// body, with the client's own words around it.
inline std::string MessageOf(std::string_view message) { return base::StringUtil::Excerpt(message, 2 * base::StringUtil::kExcerptLength); }
inline std::string MessageOf(const std::exception& e) { return MessageOf(std::string_view(e.what())); }
inline std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return MessageOf(e);
    } catch (...) {
        return "Unknown error";
    }
}

// The engine's exception log, with the message quoted as above.
inline void LogException(const std::exception& e) { base::Log::Write(base::LogLevel::Exception, MessageOf(e)); }

}  // namespace game
