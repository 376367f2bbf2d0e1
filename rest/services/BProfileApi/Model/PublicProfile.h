/*
 * Holds the public part of a profile and its JSON description. It adds the user's id, which the
 * player's own profile lacks, and leaves out gender, age, region and platform. Since a request can
 * return several of these, the id is what links an entry to its user.
 */
#pragma once
// What other players may see of a user's profile. Read through its full constructor, as the
// player's own profile is.
#include <cstdint>
#include <optional>
#include <string>

#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/services/BProfileApi/Model/Profile.h"

namespace rest::BProfileApi::Model {

struct PublicProfile : core::Model<PublicProfile> {
    base::Guid UserId;
    std::optional<std::string> DisplayName;
    std::optional<std::string> AvatarIconUrl;
    std::int32_t AvatarIconIndex = 0;
    // Uses the same ProfileData type as the player's own profile, which is the reason for
    // including that header.
    std::optional<ProfileData> Data;

    explicit PublicProfile(base::Guid userId = {}, std::optional<std::string> displayName = std::nullopt,
                           std::optional<std::string> avatarIconUrl = std::nullopt, std::int32_t avatarIconIndex = 0,
                           std::optional<ProfileData> data = std::nullopt)
        : UserId(userId), DisplayName(std::move(displayName)), AvatarIconUrl(std::move(avatarIconUrl)), AvatarIconIndex(avatarIconIndex),
          Data(std::move(data)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = PublicProfile;
        // Keep this order equal to the constructor's: userId, displayName, avatarIconUrl,
        // avatarIconIndex, data. Without EnumerationsFirst there is no separate order for writing.
        return DescribeJson("PublicProfile", DataMember(&M::UserId, "userId", Required), DataMember(&M::DisplayName, "displayName", Required),
                            DataMember(&M::AvatarIconUrl, "avatarIconUrl", Required),
                            DataMember(&M::AvatarIconIndex, "avatarIconIndex", Required), DataMember(&M::Data, "data", Required))
            .ReadThroughConstructor();
    }

private:
    friend core::ModelAccess;
    explicit PublicProfile(core::ReadingConstructor) {}
};

}  // namespace rest::BProfileApi::Model
