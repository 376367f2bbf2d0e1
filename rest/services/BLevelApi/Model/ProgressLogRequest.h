/*
 * Holds one progress record and the description that turns it into JSON. The public constructor
 * stores its arguments and then runs RequireProperties, so a record is checked when it is built,
 * before it reaches an endpoint. The members are declared with the enumerations first, while the
 * constructor and the JSON description begin with the level. Setting a member afterwards does not
 * run the check again.
 */
#pragma once
// The progress record the game posts for every level won.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "rest/core/Model.h"
#include "rest/core/SharedEnums.h"

namespace rest::BLevelApi::Model {

struct ProgressLogRequest : core::Model<ProgressLogRequest> {
    enum class LevelTypeEnum : std::int32_t { TYPE1 = 0, TYPE2 = 1, TYPE3 = 2, TYPE4 = 3, TYPE5 = 4 };
    using PlatformEnum = core::PlatformEnum<ProgressLogRequest>;

    LevelTypeEnum LevelType = LevelTypeEnum::TYPE1;
    // The one member whose description lacks the Required mark, so a record may go without a
    // platform. The optional texts below are marked Required all the same.
    std::optional<PlatformEnum> Platform;
    std::int32_t Level = 0;
    std::optional<std::string> Network;
    std::optional<std::string> Campaign;
    std::optional<std::string> Channel;
    std::optional<std::string> DeviceId;
    std::optional<std::string> VendorAdId;
    std::optional<std::string> AppVersion;

    // With a default for every parameter this is also the default constructor, and
    // RequireProperties runs then too, with the six texts still empty. Those six share one type,
    // so a swap of, say, network and campaign compiles unnoticed.
    explicit ProgressLogRequest(std::int32_t level = 0, LevelTypeEnum levelType = LevelTypeEnum::TYPE1,
                                std::optional<PlatformEnum> platform = std::nullopt, std::optional<std::string> network = std::nullopt,
                                std::optional<std::string> campaign = std::nullopt, std::optional<std::string> channel = std::nullopt,
                                std::optional<std::string> deviceId = std::nullopt, std::optional<std::string> vendorAdId = std::nullopt,
                                std::optional<std::string> appVersion = std::nullopt)
        : LevelType(levelType), Platform(platform), Level(level), Network(std::move(network)), Campaign(std::move(campaign)),
          Channel(std::move(channel)), DeviceId(std::move(deviceId)), VendorAdId(std::move(vendorAdId)),
          AppVersion(std::move(appVersion)) {
        RequireProperties();
    }

    // Each value has two spellings, as TYPE2 has "TYPE2" and "TYPE_2". A new value of
    // LevelTypeEnum needs a row here, and the array size of 5 must grow with it.
    static constexpr std::array<core::EnumMember<LevelTypeEnum>, 5> LevelTypeMembers{{
        {LevelTypeEnum::TYPE1, "TYPE1", "TYPE_1"},
        {LevelTypeEnum::TYPE2, "TYPE2", "TYPE_2"},
        {LevelTypeEnum::TYPE3, "TYPE3", "TYPE_3"},
        {LevelTypeEnum::TYPE4, "TYPE4", "TYPE_4"},
        {LevelTypeEnum::TYPE5, "TYPE5", "TYPE_5"},
    }};
    friend constexpr std::span<const core::EnumMember<LevelTypeEnum>> EnumMembersOf(LevelTypeEnum) { return LevelTypeMembers; }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = ProgressLogRequest;
        // ReadThroughConstructor is not requested here, so the check in the public constructor
        // serves records built in code. EnumerationsFirst puts levelType and platform ahead of
        // level in the output, although level is described first.
        return DescribeJson("ProgressLogRequest", DataMember(&M::Level, "level", Required),
                            DataMember(&M::LevelType, "levelType", Required), DataMember(&M::Platform, "platform"),
                            DataMember(&M::Network, "network", Required), DataMember(&M::Campaign, "campaign", Required),
                            DataMember(&M::Channel, "channel", Required), DataMember(&M::DeviceId, "deviceId", Required),
                            DataMember(&M::VendorAdId, "vendorAdId", Required),
                            DataMember(&M::AppVersion, "appVersion", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    // Leaves the member defaults as they are: TYPE1, level 0 and empty optionals, without a call
    // to RequireProperties.
    explicit ProgressLogRequest(core::ReadingConstructor) {}
};

}  // namespace rest::BLevelApi::Model
