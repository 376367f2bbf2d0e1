#pragma once
// An event that an outside platform reports about a user of a game.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>  // the data holds any JSON values

#include "base/Guid.h"
#include "rest/core/Model.h"

namespace rest::BExternalEventApi::Model {

using EventData = std::map<std::string, nlohmann::json>;

struct ExternalEventRequest : core::Model<ExternalEventRequest> {
    base::Guid GameId;
    base::Guid UserId;
    std::optional<std::string> MobilePlatform;  // free text
    std::optional<EventData> Data;

    explicit ExternalEventRequest(base::Guid gameId = {}, base::Guid userId = {}, std::optional<std::string> mobilePlatform = std::nullopt,
                                  std::optional<EventData> data = std::nullopt)
        : GameId(gameId), UserId(userId), MobilePlatform(std::move(mobilePlatform)), Data(std::move(data)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = ExternalEventRequest;
        return DescribeJson("ExternalEventRequest", DataMember(&M::GameId, "gameId", Required), DataMember(&M::UserId, "userId", Required),
                            DataMember(&M::MobilePlatform, "mobilePlatform", Required), DataMember(&M::Data, "data", Required));
    }

private:
    friend core::ModelAccess;
    explicit ExternalEventRequest(core::ReadingConstructor) {}
};

}  // namespace rest::BExternalEventApi::Model
