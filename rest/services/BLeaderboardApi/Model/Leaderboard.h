/*
 * Holds a leaderboard together with the constexpr description that maps it to and from JSON. On
 * reading, the described members become the arguments of the public constructor, whose last step
 * is RequireProperties. Records built in code and records read from an answer so pass the same
 * check.
 */
#pragma once
// One leaderboard.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/core/SharedEnums.h"

namespace rest::BLeaderboardApi::Model {

struct Leaderboard : core::Model<Leaderboard> {
    enum class TypeEnum : std::int32_t { ALLTIME = 0, MONTHLY = 1 };
    static constexpr std::array<core::EnumMember<TypeEnum>, 2> TypeMembers{
        {{TypeEnum::ALLTIME, "ALLTIME", "ALL_TIME"}, {TypeEnum::MONTHLY, "MONTHLY"}}};
    // Found by argument-dependent lookup, because the enum is nested in this struct. The argument
    // only selects the overload; its value is not used.
    friend constexpr std::span<const core::EnumMember<TypeEnum>> EnumMembersOf(TypeEnum) { return TypeMembers; }
    using RegionEnum = core::RegionEnum<Leaderboard>;

    TypeEnum Type = TypeEnum::ALLTIME;
    RegionEnum Region = RegionEnum::AE;
    base::Guid Id;
    std::optional<std::string> Name;
    std::optional<std::string> Period;

    explicit Leaderboard(base::Guid id = {}, std::optional<std::string> name = std::nullopt, TypeEnum type = TypeEnum::ALLTIME,
                         RegionEnum region = RegionEnum::AE, std::optional<std::string> period = std::nullopt)
        : Type(type), Region(region), Id(id), Name(std::move(name)), Period(std::move(period)) {
        RequireProperties();
    }

    // Read through the full constructor, so its checks run on answers too.
    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = Leaderboard;
        // The order has to follow the constructor's parameters: id, name, type, region, period.
        // The written order differs, with type and region ahead of the other three.
        return DescribeJson("Leaderboard", DataMember(&M::Id, "id", Required), DataMember(&M::Name, "name", Required),
                            DataMember(&M::Type, "type", Required), DataMember(&M::Region, "region", Required),
                            DataMember(&M::Period, "period"))
            .EnumerationsFirst()
            .ReadThroughConstructor();
    }

private:
    friend core::ModelAccess;
    explicit Leaderboard(core::ReadingConstructor) {}
};

}  // namespace rest::BLeaderboardApi::Model
