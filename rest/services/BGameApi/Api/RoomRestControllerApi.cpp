#include "rest/services/BGameApi/Api/RoomRestControllerApi.h"

namespace rest::BGameApi::Api {

std::optional<std::vector<Model::RoomMemberDto>> RoomRestControllerApi::GetMembers(const base::Guid& roomId) {
    return GetMembersWithHttpInfo(roomId).Data();
}
Client::ApiResponse<std::optional<std::vector<Model::RoomMemberDto>>> RoomRestControllerApi::GetMembersWithHttpInfo(
    const base::Guid& roomId) {
    return Invoke<std::optional<std::vector<Model::RoomMemberDto>>>(GetMembersOperation, core::Path("roomId", roomId));
}
base::Task<std::optional<std::vector<Model::RoomMemberDto>>> RoomRestControllerApi::GetMembersAsync(
    const base::Guid& roomId, base::CancellationToken cancellationToken) {
    return DataOf(GetMembersWithHttpInfoAsync(roomId, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::RoomMemberDto>>>>
RoomRestControllerApi::GetMembersWithHttpInfoAsync(const base::Guid& roomId, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<Model::RoomMemberDto>>>(GetMembersOperation, std::move(cancellationToken),
                                                                         core::Path("roomId", roomId));
}

std::optional<Model::RoomDto> RoomRestControllerApi::GetRoom(const base::Guid& roomId) {
    return GetRoomWithHttpInfo(roomId).Data();
}
Client::ApiResponse<std::optional<Model::RoomDto>> RoomRestControllerApi::GetRoomWithHttpInfo(const base::Guid& roomId) {
    return Invoke<std::optional<Model::RoomDto>>(GetRoomOperation, core::Path("roomId", roomId));
}
base::Task<std::optional<Model::RoomDto>> RoomRestControllerApi::GetRoomAsync(const base::Guid& roomId,
                                                                              base::CancellationToken cancellationToken) {
    return DataOf(GetRoomWithHttpInfoAsync(roomId, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::RoomDto>>> RoomRestControllerApi::GetRoomWithHttpInfoAsync(
    const base::Guid& roomId, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::RoomDto>>(GetRoomOperation, std::move(cancellationToken),
                                                      core::Path("roomId", roomId));
}

}  // namespace rest::BGameApi::Api
