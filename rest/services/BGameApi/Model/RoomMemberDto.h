/*
 * Links a user to a role in a room with the time of joining, and maps the three to JSON. The
 * role's name table is reached through EnumMembersOf, and reading builds the object through the
 * private tagged constructor.
 */
#pragma once
// One member of a message room.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/DateTime.h"
#include "base/Guid.h"
#include "rest/core/Model.h"

namespace rest::BGameApi::Model {

struct RoomMemberDto : core::Model<RoomMemberDto> {
    enum class RoleEnum : std::int32_t { ADMIN = 0, MEMBER = 1 };
    // A role added to the enumeration needs a row and a count of 3 here.
    static constexpr std::array<core::EnumMember<RoleEnum>, 2> RoleMembers{
        {{RoleEnum::ADMIN, "ADMIN"}, {RoleEnum::MEMBER, "MEMBER"}}};
    friend constexpr std::span<const core::EnumMember<RoleEnum>> EnumMembersOf(RoleEnum) { return RoleMembers; }

    // ADMIN is the default, so pass the role explicitly when building an ordinary member.
    RoleEnum Role = RoleEnum::ADMIN;
    base::Guid UserId;
    base::DateTime JoinedAt;

    explicit RoomMemberDto(base::Guid userId = {}, RoleEnum role = RoleEnum::ADMIN, base::DateTime joinedAt = {})
        : Role(role), UserId(userId), JoinedAt(joinedAt) {}

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = RoomMemberDto;
        return DescribeJson("RoomMemberDto", DataMember(&M::UserId, "userId", Required), DataMember(&M::Role, "role", Required),
                            DataMember(&M::JoinedAt, "joinedAt", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit RoomMemberDto(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
