#pragma once
// The error a service library raises: a missing required argument (400), an answer body that
// cannot be read (500), or an answer with a status of 400 or more. Each library has its own type,
// with no base in common but std::exception, so a handler names the library it catches.
#include <optional>
#include <stdexcept>
#include <string>

#include "rest/core/ApiResponse.h"
#include "rest/core/Library.h"

namespace rest::core {

template <Library Lib>
class ApiException : public std::runtime_error {
public:
    ApiException() : std::runtime_error(DefaultMessage()) {}
    ApiException(int errorCode, const std::string& message) : std::runtime_error(message), errorCode_(errorCode) {}
    ApiException(int errorCode, const std::string& message, std::optional<std::string> errorContent, HeaderMapPtr headers)
        : std::runtime_error(message), errorCode_(errorCode), errorContent_(std::move(errorContent)), headers_(std::move(headers)) {}

    int ErrorCode() const { return errorCode_; }
    void SetErrorCode(int value) { errorCode_ = value; }
    const std::optional<std::string>& ErrorContent() const { return errorContent_; }
    const HeaderMapPtr& Headers() const { return headers_; }

    // "Drovik.BUserApi.Client.ApiException: message", as the session logs it.
    std::string ToString() const { return TypeName() + ": " + what(); }

    static std::string TypeName() { return "Drovik." + std::string(Lib::Descriptor.Name) + ".Client.ApiException"; }

private:
    static std::string DefaultMessage() { return "Exception of type '" + TypeName() + "' was thrown."; }

    int errorCode_ = 0;
    std::optional<std::string> errorContent_;
    HeaderMapPtr headers_;
};

}  // namespace rest::core
