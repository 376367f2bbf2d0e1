#pragma once
// The ad-event service: one advertisement event stored per call. The library's base address ends
// in "/ad-events", below which the operation's "/v1" goes.
#include <optional>
#include <string>

#include "rest/services/BAdEventService/Library.h"
#include "rest/services/BAdEventService/Model/AdEvent.h"

namespace rest::BAdEventService::Api {

using OptionalAdEvent = std::optional<Model::AdEvent>;

class IAdEventRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual std::string Save(const OptionalAdEvent& adEvent) = 0;
    virtual Client::ApiResponse<std::string> SaveWithHttpInfo(const OptionalAdEvent& adEvent) = 0;
};

class IAdEventRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<std::string> SaveAsync(const OptionalAdEvent& adEvent, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(const OptionalAdEvent& adEvent,
                                                                                base::CancellationToken cancellationToken = {}) = 0;
};

class IAdEventRestControllerApi : public IAdEventRestControllerApiSync, public IAdEventRestControllerApiAsync {};

class AdEventRestControllerApi : public Client::ApiEndpoint, public IAdEventRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    ~AdEventRestControllerApi() override;  // in AdEventRestControllerApi.cpp, which makes the methods below once

    static constexpr core::Operation SaveOperation{"AdEventRestControllerApi", "Save", core::HttpVerb::Post, "/v1",
                                                   core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};

    std::string Save(const OptionalAdEvent& adEvent) override { return SaveWithHttpInfo(adEvent).Data(); }
    Client::ApiResponse<std::string> SaveWithHttpInfo(const OptionalAdEvent& adEvent) override {
        return Invoke<std::string>(SaveOperation, core::Body("adEvent", adEvent));
    }

    base::Task<std::string> SaveAsync(const OptionalAdEvent& adEvent, base::CancellationToken cancellationToken = {}) override {
        return DataOf(SaveWithHttpInfoAsync(adEvent, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(const OptionalAdEvent& adEvent,
                                                                        base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<std::string>(SaveOperation, std::move(cancellationToken), core::Body("adEvent", adEvent));
    }
};

}  // namespace rest::BAdEventService::Api
