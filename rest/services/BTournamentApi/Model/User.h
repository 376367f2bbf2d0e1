#pragma once
// The account behind a player or a rank.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>  // the free-form map's values

#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/core/SharedEnums.h"
#include "rest/services/BTournamentApi/Model/Profile.h"

namespace rest::BTournamentApi::Model {

struct User : core::Model<User> {
    using PlatformEnum = core::PlatformEnum<User>;
    using RegionEnum = core::RegionEnum<User>;

    std::optional<PlatformEnum> Platform;
    RegionEnum Region = RegionEnum::AE;
    base::Guid Id;
    std::optional<std::string> Username;
    std::optional<std::string> DeviceId;
    std::optional<std::string> VendorAdId;
    std::optional<std::string> Game;
    std::optional<BTournamentApi::Model::Profile> Profile;
    std::optional<std::map<std::string, nlohmann::json>> GameData;

    explicit User(base::Guid id = {}, std::optional<std::string> username = std::nullopt,
                  std::optional<std::string> deviceId = std::nullopt, std::optional<std::string> vendorAdId = std::nullopt,
                  std::optional<PlatformEnum> platform = std::nullopt, RegionEnum region = RegionEnum::AE,
                  std::optional<std::string> game = std::nullopt,
                  std::optional<BTournamentApi::Model::Profile> profile = std::nullopt,
                  std::optional<std::map<std::string, nlohmann::json>> gameData = std::nullopt)
        : Platform(platform),
          Region(region),
          Id(id),
          Username(std::move(username)),
          DeviceId(std::move(deviceId)),
          VendorAdId(std::move(vendorAdId)),
          Game(std::move(game)),
          Profile(std::move(profile)),
          GameData(std::move(gameData)) {
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = User;
        return DescribeJson("User", DataMember(&M::Id, "id", Required), DataMember(&M::Username, "username", Required),
                            DataMember(&M::DeviceId, "deviceId", Required), DataMember(&M::VendorAdId, "vendorAdId", Required),
                            DataMember(&M::Platform, "platform"), DataMember(&M::Region, "region", Required),
                            DataMember(&M::Game, "game", Required), DataMember(&M::Profile, "profile", Required),
                            DataMember(&M::GameData, "gameData", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit User(core::ReadingConstructor) {}
};

}  // namespace rest::BTournamentApi::Model
