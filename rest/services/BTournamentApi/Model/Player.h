#pragma once
// A user's participation in a tournament, with the score and the match.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/services/BTournamentApi/Model/Match.h"
#include "rest/services/BTournamentApi/Model/User.h"

namespace rest::BTournamentApi::Model {

struct Player : core::Model<Player> {
    enum class StatusEnum : std::int32_t { ACTIVE = 0, LEFT = 1 };
    static constexpr std::array<core::EnumMember<StatusEnum>, 2> StatusMembers{
        {{StatusEnum::ACTIVE, "ACTIVE"}, {StatusEnum::LEFT, "LEFT"}}};
    friend constexpr std::span<const core::EnumMember<StatusEnum>> EnumMembersOf(StatusEnum) { return StatusMembers; }

    StatusEnum Status = StatusEnum::ACTIVE;
    base::Guid Id;
    std::int64_t Score = 0;
    std::optional<BTournamentApi::Model::User> User;
    std::optional<BTournamentApi::Model::Match> Match;

    explicit Player(base::Guid id = {}, std::int64_t score = 0, std::optional<BTournamentApi::Model::User> user = std::nullopt,
                    std::optional<BTournamentApi::Model::Match> match = std::nullopt, StatusEnum status = StatusEnum::ACTIVE)
        : Status(status), Id(id), Score(score), User(std::move(user)), Match(std::move(match)) {
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = Player;
        return DescribeJson("Player", DataMember(&M::Id, "id", Required), DataMember(&M::Score, "score", Required),
                            DataMember(&M::User, "user", Required), DataMember(&M::Match, "match", Required),
                            DataMember(&M::Status, "status", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit Player(core::ReadingConstructor) {}
};

}  // namespace rest::BTournamentApi::Model
