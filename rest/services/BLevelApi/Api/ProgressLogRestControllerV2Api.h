/*
 * Posts a progress record as a JSON body and gives back the service's answer as a string. Blocking
 * and async callers have separate interfaces, which one endpoint class implements. Control runs
 * from the plain method to its WithHttpInfo partner and from there to Invoke or InvokeAsync, both
 * with the same operation. The plain methods keep just the data of the response, so a caller who
 * needs the rest of it takes the WithHttpInfo form.
 */
#pragma once
// The level-progress service: one progress record per level won.
#include <optional>
#include <string>

#include "rest/services/BLevelApi/Library.h"
#include "rest/services/BLevelApi/Model/ProgressLogRequest.h"

namespace rest::BLevelApi::Api {

// Inherits IApiAccessor virtually, as the async interface does, so that the combined interface
// holds one accessor and not two.
class IProgressLogRestControllerV2ApiSync : public virtual Client::IApiAccessor {
public:
    virtual std::string SubmitProgress(const std::optional<Model::ProgressLogRequest>& progressLogRequest) = 0;
    virtual Client::ApiResponse<std::string> SubmitProgressWithHttpInfo(
        const std::optional<Model::ProgressLogRequest>& progressLogRequest) = 0;
};

class IProgressLogRestControllerV2ApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<std::string> SubmitProgressAsync(const std::optional<Model::ProgressLogRequest>& progressLogRequest,
                                                        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::string>> SubmitProgressWithHttpInfoAsync(
        const std::optional<Model::ProgressLogRequest>& progressLogRequest, base::CancellationToken cancellationToken = {}) = 0;
};

class IProgressLogRestControllerV2Api : public IProgressLogRestControllerV2ApiSync, public IProgressLogRestControllerV2ApiAsync {};

class ProgressLogRestControllerV2Api : public Client::ApiEndpoint, public IProgressLogRestControllerV2Api {
public:
    using ApiEndpoint::ApiEndpoint;
    // The other overrides are defined inside the class and are therefore inline. Moving this
    // definition into the header as well would leave the class without a key function.
    ~ProgressLogRestControllerV2Api() override;  // in ProgressLogRestControllerV2Api.cpp, which makes the methods below once

    static constexpr core::Operation SubmitProgressOperation{
        "ProgressLogRestControllerV2Api", "SubmitProgress", core::HttpVerb::Post, "/v2/progress",
        core::MediaTypes::Json,           core::MediaTypes::Json, core::Security::GameIdAndBearer};

    std::string SubmitProgress(const std::optional<Model::ProgressLogRequest>& progressLogRequest) override {
        // The response is a temporary that ends with this statement, so the string is returned by
        // value and not as a reference into it.
        return SubmitProgressWithHttpInfo(progressLogRequest).Data();
    }
    Client::ApiResponse<std::string> SubmitProgressWithHttpInfo(const std::optional<Model::ProgressLogRequest>& progressLogRequest) override {
        return Invoke<std::string>(SubmitProgressOperation, core::Body("progressLogRequest", progressLogRequest));
    }
    base::Task<std::string> SubmitProgressAsync(const std::optional<Model::ProgressLogRequest>& progressLogRequest,
                                                base::CancellationToken cancellationToken = {}) override {
        return DataOf(SubmitProgressWithHttpInfoAsync(progressLogRequest, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<std::string>> SubmitProgressWithHttpInfoAsync(
        const std::optional<Model::ProgressLogRequest>& progressLogRequest, base::CancellationToken cancellationToken = {}) override {
        // This is a plain function and not a coroutine: core::Body is called with the record
        // before the task is returned, not when the task is awaited.
        return InvokeAsync<std::string>(SubmitProgressOperation, std::move(cancellationToken),
                                        core::Body("progressLogRequest", progressLogRequest));
    }
};

}  // namespace rest::BLevelApi::Api
