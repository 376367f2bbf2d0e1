/*
 * Carries one inventory entry as a plain value object and ties it to JSON through the core::Model
 * base. The public constructor fills the fields from its arguments, the private tagged one leaves
 * them at their defaults for reading, and JsonModel pairs each field with its property name. The
 * status enumeration and its name table live here, while the kind of help comes from a shared
 * enumeration.
 */
#pragma once
// One item of help that a user holds.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/DateTime.h"
#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/services/Competition/SharedEnums.h"

namespace rest::BGameApi::Model {

struct InventoryResponse : core::Model<InventoryResponse> {
    using TypeEnum = competition::HelpTypeEnum<InventoryResponse>;
    enum class StatusEnum : std::int32_t { AVAILABLE = 0, USED = 1 };
    // The row count is written out, so a new enumerator needs both a row and a larger count;
    // forgetting the row still compiles.
    static constexpr std::array<core::EnumMember<StatusEnum>, 2> StatusMembers{
        {{StatusEnum::AVAILABLE, "AVAILABLE"}, {StatusEnum::USED, "USED"}}};
    // Argument-dependent lookup finds this friend through the enclosing class; only the argument's
    // type matters.
    friend constexpr std::span<const core::EnumMember<StatusEnum>> EnumMembersOf(StatusEnum) { return StatusMembers; }

    TypeEnum Type = TypeEnum::LIFE;
    StatusEnum Status = StatusEnum::AVAILABLE;
    base::Guid Id;
    base::DateTime CreatedAt;
    base::Guid UserId;
    base::Guid TeamId;
    base::Guid GameId;

    // userId, teamId and gameId share one type, so swapping them compiles without complaint.
    explicit InventoryResponse(base::Guid id = {}, base::DateTime createdAt = {}, base::Guid userId = {}, base::Guid teamId = {},
                               base::Guid gameId = {}, TypeEnum type = TypeEnum::LIFE, StatusEnum status = StatusEnum::AVAILABLE)
        : Type(type), Status(status), Id(id), CreatedAt(createdAt), UserId(userId), TeamId(teamId), GameId(gameId) {}

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = InventoryResponse;
        return DescribeJson("InventoryResponse", DataMember(&M::Id, "id", Required),
                            DataMember(&M::CreatedAt, "createdAt", Required), DataMember(&M::UserId, "userId", Required),
                            DataMember(&M::TeamId, "teamId", Required), DataMember(&M::GameId, "gameId", Required),
                            DataMember(&M::Type, "type", Required), DataMember(&M::Status, "status", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit InventoryResponse(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
