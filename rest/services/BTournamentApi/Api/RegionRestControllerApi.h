/*
 * Declares the region lookup as a blocking and an async interface and one endpoint class that
 * implements both. The request is a parameterless Get, and its operation asks for no security, so
 * it is declared without the credentials that the score and profile operations name. The answer is
 * an optional list of strings, passed on without being matched against an enumeration.
 */
#pragma once
// The region codes that the tournament service knows.
#include <optional>
#include <string>
#include <vector>

#include "base/Guid.h"
#include "rest/services/BTournamentApi/Library.h"

namespace rest::BTournamentApi::Api {

class IRegionRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    // The optional can tell a missing list from an empty one, so test it before going through the
    // codes.
    virtual std::optional<std::vector<std::string>> Regions() = 0;
    virtual Client::ApiResponse<std::optional<std::vector<std::string>>> RegionsWithHttpInfo() = 0;
};

// Shares its virtual IApiAccessor base with the blocking interface, so the endpoint has one
// accessor.
class IRegionRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<std::optional<std::vector<std::string>>> RegionsAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<std::string>>>> RegionsWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) = 0;
};

class IRegionRestControllerApi : public IRegionRestControllerApiSync, public IRegionRestControllerApiAsync {};

class RegionRestControllerApi : public Client::ApiEndpoint, public IRegionRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation RegionsOperation{
        "RegionRestControllerApi", "Regions", core::HttpVerb::Get, "/regions",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    // clang-format on

    std::optional<std::vector<std::string>> Regions() override;
    Client::ApiResponse<std::optional<std::vector<std::string>>> RegionsWithHttpInfo() override;
    base::Task<std::optional<std::vector<std::string>>> RegionsAsync(base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<std::string>>>> RegionsWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BTournamentApi::Api
