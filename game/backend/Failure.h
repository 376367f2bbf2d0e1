#pragma once
// The message of a caught failure, as the session's log lines quote it.
#include <exception>
#include <string>

namespace game {

inline std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace game
