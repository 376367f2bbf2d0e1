/*
 * Joins a rank and a score value to the profile of the player who holds them. The nested profile
 * has its own JSON description and its own constructor check. Reading a line then runs the line's
 * constructor, which takes the finished profile as its last argument.
 */
#pragma once
// One line of a ranking.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "rest/core/Model.h"
#include "rest/services/BLeaderboardApi/Model/Profile.h"

namespace rest::BLeaderboardApi::Model {

struct Ranking : core::Model<Ranking> {
    std::int32_t Rank = 0;
    std::int64_t Value = 0;
    // The type is written with its namespace because the member has the same name; inside this
    // struct, a plain Profile means the member.
    std::optional<BLeaderboardApi::Model::Profile> Profile;

    explicit Ranking(std::int32_t rank = 0, std::int64_t value = 0,
                     std::optional<BLeaderboardApi::Model::Profile> profile = std::nullopt)
        : Rank(rank), Value(value), Profile(std::move(profile)) {
        RequireProperties();
    }

    // Read through the full constructor, so its checks run on answers too.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = Ranking;
        return DescribeJson("Ranking", DataMember(&M::Rank, "rank", Required), DataMember(&M::Value, "value", Required),
                            DataMember(&M::Profile, "profile", Required))
            .ReadThroughConstructor();
    }

private:
    friend core::ModelAccess;
    explicit Ranking(core::ReadingConstructor) {}
};

}  // namespace rest::BLeaderboardApi::Model
