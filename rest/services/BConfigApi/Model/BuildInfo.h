#pragma once
// A build record of a game: version name and code per platform, whether it is published, and
// free-form data. Its text form is also what the build-info operations put into their path.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>  // the data holds any JSON values

#include "rest/core/Model.h"
#include "rest/services/BConfigApi/Model/ConfigPlatformEnum.h"

namespace rest::BConfigApi::Model {

using FreeFormData = std::map<std::string, nlohmann::json>;

struct BuildInfo : core::Model<BuildInfo> {
    using PlatformEnum = ConfigPlatformEnum<BuildInfo>;

    PlatformEnum Platform = PlatformEnum::IOS;
    std::optional<std::string> VersionName;
    std::int32_t VersionCode = 0;
    bool Published = false;
    std::optional<FreeFormData> Data;

    explicit BuildInfo(std::optional<std::string> versionName = std::nullopt, std::int32_t versionCode = 0,
                       PlatformEnum platform = PlatformEnum::IOS, bool published = false, std::optional<FreeFormData> data = std::nullopt)
        : Platform(platform), VersionName(std::move(versionName)), VersionCode(versionCode), Published(published), Data(std::move(data)) {
        RequireProperties();
    }

    // In constructor order; written with the enumeration first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = BuildInfo;
        return DescribeJson("BuildInfo", DataMember(&M::VersionName, "versionName", Required),
                            DataMember(&M::VersionCode, "versionCode", Required), DataMember(&M::Platform, "platform", Required),
                            DataMember(&M::Published, "published", Required), DataMember(&M::Data, "data", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit BuildInfo(core::ReadingConstructor) {}
};

}  // namespace rest::BConfigApi::Model
