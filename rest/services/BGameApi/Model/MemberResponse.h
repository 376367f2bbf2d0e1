/*
 * Describes a team member as a value object that core::Model can turn into JSON and back. Code
 * that has the values uses the public constructor, which ends with RequireProperties; reading
 * enters through the private tagged constructor instead and skips that call. JsonModel links both
 * directions to the same property names.
 */
#pragma once
// One member of a team; Id is what role changes and kicks take.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/Guid.h"
#include "rest/core/Model.h"

namespace rest::BGameApi::Model {

struct MemberResponse : core::Model<MemberResponse> {
    enum class RoleEnum : std::int32_t { LEADER = 0, COLEADER = 1, MEMBER = 2 };
    // COLEADER carries a second string because its underscored spelling differs from the
    // enumerator; the other two rows need only one.
    static constexpr std::array<core::EnumMember<RoleEnum>, 3> RoleMembers{
        {{RoleEnum::LEADER, "LEADER"}, {RoleEnum::COLEADER, "COLEADER", "CO_LEADER"}, {RoleEnum::MEMBER, "MEMBER"}}};
    friend constexpr std::span<const core::EnumMember<RoleEnum>> EnumMembersOf(RoleEnum) { return RoleMembers; }

    // LEADER is the default, so a role that was not set looks the same as a real leader.
    RoleEnum Role = RoleEnum::LEADER;
    base::Guid Id;
    base::Guid UserId;
    std::optional<std::string> UserName;
    std::int32_t UserLevel = 0;

    explicit MemberResponse(base::Guid id = {}, base::Guid userId = {}, std::optional<std::string> userName = std::nullopt,
                            RoleEnum role = RoleEnum::LEADER, std::int32_t userLevel = 0)
        : Role(role), Id(id), UserId(userId), UserName(std::move(userName)), UserLevel(userLevel) {
        // Runs in the body, once the initialiser list has set all the fields.
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = MemberResponse;
        return DescribeJson("MemberResponse", DataMember(&M::Id, "id", Required), DataMember(&M::UserId, "userId", Required),
                            DataMember(&M::UserName, "userName", Required), DataMember(&M::Role, "role", Required),
                            DataMember(&M::UserLevel, "userLevel", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit MemberResponse(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
