#pragma once
// A message room and its members.
#include <optional>
#include <string>
#include <vector>

#include "base/Guid.h"
#include "rest/services/BGameApi/Library.h"
#include "rest/services/BGameApi/Model/RoomDto.h"
#include "rest/services/BGameApi/Model/RoomMemberDto.h"

namespace rest::BGameApi::Api {

class IRoomRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual std::optional<std::vector<Model::RoomMemberDto>> GetMembers(const base::Guid& roomId) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::RoomMemberDto>>> GetMembersWithHttpInfo(
        const base::Guid& roomId) = 0;
    virtual std::optional<Model::RoomDto> GetRoom(const base::Guid& roomId) = 0;
    virtual Client::ApiResponse<std::optional<Model::RoomDto>> GetRoomWithHttpInfo(const base::Guid& roomId) = 0;
};

class IRoomRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<std::optional<std::vector<Model::RoomMemberDto>>> GetMembersAsync(
        const base::Guid& roomId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::RoomMemberDto>>>> GetMembersWithHttpInfoAsync(
        const base::Guid& roomId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<Model::RoomDto>> GetRoomAsync(const base::Guid& roomId,
                                                                   base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::RoomDto>>> GetRoomWithHttpInfoAsync(
        const base::Guid& roomId, base::CancellationToken cancellationToken = {}) = 0;
};

class IRoomRestControllerApi : public IRoomRestControllerApiSync, public IRoomRestControllerApiAsync {};

class RoomRestControllerApi : public Client::ApiEndpoint, public IRoomRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation GetMembersOperation{
        "RoomRestControllerApi", "GetMembers", core::HttpVerb::Get, "/v1/rooms/{roomId}/members",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation GetRoomOperation{
        "RoomRestControllerApi", "GetRoom", core::HttpVerb::Get, "/v1/rooms/{roomId}/room",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // clang-format on

    std::optional<std::vector<Model::RoomMemberDto>> GetMembers(const base::Guid& roomId) override;
    Client::ApiResponse<std::optional<std::vector<Model::RoomMemberDto>>> GetMembersWithHttpInfo(
        const base::Guid& roomId) override;
    base::Task<std::optional<std::vector<Model::RoomMemberDto>>> GetMembersAsync(
        const base::Guid& roomId, base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::RoomMemberDto>>>> GetMembersWithHttpInfoAsync(
        const base::Guid& roomId, base::CancellationToken cancellationToken = {}) override;
    std::optional<Model::RoomDto> GetRoom(const base::Guid& roomId) override;
    Client::ApiResponse<std::optional<Model::RoomDto>> GetRoomWithHttpInfo(const base::Guid& roomId) override;
    base::Task<std::optional<Model::RoomDto>> GetRoomAsync(const base::Guid& roomId,
                                                           base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::RoomDto>>> GetRoomWithHttpInfoAsync(
        const base::Guid& roomId, base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BGameApi::Api
