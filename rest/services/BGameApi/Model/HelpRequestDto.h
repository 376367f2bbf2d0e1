#pragma once
// An open request of a team member for help.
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

struct HelpRequestDto : core::Model<HelpRequestDto> {
    enum class StatusEnum : std::int32_t { ACTIVE = 0, COMPLETED = 1, EXPIRED = 2 };
    static constexpr std::array<core::EnumMember<StatusEnum>, 3> StatusMembers{
        {{StatusEnum::ACTIVE, "ACTIVE"}, {StatusEnum::COMPLETED, "COMPLETED"}, {StatusEnum::EXPIRED, "EXPIRED"}}};
    friend constexpr std::span<const core::EnumMember<StatusEnum>> EnumMembersOf(StatusEnum) { return StatusMembers; }
    using TypeEnum = competition::HelpTypeEnum<HelpRequestDto>;

    StatusEnum Status = StatusEnum::ACTIVE;
    TypeEnum Type = TypeEnum::LIFE;
    base::Guid Id;
    base::Guid UserId;
    base::DateTime CreatedAt;
    base::DateTime CooldownAt;
    std::int32_t Amount = 0;
    std::int32_t Received = 0;

    explicit HelpRequestDto(base::Guid id = {}, base::Guid userId = {}, base::DateTime createdAt = {},
                            base::DateTime cooldownAt = {}, std::int32_t amount = 0, std::int32_t received = 0,
                            StatusEnum status = StatusEnum::ACTIVE, TypeEnum type = TypeEnum::LIFE)
        : Status(status),
          Type(type),
          Id(id),
          UserId(userId),
          CreatedAt(createdAt),
          CooldownAt(cooldownAt),
          Amount(amount),
          Received(received) {}

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = HelpRequestDto;
        return DescribeJson("HelpRequestDto", DataMember(&M::Id, "id", Required), DataMember(&M::UserId, "userId", Required),
                            DataMember(&M::CreatedAt, "createdAt", Required), DataMember(&M::CooldownAt, "cooldownAt", Required),
                            DataMember(&M::Amount, "amount", Required), DataMember(&M::Received, "received", Required),
                            DataMember(&M::Status, "status", Required), DataMember(&M::Type, "type", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit HelpRequestDto(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
