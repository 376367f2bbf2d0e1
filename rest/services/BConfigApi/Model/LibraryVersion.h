#pragma once
// The version rule of one client library for one game and platform.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/services/BConfigApi/Model/ConfigPlatformEnum.h"

namespace rest::BConfigApi::Model {

struct LibraryVersion : core::Model<LibraryVersion> {
    using PlatformEnum = ConfigPlatformEnum<LibraryVersion>;
    enum class SdkGroupEnum : std::int32_t { COMMON = 0, APPLOVINMAX = 1, ADMOB = 2 };
    using Versions = std::vector<std::string>;

    PlatformEnum Platform = PlatformEnum::IOS;
    SdkGroupEnum SdkGroup = SdkGroupEnum::COMMON;
    base::Guid Id;  // left out of the JSON while all zero
    std::optional<std::string> Name;
    std::optional<std::string> MinVersion;
    std::optional<std::string> MaxVersion;
    bool Active = false;
    std::optional<Versions> ExcludedVersions;
    std::optional<Versions> Recommended;
    std::optional<Versions> Exact;

    explicit LibraryVersion(base::Guid id = {}, PlatformEnum platform = PlatformEnum::IOS, std::optional<std::string> name = std::nullopt,
                            std::optional<std::string> minVersion = std::nullopt, std::optional<std::string> maxVersion = std::nullopt,
                            bool active = false, SdkGroupEnum sdkGroup = SdkGroupEnum::COMMON,
                            std::optional<Versions> excludedVersions = std::nullopt, std::optional<Versions> recommended = std::nullopt,
                            std::optional<Versions> exact = std::nullopt)
        : Platform(platform), SdkGroup(sdkGroup), Id(id), Name(std::move(name)), MinVersion(std::move(minVersion)),
          MaxVersion(std::move(maxVersion)), Active(active), ExcludedVersions(std::move(excludedVersions)),
          Recommended(std::move(recommended)), Exact(std::move(exact)) {
        RequireProperties();
    }

    static constexpr std::array<core::EnumMember<SdkGroupEnum>, 3> SdkGroupMembers{{
        {SdkGroupEnum::COMMON, "COMMON"},
        {SdkGroupEnum::APPLOVINMAX, "APPLOVINMAX", "APPLOVIN_MAX"},
        {SdkGroupEnum::ADMOB, "ADMOB"},
    }};
    friend constexpr std::span<const core::EnumMember<SdkGroupEnum>> EnumMembersOf(SdkGroupEnum) { return SdkGroupMembers; }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = LibraryVersion;
        return DescribeJson("LibraryVersion", DataMember(&M::Id, "id"), DataMember(&M::Platform, "platform", Required),
                            DataMember(&M::Name, "name", Required), DataMember(&M::MinVersion, "minVersion", Required),
                            DataMember(&M::MaxVersion, "maxVersion", Required), DataMember(&M::Active, "active", Required),
                            DataMember(&M::SdkGroup, "sdkGroup", Required), DataMember(&M::ExcludedVersions, "excludedVersions", Required),
                            DataMember(&M::Recommended, "recommended", Required), DataMember(&M::Exact, "exact", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit LibraryVersion(core::ReadingConstructor) {}
};

}  // namespace rest::BConfigApi::Model
