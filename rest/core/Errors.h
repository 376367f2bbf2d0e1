#pragma once
// The error kinds the REST client core raises besides each library's ApiException. Messages are
// part of the interface: callers and tests compare them.
#include <stdexcept>
#include <string>

namespace rest::core {

// An argument that is present but unusable. ParamName() names the parameter.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// A required argument that is none.
class MissingArgumentError : public ArgumentError {
public:
    explicit MissingArgumentError(std::string paramName)
        : ArgumentError("Value cannot be null.", std::move(paramName)) {}
};

// A call that the object's state does not allow.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A member of a standard collection interface that the type does not support.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

// A lookup of a key that is not present.
class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A text that cannot be written into a request address.
class UriFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace rest::core

namespace rest::core {

// A format pattern that cannot be applied.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace rest::core

#include <exception>

#include "base/Cancellation.h"

namespace rest::core {

// A call on an object whose resources were released (an API client's own HTTP client after Dispose).
class ObjectDisposedError : public InvalidOperationError {
public:
    explicit ObjectDisposedError(const std::string& objectName)
        : InvalidOperationError("Cannot access a disposed object. Object name: '" + objectName + "'.") {}
};

// The configured time-out of a request passed. Carries the cancellation that the send ended with.
class TimeoutError : public std::runtime_error {
public:
    TimeoutError(const std::string& message, std::exception_ptr inner) : std::runtime_error(message), inner_(std::move(inner)) {}
    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

// How a request that its configured time-out cut short ends: a task cancellation ("[POST]
// https://host/path was timeout.", the address without its query), told apart from the caller's own
// cancellation by its type. The inner error is the TimeoutError.
class RequestTimeoutError : public base::TaskCanceledError {
public:
    RequestTimeoutError(const std::string& message, std::exception_ptr inner)
        : base::TaskCanceledError(message), inner_(std::move(inner)) {}
    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace rest::core
