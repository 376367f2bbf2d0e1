#pragma once
// The activity service: an activity's name and data, with or without a device, posted to either
// version of the service. Everything travels in the query; no request has a body.
#include <optional>
#include <string>

#include "rest/services/BActivityApi/Library.h"

namespace rest::BActivityApi::Api {

using OptionalText = std::optional<std::string>;
using TextResponse = Client::ApiResponse<std::string>;

class IActivityRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual std::string Create(const OptionalText& name, const OptionalText& data) = 0;
    virtual TextResponse CreateWithHttpInfo(const OptionalText& name, const OptionalText& data) = 0;
    virtual std::string Create1(const OptionalText& name, const OptionalText& data) = 0;
    virtual TextResponse Create1WithHttpInfo(const OptionalText& name, const OptionalText& data) = 0;
    virtual std::string Save(const OptionalText& deviceId, const OptionalText& name, const OptionalText& data) = 0;
    virtual TextResponse SaveWithHttpInfo(const OptionalText& deviceId, const OptionalText& name, const OptionalText& data) = 0;
    virtual std::string Save1(const OptionalText& deviceId, const OptionalText& name, const OptionalText& data) = 0;
    virtual TextResponse Save1WithHttpInfo(const OptionalText& deviceId, const OptionalText& name, const OptionalText& data) = 0;
};

class IActivityRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<std::string> CreateAsync(const OptionalText& name, const OptionalText& data,
                                                base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<TextResponse> CreateWithHttpInfoAsync(const OptionalText& name, const OptionalText& data,
                                                             base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::string> Create1Async(const OptionalText& name, const OptionalText& data,
                                                 base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<TextResponse> Create1WithHttpInfoAsync(const OptionalText& name, const OptionalText& data,
                                                              base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::string> SaveAsync(const OptionalText& deviceId, const OptionalText& name, const OptionalText& data,
                                              base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<TextResponse> SaveWithHttpInfoAsync(const OptionalText& deviceId, const OptionalText& name,
                                                           const OptionalText& data, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::string> Save1Async(const OptionalText& deviceId, const OptionalText& name, const OptionalText& data,
                                               base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<TextResponse> Save1WithHttpInfoAsync(const OptionalText& deviceId, const OptionalText& name,
                                                            const OptionalText& data, base::CancellationToken cancellationToken = {}) = 0;
};

class IActivityRestControllerApi : public IActivityRestControllerApiSync, public IActivityRestControllerApiAsync {};

class ActivityRestControllerApi : public Client::ApiEndpoint, public IActivityRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    ~ActivityRestControllerApi() override;  // in ActivityRestControllerApi.cpp, which makes the methods below once

    static constexpr core::Operation CreateOperation{"ActivityRestControllerApi", "Create", core::HttpVerb::Post, "/v1.0.8/activities",
                                                     core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation Create1Operation{"ActivityRestControllerApi", "Create1", core::HttpVerb::Post, "/v2/activities",
                                                      core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation SaveOperation{"ActivityRestControllerApi", "Save", core::HttpVerb::Post, "/v1.0.8/activities/save",
                                                   core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation Save1Operation{"ActivityRestControllerApi", "Save1", core::HttpVerb::Post, "/v2/activities/save",
                                                    core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};

    std::string Create(const OptionalText& name, const OptionalText& data) override { return CreateWithHttpInfo(name, data).Data(); }
    TextResponse CreateWithHttpInfo(const OptionalText& name, const OptionalText& data) override {
        return Invoke<std::string>(CreateOperation, core::Query("name", name), core::Query("data", data));
    }
    std::string Create1(const OptionalText& name, const OptionalText& data) override { return Create1WithHttpInfo(name, data).Data(); }
    TextResponse Create1WithHttpInfo(const OptionalText& name, const OptionalText& data) override {
        return Invoke<std::string>(Create1Operation, core::Query("name", name), core::Query("data", data));
    }
    std::string Save(const OptionalText& deviceId, const OptionalText& name, const OptionalText& data) override {
        return SaveWithHttpInfo(deviceId, name, data).Data();
    }
    TextResponse SaveWithHttpInfo(const OptionalText& deviceId, const OptionalText& name, const OptionalText& data) override {
        return Invoke<std::string>(SaveOperation, core::Query("deviceId", deviceId), core::Query("name", name), core::Query("data", data));
    }
    std::string Save1(const OptionalText& deviceId, const OptionalText& name, const OptionalText& data) override {
        return Save1WithHttpInfo(deviceId, name, data).Data();
    }
    TextResponse Save1WithHttpInfo(const OptionalText& deviceId, const OptionalText& name, const OptionalText& data) override {
        return Invoke<std::string>(Save1Operation, core::Query("deviceId", deviceId), core::Query("name", name), core::Query("data", data));
    }

    base::Task<std::string> CreateAsync(const OptionalText& name, const OptionalText& data,
                                        base::CancellationToken cancellationToken = {}) override {
        return DataOf(CreateWithHttpInfoAsync(name, data, std::move(cancellationToken)));
    }
    base::Task<TextResponse> CreateWithHttpInfoAsync(const OptionalText& name, const OptionalText& data,
                                                     base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<std::string>(CreateOperation, std::move(cancellationToken), core::Query("name", name), core::Query("data", data));
    }
    base::Task<std::string> Create1Async(const OptionalText& name, const OptionalText& data,
                                         base::CancellationToken cancellationToken = {}) override {
        return DataOf(Create1WithHttpInfoAsync(name, data, std::move(cancellationToken)));
    }
    base::Task<TextResponse> Create1WithHttpInfoAsync(const OptionalText& name, const OptionalText& data,
                                                      base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<std::string>(Create1Operation, std::move(cancellationToken), core::Query("name", name), core::Query("data", data));
    }
    base::Task<std::string> SaveAsync(const OptionalText& deviceId, const OptionalText& name, const OptionalText& data,
                                      base::CancellationToken cancellationToken = {}) override {
        return DataOf(SaveWithHttpInfoAsync(deviceId, name, data, std::move(cancellationToken)));
    }
    base::Task<TextResponse> SaveWithHttpInfoAsync(const OptionalText& deviceId, const OptionalText& name, const OptionalText& data,
                                                   base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<std::string>(SaveOperation, std::move(cancellationToken), core::Query("deviceId", deviceId),
                                        core::Query("name", name), core::Query("data", data));
    }
    base::Task<std::string> Save1Async(const OptionalText& deviceId, const OptionalText& name, const OptionalText& data,
                                       base::CancellationToken cancellationToken = {}) override {
        return DataOf(Save1WithHttpInfoAsync(deviceId, name, data, std::move(cancellationToken)));
    }
    base::Task<TextResponse> Save1WithHttpInfoAsync(const OptionalText& deviceId, const OptionalText& name, const OptionalText& data,
                                                    base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<std::string>(Save1Operation, std::move(cancellationToken), core::Query("deviceId", deviceId),
                                        core::Query("name", name), core::Query("data", data));
    }
};

}  // namespace rest::BActivityApi::Api
