#pragma once
// A player's public face in the cross-promotion service (this library's own profile model).
#include <optional>
#include <string>

#include "rest/core/Model.h"

namespace rest::BCrossPromotionApi::Model {

struct Profile : core::Model<Profile> {
    std::optional<std::string> DisplayName;
    std::optional<std::string> AvatarIconUrl;

    explicit Profile(std::optional<std::string> displayName = std::nullopt, std::optional<std::string> avatarIconUrl = std::nullopt)
        : DisplayName(std::move(displayName)), AvatarIconUrl(std::move(avatarIconUrl)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = Profile;
        return DescribeJson("Profile", DataMember(&M::DisplayName, "displayName", Required),
                            DataMember(&M::AvatarIconUrl, "avatarIconUrl", Required))
            .ReadThroughConstructor();
    }

private:
    friend core::ModelAccess;
    explicit Profile(core::ReadingConstructor) {}
};

}  // namespace rest::BCrossPromotionApi::Model
