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
