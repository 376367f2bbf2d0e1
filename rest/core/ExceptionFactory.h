#pragma once
// Turns a response into the error its endpoint must raise, or none (a null exception_ptr) when the
// response is to be returned. The factory only builds the error; the endpoint raises it.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "rest/core/ApiResponse.h"
#include "rest/core/Errors.h"
#include "rest/core/Library.h"

namespace rest::core {

template <Library Lib>
class ExceptionFactory {
public:
    using Function = std::function<std::exception_ptr(const std::string& methodName, const IApiResponse& response)>;

    ExceptionFactory() = default;  // none
    // A function that needs no target (a lambda, a free function).
    ExceptionFactory(Function function) : function_(std::move(function)) {}

    // A member function bound to its target; a missing target is refused.
    template <class Target>
    ExceptionFactory(std::shared_ptr<Target> target,
                     std::exception_ptr (Target::*method)(const std::string&, const IApiResponse&)) {
        if (!target) throw MissingArgumentError("target");
        function_ = [target = std::move(target), method](const std::string& name, const IApiResponse& response) {
            return ((*target).*method)(name, response);
        };
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

    std::exception_ptr operator()(const std::string& methodName, const IApiResponse& response) const {
        if (!function_) throw InvalidOperationError("The exception factory is empty.");
        return function_(methodName, response);
    }

private:
    Function function_;
};

}  // namespace rest::core
