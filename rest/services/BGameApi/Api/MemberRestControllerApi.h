#pragma once
// A team's member list and a member's role.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>  // untyped answers and bodies

#include "base/Guid.h"
#include "rest/services/BGameApi/Library.h"
#include "rest/services/BGameApi/Model/MemberResponse.h"

namespace rest::BGameApi::Api {

class IMemberRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual void ChangeRole(const base::Guid& memberId, const std::optional<std::string>& role) = 0;
    virtual Client::ApiResponse<nlohmann::json> ChangeRoleWithHttpInfo(const base::Guid& memberId,
                                                                       const std::optional<std::string>& role) = 0;
    virtual std::optional<std::vector<Model::MemberResponse>> GetMemberList(const base::Guid& teamId) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::MemberResponse>>> GetMemberListWithHttpInfo(
        const base::Guid& teamId) = 0;
};

class IMemberRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<void> ChangeRoleAsync(const base::Guid& memberId, const std::optional<std::string>& role,
                                             base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<nlohmann::json>> ChangeRoleWithHttpInfoAsync(
        const base::Guid& memberId, const std::optional<std::string>& role, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<std::vector<Model::MemberResponse>>> GetMemberListAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::MemberResponse>>>> GetMemberListWithHttpInfoAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) = 0;
};

class IMemberRestControllerApi : public IMemberRestControllerApiSync, public IMemberRestControllerApiAsync {};

class MemberRestControllerApi : public Client::ApiEndpoint, public IMemberRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation ChangeRoleOperation{
        "MemberRestControllerApi", "ChangeRole", core::HttpVerb::Post, "/v1/members/{memberId}/role",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    static constexpr core::Operation GetMemberListOperation{
        "MemberRestControllerApi", "GetMemberList", core::HttpVerb::Get, "/v1/members/{teamId}/list",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    // clang-format on

    void ChangeRole(const base::Guid& memberId, const std::optional<std::string>& role) override;
    Client::ApiResponse<nlohmann::json> ChangeRoleWithHttpInfo(const base::Guid& memberId,
                                                               const std::optional<std::string>& role) override;
    base::Task<void> ChangeRoleAsync(const base::Guid& memberId, const std::optional<std::string>& role,
                                     base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<nlohmann::json>> ChangeRoleWithHttpInfoAsync(
        const base::Guid& memberId, const std::optional<std::string>& role,
        base::CancellationToken cancellationToken = {}) override;
    std::optional<std::vector<Model::MemberResponse>> GetMemberList(const base::Guid& teamId) override;
    Client::ApiResponse<std::optional<std::vector<Model::MemberResponse>>> GetMemberListWithHttpInfo(
        const base::Guid& teamId) override;
    base::Task<std::optional<std::vector<Model::MemberResponse>>> GetMemberListAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::MemberResponse>>>> GetMemberListWithHttpInfoAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BGameApi::Api
