#pragma once
// A chat room's messages: reading them, sending one.
#include <optional>
#include <string>
#include <vector>

#include "base/Guid.h"
#include "rest/services/BGameApi/Library.h"
#include "rest/services/BGameApi/Model/Message.h"
#include "rest/services/BGameApi/Model/MessageDto.h"
#include "rest/services/BGameApi/Model/SendMessageRequest.h"

namespace rest::BGameApi::Api {

class IMessageRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual std::optional<std::vector<Model::MessageDto>> GetMessages(const base::Guid& roomId) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::MessageDto>>> GetMessagesWithHttpInfo(
        const base::Guid& roomId) = 0;
    virtual std::optional<Model::Message> SendMessage(const base::Guid& roomId,
                                                      const std::optional<Model::SendMessageRequest>& sendMessageRequest) = 0;
    virtual Client::ApiResponse<std::optional<Model::Message>> SendMessageWithHttpInfo(
        const base::Guid& roomId, const std::optional<Model::SendMessageRequest>& sendMessageRequest) = 0;
};

class IMessageRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<std::optional<std::vector<Model::MessageDto>>> GetMessagesAsync(
        const base::Guid& roomId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::MessageDto>>>> GetMessagesWithHttpInfoAsync(
        const base::Guid& roomId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<Model::Message>> SendMessageAsync(
        const base::Guid& roomId, const std::optional<Model::SendMessageRequest>& sendMessageRequest,
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::Message>>> SendMessageWithHttpInfoAsync(
        const base::Guid& roomId, const std::optional<Model::SendMessageRequest>& sendMessageRequest,
        base::CancellationToken cancellationToken = {}) = 0;
};

class IMessageRestControllerApi : public IMessageRestControllerApiSync, public IMessageRestControllerApiAsync {};

class MessageRestControllerApi : public Client::ApiEndpoint, public IMessageRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation GetMessagesOperation{
        "MessageRestControllerApi", "GetMessages", core::HttpVerb::Get, "/v1/messages/{roomId}/get-messages",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation SendMessageOperation{
        "MessageRestControllerApi", "SendMessage", core::HttpVerb::Post, "/v1/messages/{roomId}/send",
        core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // clang-format on

    std::optional<std::vector<Model::MessageDto>> GetMessages(const base::Guid& roomId) override;
    Client::ApiResponse<std::optional<std::vector<Model::MessageDto>>> GetMessagesWithHttpInfo(const base::Guid& roomId) override;
    base::Task<std::optional<std::vector<Model::MessageDto>>> GetMessagesAsync(
        const base::Guid& roomId, base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::MessageDto>>>> GetMessagesWithHttpInfoAsync(
        const base::Guid& roomId, base::CancellationToken cancellationToken = {}) override;
    std::optional<Model::Message> SendMessage(const base::Guid& roomId,
                                              const std::optional<Model::SendMessageRequest>& sendMessageRequest) override;
    Client::ApiResponse<std::optional<Model::Message>> SendMessageWithHttpInfo(
        const base::Guid& roomId, const std::optional<Model::SendMessageRequest>& sendMessageRequest) override;
    base::Task<std::optional<Model::Message>> SendMessageAsync(const base::Guid& roomId,
                                                               const std::optional<Model::SendMessageRequest>& sendMessageRequest,
                                                               base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::Message>>> SendMessageWithHttpInfoAsync(
        const base::Guid& roomId, const std::optional<Model::SendMessageRequest>& sendMessageRequest,
        base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BGameApi::Api
