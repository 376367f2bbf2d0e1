#pragma once
// Remote configuration: a dependency check, defaults, one fetch-and-activate, and typed reads of
// the active values.
//
// A read answers the fetched value (source Remote) when the last activated fetch had the key,
// else the registered default (Default), else the empty value (Static), which reads as "", false,
// 0 and 0.0. Typed reads of a text that is no such value throw RemoteConfigError; so does
// GetValue itself when the service cannot read the key.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};
const char* ToString(DependencyStatus status);

enum class ValueSource { Static, Default, Remote };
const char* ToString(ValueSource source);

class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    // "true", "1", "yes", "y", "on", "t" (any case) and "false", "0", "no", "n", "off", "f", "".
    bool BooleanValue() const;
    std::int64_t LongValue() const;
    double DoubleValue() const;
    ValueSource source() const { return source_; }

private:
    std::string text_{};
    ValueSource source_ = ValueSource::Static;
};

using ConfigDefault = std::variant<std::string, std::int64_t, double, bool>;
using ConfigDefaults = std::vector<std::pair<std::string, ConfigDefault>>;

struct FetchResult {
    std::optional<std::string> error{};  // none: fetched and activated
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    // error: the check itself failed (its status is then not Available).
    virtual void CheckAndFixDependencies(
        std::function<void(DependencyStatus status, std::optional<std::string> error)> done) = 0;
    virtual void SetDefaults(const ConfigDefaults& defaults) = 0;
    virtual void FetchAndActivate(std::function<void(const FetchResult&)> done) = 0;
    virtual ConfigValue GetValue(const std::string& key) = 0;

    static std::shared_ptr<RemoteConfig> MakeDefault();
};

}  // namespace platform
