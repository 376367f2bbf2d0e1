#pragma once
// A user as the cross-promotion service knows it (this library's own user model).
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>  // the game data holds any JSON values

#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/core/SharedEnums.h"
#include "rest/services/BCrossPromotionApi/Model/Profile.h"

namespace rest::BCrossPromotionApi::Model {

struct User : core::Model<User> {
    using RegionEnum = core::RegionEnum<User>;
    using PlatformEnum = core::PlatformEnum<User>;
    using GameDataMap = std::map<std::string, nlohmann::json>;

    RegionEnum Region = RegionEnum::AE;
    std::optional<PlatformEnum> Platform;
    base::Guid Id;
    std::optional<std::string> Username;
    std::optional<std::string> DeviceId;
    std::optional<std::string> VendorAdId;
    std::optional<std::string> Game;
    std::optional<BCrossPromotionApi::Model::Profile> Profile;
    std::optional<GameDataMap> GameData;
    std::int32_t Shard = 0;

    explicit User(base::Guid id = {}, std::optional<std::string> username = std::nullopt, std::optional<std::string> deviceId = std::nullopt,
                  std::optional<std::string> vendorAdId = std::nullopt, RegionEnum region = RegionEnum::AE,
                  std::optional<PlatformEnum> platform = std::nullopt, std::optional<std::string> game = std::nullopt,
                  std::optional<BCrossPromotionApi::Model::Profile> profile = std::nullopt, std::optional<GameDataMap> gameData = std::nullopt,
                  std::int32_t shard = 0)
        : Region(region), Platform(platform), Id(id), Username(std::move(username)), DeviceId(std::move(deviceId)),
          VendorAdId(std::move(vendorAdId)), Game(std::move(game)), Profile(std::move(profile)), GameData(std::move(gameData)),
          Shard(shard) {
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = User;
        return DescribeJson("User", DataMember(&M::Id, "id", Required), DataMember(&M::Username, "username", Required),
                            DataMember(&M::DeviceId, "deviceId", Required), DataMember(&M::VendorAdId, "vendorAdId", Required),
                            DataMember(&M::Region, "region", Required), DataMember(&M::Platform, "platform"),
                            DataMember(&M::Game, "game", Required), DataMember(&M::Profile, "profile", Required),
                            DataMember(&M::GameData, "gameData", Required), DataMember(&M::Shard, "shard", Required))
            .EnumerationsFirst()
            .ReadThroughConstructor();
    }

private:
    friend core::ModelAccess;
    explicit User(core::ReadingConstructor) {}
};

}  // namespace rest::BCrossPromotionApi::Model
