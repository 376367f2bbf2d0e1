#pragma once
// The player's own profile on the profile service. Read through its full constructor, so an
// answer without a display name, an avatar address or the data is refused.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>  // the data holds any JSON values

#include "rest/core/Model.h"
#include "rest/core/SharedEnums.h"

namespace rest::BProfileApi::Model {

// What the service keeps per key: a map of any JSON values.
using ProfileData = std::map<std::string, std::map<std::string, nlohmann::json>>;

struct Profile : core::Model<Profile> {
    enum class GenderEnum : std::int32_t { MALE = 0, FEMALE = 1, UNKNOWN = 2 };
    using RegionEnum = core::RegionEnum<Profile>;
    using PlatformEnum = core::PlatformEnum<Profile>;

    GenderEnum Gender = GenderEnum::MALE;
    RegionEnum Region = RegionEnum::AE;
    PlatformEnum Platform = PlatformEnum::IOS;
    std::optional<std::string> DisplayName;
    std::optional<std::string> AvatarIconUrl;
    std::int32_t Age = 0;
    std::int32_t AvatarIconIndex = 0;
    std::optional<ProfileData> Data;

    explicit Profile(std::optional<std::string> displayName = std::nullopt, std::optional<std::string> avatarIconUrl = std::nullopt,
                     GenderEnum gender = GenderEnum::MALE, std::int32_t age = 0, RegionEnum region = RegionEnum::AE,
                     PlatformEnum platform = PlatformEnum::IOS, std::int32_t avatarIconIndex = 0,
                     std::optional<ProfileData> data = std::nullopt)
        : Gender(gender), Region(region), Platform(platform), DisplayName(std::move(displayName)), AvatarIconUrl(std::move(avatarIconUrl)),
          Age(age), AvatarIconIndex(avatarIconIndex), Data(std::move(data)) {
        RequireProperties();
    }

    static constexpr std::array<core::EnumMember<GenderEnum>, 3> GenderMembers{{
        {GenderEnum::MALE, "MALE"},
        {GenderEnum::FEMALE, "FEMALE"},
        {GenderEnum::UNKNOWN, "UNKNOWN"},
    }};
    friend constexpr std::span<const core::EnumMember<GenderEnum>> EnumMembersOf(GenderEnum) { return GenderMembers; }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = Profile;
        return DescribeJson("Profile", DataMember(&M::DisplayName, "displayName", Required),
                            DataMember(&M::AvatarIconUrl, "avatarIconUrl", Required), DataMember(&M::Gender, "gender", Required),
                            DataMember(&M::Age, "age", Required), DataMember(&M::Region, "region", Required),
                            DataMember(&M::Platform, "platform", Required), DataMember(&M::AvatarIconIndex, "avatarIconIndex", Required),
                            DataMember(&M::Data, "data", Required))
            .EnumerationsFirst()
            .ReadThroughConstructor();
    }

private:
    friend core::ModelAccess;
    explicit Profile(core::ReadingConstructor) {}
};

}  // namespace rest::BProfileApi::Model
