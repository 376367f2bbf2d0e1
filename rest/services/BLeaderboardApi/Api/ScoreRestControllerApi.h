/*
 * Offers the score submission in a blocking and a task-based form, with one interface for each,
 * and joins the two in a single endpoint class. The request is described once, in a constexpr
 * operation that both forms share. The plain methods give the caller no answer, while the
 * WithHttpInfo ones return the whole response with its body as untyped JSON.
 */
#pragma once
// Submits a score for a region.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>  // untyped answers and bodies

#include "base/Guid.h"
#include "rest/services/BLeaderboardApi/Library.h"

namespace rest::BLeaderboardApi::Api {

// The virtual base leaves a single IApiAccessor in a class that takes both this interface and the
// async one; without it, converting such an object to IApiAccessor would be ambiguous.
class IScoreRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual void SubmitScore(const std::optional<std::string>& region, std::int64_t value) = 0;
    virtual Client::ApiResponse<nlohmann::json> SubmitScoreWithHttpInfo(const std::optional<std::string>& region,
                                                                        std::int64_t value) = 0;
};

class IScoreRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    // The overrides repeat the default token because C++ picks default arguments by the static
    // type of the object, not by the method that ends up running.
    virtual base::Task<void> SubmitScoreAsync(const std::optional<std::string>& region, std::int64_t value,
                                              base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<nlohmann::json>> SubmitScoreWithHttpInfoAsync(
        const std::optional<std::string>& region, std::int64_t value, base::CancellationToken cancellationToken = {}) = 0;
};

class IScoreRestControllerApi : public IScoreRestControllerApiSync, public IScoreRestControllerApiAsync {};

class ScoreRestControllerApi : public Client::ApiEndpoint, public IScoreRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation SubmitScoreOperation{
        "ScoreRestControllerApi", "SubmitScore", core::HttpVerb::Post, "/v1/scores",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // clang-format on

    void SubmitScore(const std::optional<std::string>& region, std::int64_t value) override;
    Client::ApiResponse<nlohmann::json> SubmitScoreWithHttpInfo(const std::optional<std::string>& region,
                                                                std::int64_t value) override;
    base::Task<void> SubmitScoreAsync(const std::optional<std::string>& region, std::int64_t value,
                                      base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<nlohmann::json>> SubmitScoreWithHttpInfoAsync(
        const std::optional<std::string>& region, std::int64_t value, base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BLeaderboardApi::Api
