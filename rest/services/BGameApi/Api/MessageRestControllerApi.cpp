#include "rest/services/BGameApi/Api/MessageRestControllerApi.h"

namespace rest::BGameApi::Api {

std::optional<std::vector<Model::MessageDto>> MessageRestControllerApi::GetMessages(const base::Guid& roomId) {
    return GetMessagesWithHttpInfo(roomId).Data();
}
Client::ApiResponse<std::optional<std::vector<Model::MessageDto>>> MessageRestControllerApi::GetMessagesWithHttpInfo(
    const base::Guid& roomId) {
    return Invoke<std::optional<std::vector<Model::MessageDto>>>(GetMessagesOperation, core::Path("roomId", roomId));
}
base::Task<std::optional<std::vector<Model::MessageDto>>> MessageRestControllerApi::GetMessagesAsync(
    const base::Guid& roomId, base::CancellationToken cancellationToken) {
    return DataOf(GetMessagesWithHttpInfoAsync(roomId, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::MessageDto>>>>
MessageRestControllerApi::GetMessagesWithHttpInfoAsync(const base::Guid& roomId, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<Model::MessageDto>>>(GetMessagesOperation, std::move(cancellationToken),
                                                                      core::Path("roomId", roomId));
}

std::optional<Model::Message> MessageRestControllerApi::SendMessage(
    const base::Guid& roomId, const std::optional<Model::SendMessageRequest>& sendMessageRequest) {
    return SendMessageWithHttpInfo(roomId, sendMessageRequest).Data();
}
Client::ApiResponse<std::optional<Model::Message>> MessageRestControllerApi::SendMessageWithHttpInfo(
    const base::Guid& roomId, const std::optional<Model::SendMessageRequest>& sendMessageRequest) {
    return Invoke<std::optional<Model::Message>>(SendMessageOperation, core::Path("roomId", roomId),
                                                 core::Body("sendMessageRequest", sendMessageRequest));
}
base::Task<std::optional<Model::Message>> MessageRestControllerApi::SendMessageAsync(
    const base::Guid& roomId, const std::optional<Model::SendMessageRequest>& sendMessageRequest,
    base::CancellationToken cancellationToken) {
    return DataOf(SendMessageWithHttpInfoAsync(roomId, sendMessageRequest, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::Message>>> MessageRestControllerApi::SendMessageWithHttpInfoAsync(
    const base::Guid& roomId, const std::optional<Model::SendMessageRequest>& sendMessageRequest,
    base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::Message>>(SendMessageOperation, std::move(cancellationToken),
                                                      core::Path("roomId", roomId),
                                                      core::Body("sendMessageRequest", sendMessageRequest));
}

}  // namespace rest::BGameApi::Api
