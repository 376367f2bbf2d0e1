#pragma once
// The external-event service: the events an outside platform reported, listed with the game's key
// and token, and stored with the configuration's user name and password (basic authentication
// alone). The platform is named in the path.
#include <optional>
#include <string>
#include <vector>

#include "rest/services/BExternalEventApi/Library.h"
#include "rest/services/BExternalEventApi/Model/ExternalEventRequest.h"
#include "rest/services/BExternalEventApi/Model/ExternalEventResponse.h"
#include "rest/services/BExternalEventApi/Model/StatusResponse.h"

namespace rest::BExternalEventApi::Api {

using OptionalText = std::optional<std::string>;
using OptionalRequest = std::optional<Model::ExternalEventRequest>;
using EventList = std::vector<Model::ExternalEventResponse>;

class IExternalEventRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual EventList FindExternalEvents(const OptionalText& externalPlatformName) = 0;
    virtual Client::ApiResponse<EventList> FindExternalEventsWithHttpInfo(const OptionalText& externalPlatformName) = 0;
    virtual Model::StatusResponse Save(const OptionalText& externalPlatformName, const OptionalRequest& externalEventRequest) = 0;
    virtual Client::ApiResponse<Model::StatusResponse> SaveWithHttpInfo(const OptionalText& externalPlatformName,
                                                                        const OptionalRequest& externalEventRequest) = 0;
};

class IExternalEventRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<EventList> FindExternalEventsAsync(const OptionalText& externalPlatformName,
                                                          base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<EventList>> FindExternalEventsWithHttpInfoAsync(const OptionalText& externalPlatformName,
                                                                                           base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Model::StatusResponse> SaveAsync(const OptionalText& externalPlatformName, const OptionalRequest& externalEventRequest,
                                                        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::StatusResponse>> SaveWithHttpInfoAsync(const OptionalText& externalPlatformName,
                                                                                         const OptionalRequest& externalEventRequest,
                                                                                         base::CancellationToken cancellationToken = {}) = 0;
};

class IExternalEventRestControllerApi : public IExternalEventRestControllerApiSync, public IExternalEventRestControllerApiAsync {};

class ExternalEventRestControllerApi : public Client::ApiEndpoint, public IExternalEventRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    ~ExternalEventRestControllerApi() override;  // in ExternalEventRestControllerApi.cpp, which makes the methods below once

    static constexpr core::Operation FindExternalEventsOperation{
        "ExternalEventRestControllerApi", "FindExternalEvents", core::HttpVerb::Get, "/v1/events/{external-platform-name}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation SaveOperation{"ExternalEventRestControllerApi", "Save", core::HttpVerb::Post,
                                                   "/v1/events/{external-platform-name}", core::MediaTypes::Json, core::MediaTypes::Json,
                                                   core::Security::Basic};

    EventList FindExternalEvents(const OptionalText& externalPlatformName) override {
        return FindExternalEventsWithHttpInfo(externalPlatformName).Data();
    }
    Client::ApiResponse<EventList> FindExternalEventsWithHttpInfo(const OptionalText& externalPlatformName) override {
        return Invoke<EventList>(FindExternalEventsOperation, core::Path("external-platform-name", "externalPlatformName", externalPlatformName));
    }
    Model::StatusResponse Save(const OptionalText& externalPlatformName, const OptionalRequest& externalEventRequest) override {
        return SaveWithHttpInfo(externalPlatformName, externalEventRequest).Data();
    }
    Client::ApiResponse<Model::StatusResponse> SaveWithHttpInfo(const OptionalText& externalPlatformName,
                                                                const OptionalRequest& externalEventRequest) override {
        return Invoke<Model::StatusResponse>(SaveOperation, core::Path("external-platform-name", "externalPlatformName", externalPlatformName),
                                             core::Body("externalEventRequest", externalEventRequest));
    }

    base::Task<EventList> FindExternalEventsAsync(const OptionalText& externalPlatformName,
                                                  base::CancellationToken cancellationToken = {}) override {
        return DataOf(FindExternalEventsWithHttpInfoAsync(externalPlatformName, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<EventList>> FindExternalEventsWithHttpInfoAsync(const OptionalText& externalPlatformName,
                                                                                   base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<EventList>(FindExternalEventsOperation, std::move(cancellationToken), core::Path("external-platform-name", "externalPlatformName", externalPlatformName));
    }
    base::Task<Model::StatusResponse> SaveAsync(const OptionalText& externalPlatformName, const OptionalRequest& externalEventRequest,
                                                base::CancellationToken cancellationToken = {}) override {
        return DataOf(SaveWithHttpInfoAsync(externalPlatformName, externalEventRequest, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Model::StatusResponse>> SaveWithHttpInfoAsync(const OptionalText& externalPlatformName,
                                                                                 const OptionalRequest& externalEventRequest,
                                                                                 base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::StatusResponse>(SaveOperation, std::move(cancellationToken), core::Path("external-platform-name", "externalPlatformName", externalPlatformName),
                                                  core::Body("externalEventRequest", externalEventRequest));
    }

};

}  // namespace rest::BExternalEventApi::Api
