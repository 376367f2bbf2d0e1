#pragma once
// An outside platform's event as the service stored it.
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "rest/services/BExternalEventApi/Model/ExternalEventRequest.h"

namespace rest::BExternalEventApi::Model {

struct ExternalEventResponse : core::Model<ExternalEventResponse> {
    base::Guid Id;
    base::DateTime CreatedAt;
    base::Guid GameId;
    base::Guid UserId;
    std::optional<std::string> Platform;
    std::optional<std::string> ExternalPlatformName;
    std::optional<EventData> Data;

    explicit ExternalEventResponse(base::Guid id = {}, base::DateTime createdAt = {}, base::Guid gameId = {}, base::Guid userId = {},
                                   std::optional<std::string> platform = std::nullopt,
                                   std::optional<std::string> externalPlatformName = std::nullopt,
                                   std::optional<EventData> data = std::nullopt)
        : Id(id), CreatedAt(createdAt), GameId(gameId), UserId(userId), Platform(std::move(platform)),
          ExternalPlatformName(std::move(externalPlatformName)), Data(std::move(data)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = ExternalEventResponse;
        return DescribeJson("ExternalEventResponse", DataMember(&M::Id, "id", Required), DataMember(&M::CreatedAt, "createdAt", Required),
                            DataMember(&M::GameId, "gameId", Required), DataMember(&M::UserId, "userId", Required),
                            DataMember(&M::Platform, "platform", Required),
                            DataMember(&M::ExternalPlatformName, "externalPlatformName", Required), DataMember(&M::Data, "data", Required));
    }

private:
    friend core::ModelAccess;
    explicit ExternalEventResponse(core::ReadingConstructor) {}
};

}  // namespace rest::BExternalEventApi::Model
