#pragma once
// The build records of a game. Get and Update name the record in their path by its multi-line
// text form, escaped into one segment, not by its JSON; nothing in the game calls them.
#include <optional>

#include "rest/services/BConfigApi/Library.h"
#include "rest/services/BConfigApi/Model/BuildInfo.h"

namespace rest::BConfigApi::Api {

using OptionalBuildInfo = std::optional<Model::BuildInfo>;
using BuildInfoResponse = Client::ApiResponse<Model::BuildInfo>;

class IBuildInfoRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual Model::BuildInfo Get(const OptionalBuildInfo& info) = 0;
    virtual BuildInfoResponse GetWithHttpInfo(const OptionalBuildInfo& info) = 0;
    virtual Model::BuildInfo Save2(const OptionalBuildInfo& buildInfo) = 0;
    virtual BuildInfoResponse Save2WithHttpInfo(const OptionalBuildInfo& buildInfo) = 0;
    virtual Model::BuildInfo Update(const OptionalBuildInfo& info, const OptionalBuildInfo& buildInfo) = 0;
    virtual BuildInfoResponse UpdateWithHttpInfo(const OptionalBuildInfo& info, const OptionalBuildInfo& buildInfo) = 0;
};

class IBuildInfoRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<Model::BuildInfo> GetAsync(const OptionalBuildInfo& info, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<BuildInfoResponse> GetWithHttpInfoAsync(const OptionalBuildInfo& info,
                                                               base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Model::BuildInfo> Save2Async(const OptionalBuildInfo& buildInfo, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<BuildInfoResponse> Save2WithHttpInfoAsync(const OptionalBuildInfo& buildInfo,
                                                                 base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Model::BuildInfo> UpdateAsync(const OptionalBuildInfo& info, const OptionalBuildInfo& buildInfo,
                                                     base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<BuildInfoResponse> UpdateWithHttpInfoAsync(const OptionalBuildInfo& info, const OptionalBuildInfo& buildInfo,
                                                                  base::CancellationToken cancellationToken = {}) = 0;
};

class IBuildInfoRestControllerApi : public IBuildInfoRestControllerApiSync, public IBuildInfoRestControllerApiAsync {};

class BuildInfoRestControllerApi : public Client::ApiEndpoint, public IBuildInfoRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    ~BuildInfoRestControllerApi() override;  // in BuildInfoRestControllerApi.cpp, which makes the methods below once

    static constexpr core::Operation GetOperation{"BuildInfoRestControllerApi", "Get", core::HttpVerb::Get, "/v1/buildinfo/{info}",
                                                  core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation Save2Operation{"BuildInfoRestControllerApi", "Save2", core::HttpVerb::Post, "/v1/buildinfo",
                                                    core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation UpdateOperation{"BuildInfoRestControllerApi", "Update", core::HttpVerb::Put, "/v1/buildinfo/{info}",
                                                     core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};

    // No caller: the path carries the record's multi-line text form.
    Model::BuildInfo Get(const OptionalBuildInfo& info) override { return GetWithHttpInfo(info).Data(); }
    BuildInfoResponse GetWithHttpInfo(const OptionalBuildInfo& info) override {
        return Invoke<Model::BuildInfo>(GetOperation, core::Path("info", info));
    }
    Model::BuildInfo Save2(const OptionalBuildInfo& buildInfo) override { return Save2WithHttpInfo(buildInfo).Data(); }
    BuildInfoResponse Save2WithHttpInfo(const OptionalBuildInfo& buildInfo) override {
        return Invoke<Model::BuildInfo>(Save2Operation, core::Body("buildInfo", buildInfo));
    }
    // No caller: the path carries the record's multi-line text form.
    Model::BuildInfo Update(const OptionalBuildInfo& info, const OptionalBuildInfo& buildInfo) override {
        return UpdateWithHttpInfo(info, buildInfo).Data();
    }
    BuildInfoResponse UpdateWithHttpInfo(const OptionalBuildInfo& info, const OptionalBuildInfo& buildInfo) override {
        return Invoke<Model::BuildInfo>(UpdateOperation, core::Path("info", info), core::Body("buildInfo", buildInfo));
    }

    base::Task<Model::BuildInfo> GetAsync(const OptionalBuildInfo& info, base::CancellationToken cancellationToken = {}) override {
        return DataOf(GetWithHttpInfoAsync(info, std::move(cancellationToken)));
    }
    base::Task<BuildInfoResponse> GetWithHttpInfoAsync(const OptionalBuildInfo& info, base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::BuildInfo>(GetOperation, std::move(cancellationToken), core::Path("info", info));
    }
    base::Task<Model::BuildInfo> Save2Async(const OptionalBuildInfo& buildInfo, base::CancellationToken cancellationToken = {}) override {
        return DataOf(Save2WithHttpInfoAsync(buildInfo, std::move(cancellationToken)));
    }
    base::Task<BuildInfoResponse> Save2WithHttpInfoAsync(const OptionalBuildInfo& buildInfo,
                                                         base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::BuildInfo>(Save2Operation, std::move(cancellationToken), core::Body("buildInfo", buildInfo));
    }
    base::Task<Model::BuildInfo> UpdateAsync(const OptionalBuildInfo& info, const OptionalBuildInfo& buildInfo,
                                             base::CancellationToken cancellationToken = {}) override {
        return DataOf(UpdateWithHttpInfoAsync(info, buildInfo, std::move(cancellationToken)));
    }
    base::Task<BuildInfoResponse> UpdateWithHttpInfoAsync(const OptionalBuildInfo& info, const OptionalBuildInfo& buildInfo,
                                                          base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::BuildInfo>(UpdateOperation, std::move(cancellationToken), core::Path("info", info),
                                             core::Body("buildInfo", buildInfo));
    }
};

}  // namespace rest::BConfigApi::Api
