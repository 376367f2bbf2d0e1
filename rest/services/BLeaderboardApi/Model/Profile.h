/*
 * Carries a player's id, display name and avatar, with the description that reads and writes them
 * as JSON. Reading goes through the public constructor, so the order of the described members and
 * of its parameters must change together. The two texts are optional in type but marked Required,
 * which leaves it to RequireProperties to deal with an empty one.
 */
#pragma once
// The public face of a player in a ranking line.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "base/Guid.h"
#include "rest/core/Model.h"

namespace rest::BLeaderboardApi::Model {

struct Profile : core::Model<Profile> {
    base::Guid UserId;
    std::optional<std::string> DisplayName;
    std::optional<std::string> AvatarIconUrl;
    std::int32_t AvatarIconIndex = 0;

    explicit Profile(base::Guid userId = {}, std::optional<std::string> displayName = std::nullopt,
                     std::optional<std::string> avatarIconUrl = std::nullopt, std::int32_t avatarIconIndex = 0)
        : UserId(userId),
          DisplayName(std::move(displayName)),
          AvatarIconUrl(std::move(avatarIconUrl)),
          AvatarIconIndex(avatarIconIndex) {
        RequireProperties();
    }

    // Read through the full constructor, so its checks run on answers too.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = Profile;
        return DescribeJson("Profile", DataMember(&M::UserId, "userId", Required),
                            DataMember(&M::DisplayName, "displayName", Required),
                            DataMember(&M::AvatarIconUrl, "avatarIconUrl", Required),
                            DataMember(&M::AvatarIconIndex, "avatarIconIndex", Required))
            .ReadThroughConstructor();
    }

private:
    friend core::ModelAccess;
    // Selected by its tag type, this constructor leaves the member defaults in place and skips
    // RequireProperties. It is private, so outside code reaches it through ModelAccess.
    explicit Profile(core::ReadingConstructor) {}
};

}  // namespace rest::BLeaderboardApi::Model
