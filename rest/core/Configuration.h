#pragma once
// Each library's configuration types: IReadableConfiguration (the view), Configuration (the
// settings) and GlobalConfiguration (the library's process-wide default). All logic lives in
// BasicConfiguration; these templates only bind it to the library, so one library's types never
// stand in for another's and each library keeps its own global instance and default exception
// factory.
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/SharedPtrCell.h"
#include "base/StringUtil.h"
#include "rest/core/ApiException.h"
#include "rest/core/BasicConfiguration.h"
#include "rest/core/ExceptionFactory.h"
#include "rest/core/Library.h"

namespace rest::core {

template <Library Lib>
class IReadableConfiguration : public virtual ReadableConfiguration {
protected:
    IReadableConfiguration() = default;
};

template <Library Lib>
using ReadableConfigurationPtr = std::shared_ptr<IReadableConfiguration<Lib>>;

template <Library Lib>
class Configuration : public IReadableConfiguration<Lib>, public BasicConfiguration {
public:
    Configuration() : BasicConfiguration(Lib::Descriptor) {}
    Configuration(const StringMap* defaultHeaders, const StringMap* apiKey, const StringMap* apiKeyPrefix)
        : Configuration(defaultHeaders, apiKey, apiKeyPrefix, std::string(Lib::Descriptor.BasePath)) {}
    // Refuses a base path that is none, empty or white space, then a missing map, in that order.
    Configuration(const StringMap* defaultHeaders, const StringMap* apiKey, const StringMap* apiKeyPrefix,
                  const std::optional<std::string>& basePath)
        : BasicConfiguration(Lib::Descriptor, defaultHeaders, apiKey, apiKeyPrefix, basePath) {}

    // None below 400; otherwise an ApiException carrying the status, "Error calling {0}: {1}"
    // with the operation and the raw body (cut and escaped: a message is made to be logged, and
    // a hostile server's body may be megabytes of anything), the whole raw body and the
    // response's own headers.
    static const ExceptionFactory<Lib>& DefaultExceptionFactory() {
        static const ExceptionFactory<Lib> factory(&MakeDefaultException);
        return factory;
    }

    static std::string ToDebugReport() { return DebugReport(Lib::Descriptor); }

    // `second` laid over `first`: `first` itself when `second` is none (the global instance when
    // both are); otherwise a new configuration with the library's own server lists.
    static ReadableConfigurationPtr<Lib> MergeConfigurations(const ReadableConfigurationPtr<Lib>& first,
                                                            const ReadableConfigurationPtr<Lib>& second);

private:
    static std::exception_ptr MakeDefaultException(const std::string& methodName, const IApiResponse& response) {
        if (response.StatusCode() < 400) return nullptr;
        const std::string raw = base::StringUtil::Excerpt(response.RawContent().value_or(""));
        return std::make_exception_ptr(ApiException<Lib>(response.StatusCode(), "Error calling " + methodName + ": " + raw,
                                                         response.RawContent(), response.Headers()));
    }
};

template <Library Lib>
class GlobalConfiguration : public Configuration<Lib> {
public:
    GlobalConfiguration(const StringMap* defaultHeader, const StringMap* apiKey, const StringMap* apiKeyPrefix,
                        const std::optional<std::string>& basePath = std::string(Lib::Descriptor.GlobalBasePath))
        : Configuration<Lib>(defaultHeader, apiKey, apiKeyPrefix, basePath) {}

    // A reader sees the old or the new instance whole.
    static ReadableConfigurationPtr<Lib> Instance() { return Slot().instance.load(); }

    // Replaces the library's global configuration under its lock. None is refused: every request
    // made without a configuration reads the instance.
    static void SetInstance(ReadableConfigurationPtr<Lib> value) {
        if (!value) throw MissingArgumentError("value");
        State& state = Slot();
        std::lock_guard lock(state.sync);
        state.instance.store(std::move(value));
    }

private:
    GlobalConfiguration() = default;

    struct State {
        std::mutex sync;
        base::SharedPtrCell<IReadableConfiguration<Lib>> instance;
        State() {
            std::lock_guard lock(sync);
            instance.store(ReadableConfigurationPtr<Lib>(new GlobalConfiguration()));
        }
    };

    static State& Slot() {
        static State state;
        return state;
    }
};

template <Library Lib>
ReadableConfigurationPtr<Lib> Configuration<Lib>::MergeConfigurations(const ReadableConfigurationPtr<Lib>& first,
                                                                      const ReadableConfigurationPtr<Lib>& second) {
    if (!second) return first ? first : GlobalConfiguration<Lib>::Instance();
    // Every caller passes the global instance first; a merge over nothing has no defaults to keep.
    if (!first) throw MissingArgumentError("first");
    auto merged = std::make_shared<Configuration<Lib>>();
    MergeInto(*merged, *first, *second);
    return merged;
}

}  // namespace rest::core
