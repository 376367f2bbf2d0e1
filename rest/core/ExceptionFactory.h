#pragma once
// Turns a response into the error its endpoint must raise, or none (a null exception_ptr) when the
// response is to be returned. The factory only builds the error; the endpoint raises it.
//
// A factory is bound to one function, or combines several (Combine, +): called, a combination runs
// each in order and gives the last one's result. Endpoints take one function only: reading an
// endpoint's factory that combines several fails (rest/core/Endpoint.h).
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rest/core/ApiResponse.h"
#include "rest/core/Errors.h"
#include "rest/core/Library.h"

namespace rest::core {

template <Library Lib>
class ExceptionFactory {
public:
    using Function = std::function<std::exception_ptr(const std::string& methodName, const IApiResponse& response)>;

    ExceptionFactory() = default;  // none
    // A function that needs no target (a lambda, a free function); an empty one gives none.
    ExceptionFactory(Function function) {  // NOLINT: implicit, as a delegate converts from its function
        if (function) functions_.push_back(std::move(function));
    }

    // A member function bound to its target; a missing target is refused.
    template <class Target>
    ExceptionFactory(std::shared_ptr<Target> target,
                     std::exception_ptr (Target::*method)(const std::string&, const IApiResponse&)) {
        if (!target) throw MissingArgumentError("target");
        functions_.push_back([target = std::move(target), method](const std::string& name, const IApiResponse& response) {
            return ((*target).*method)(name, response);
        });
    }

    // Both factories' functions, `first`'s before `second`'s.
    static ExceptionFactory Combine(const ExceptionFactory& first, const ExceptionFactory& second) {
        ExceptionFactory both = first;
        both.functions_.insert(both.functions_.end(), second.functions_.begin(), second.functions_.end());
        return both;
    }
    friend ExceptionFactory operator+(const ExceptionFactory& first, const ExceptionFactory& second) {
        return Combine(first, second);
    }

    explicit operator bool() const { return !functions_.empty(); }
    // How many functions the factory runs: 0 for none, more than 1 for a combination.
    std::size_t TargetCount() const { return functions_.size(); }

    std::exception_ptr operator()(const std::string& methodName, const IApiResponse& response) const {
        if (functions_.empty()) throw InvalidOperationError("The exception factory is empty.");
        std::exception_ptr result;
        for (const auto& function : functions_) result = function(methodName, response);
        return result;
    }

private:
    std::vector<Function> functions_;
};

}  // namespace rest::core
