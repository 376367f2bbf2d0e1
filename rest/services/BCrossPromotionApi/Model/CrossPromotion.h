#pragma once
// A cross-promotion record: the game that promotes, the game promoted, the user, and where the
// promotion stands.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/services/BCrossPromotionApi/Model/Game.h"
#include "rest/services/BCrossPromotionApi/Model/User.h"

namespace rest::BCrossPromotionApi::Model {

// The status of a promotion; each model that carries it has its own type, with equal constants.
template <class Owner>
struct PromotionStatusEnumOf {
    enum class Type : std::int32_t { PENDING = 0, LAUNCHED = 1, REWARDED = 2, DEFAULT = 3 };
    static constexpr std::array<core::EnumMember<Type>, 4> Members{{
        {Type::PENDING, "PENDING"},
        {Type::LAUNCHED, "LAUNCHED"},
        {Type::REWARDED, "REWARDED"},
        {Type::DEFAULT, "DEFAULT"},
    }};
    friend constexpr std::span<const core::EnumMember<Type>> EnumMembersOf(Type) { return Members; }
};

struct CrossPromotion : core::Model<CrossPromotion> {
    using StatusEnum = typename PromotionStatusEnumOf<CrossPromotion>::Type;
    enum class TypeEnum : std::int32_t { TYPE1 = 0, TYPE2 = 1 };

    StatusEnum Status = StatusEnum::PENDING;
    TypeEnum Type = TypeEnum::TYPE1;
    base::Guid Id;
    std::optional<BCrossPromotionApi::Model::Game> Source;
    std::optional<BCrossPromotionApi::Model::Game> Game;
    std::optional<BCrossPromotionApi::Model::User> User;

    explicit CrossPromotion(base::Guid id = {}, std::optional<BCrossPromotionApi::Model::Game> source = std::nullopt, std::optional<BCrossPromotionApi::Model::Game> game = std::nullopt,
                            std::optional<BCrossPromotionApi::Model::User> user = std::nullopt, StatusEnum status = StatusEnum::PENDING,
                            TypeEnum type = TypeEnum::TYPE1)
        : Status(status), Type(type), Id(id), Source(std::move(source)), Game(std::move(game)), User(std::move(user)) {
        RequireProperties();
    }

    static constexpr std::array<core::EnumMember<TypeEnum>, 2> TypeMembers{{
        {TypeEnum::TYPE1, "TYPE1", "TYPE_1"},
        {TypeEnum::TYPE2, "TYPE2", "TYPE_2"},
    }};
    friend constexpr std::span<const core::EnumMember<TypeEnum>> EnumMembersOf(TypeEnum) { return TypeMembers; }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = CrossPromotion;
        return DescribeJson("CrossPromotion", DataMember(&M::Id, "id", Required), DataMember(&M::Source, "source", Required),
                            DataMember(&M::Game, "game", Required), DataMember(&M::User, "user", Required),
                            DataMember(&M::Status, "status", Required), DataMember(&M::Type, "type", Required))
            .EnumerationsFirst()
            .ReadThroughConstructor();
    }

private:
    friend core::ModelAccess;
    explicit CrossPromotion(core::ReadingConstructor) {}
};

}  // namespace rest::BCrossPromotionApi::Model
