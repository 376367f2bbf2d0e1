#pragma once
// One line of a match's ranking.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "base/DateTime.h"
#include "rest/core/Model.h"
#include "rest/services/BTournamentApi/Model/User.h"

namespace rest::BTournamentApi::Model {

struct Rank : core::Model<Rank> {
    std::int32_t VarRank = 0;
    std::int64_t Score = 0;
    base::DateTime CreatedAt;
    base::DateTime UpdatedAt;
    std::optional<BTournamentApi::Model::User> User;

    explicit Rank(std::int32_t varRank = 0, std::int64_t score = 0, base::DateTime createdAt = {}, base::DateTime updatedAt = {},
                  std::optional<BTournamentApi::Model::User> user = std::nullopt)
        : VarRank(varRank), Score(score), CreatedAt(createdAt), UpdatedAt(updatedAt), User(std::move(user)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = Rank;
        return DescribeJson("Rank", DataMember(&M::VarRank, "rank", Required).Named("VarRank"),
                            DataMember(&M::Score, "score", Required), DataMember(&M::CreatedAt, "createdAt", Required),
                            DataMember(&M::UpdatedAt, "updatedAt", Required), DataMember(&M::User, "user", Required));
    }

private:
    friend core::ModelAccess;
    explicit Rank(core::ReadingConstructor) {}
};

}  // namespace rest::BTournamentApi::Model
