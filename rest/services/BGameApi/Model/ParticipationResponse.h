/*
 * Pairs a participation id with its status and maps the two to JSON. The status table gives each
 * enumerator its text, EnumMembersOf hands that table to generic code, and JsonModel names the two
 * properties. Reading goes through the private tagged constructor.
 */
#pragma once
// A request to join a team and its state.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/Guid.h"
#include "rest/core/Model.h"

namespace rest::BGameApi::Model {

struct ParticipationResponse : core::Model<ParticipationResponse> {
    enum class StatusEnum : std::int32_t { PENDING = 0, APPROVED = 1, REJECTED = 2, BANNED = 3, LEFT = 4, CANCELED = 5 };
    // Each row holds its own enumerator, so a name is tied to its value by the row and not by its
    // position: CANCELED is 5 and sits in the sixth row. Keep the count of 6 in step when adding a
    // state.
    static constexpr std::array<core::EnumMember<StatusEnum>, 6> StatusMembers{{{StatusEnum::PENDING, "PENDING"},
                                                                                {StatusEnum::APPROVED, "APPROVED"},
                                                                                {StatusEnum::REJECTED, "REJECTED"},
                                                                                {StatusEnum::BANNED, "BANNED"},
                                                                                {StatusEnum::LEFT, "LEFT"},
                                                                                {StatusEnum::CANCELED, "CANCELED"}}};
    friend constexpr std::span<const core::EnumMember<StatusEnum>> EnumMembersOf(StatusEnum) { return StatusMembers; }

    StatusEnum Status = StatusEnum::PENDING;
    base::Guid Id;

    // A default object is PENDING with a default id. Being explicit, the constructor does not let
    // a bare Guid turn silently into a response.
    explicit ParticipationResponse(base::Guid id = {}, StatusEnum status = StatusEnum::PENDING) : Status(status), Id(id) {}

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = ParticipationResponse;
        return DescribeJson("ParticipationResponse", DataMember(&M::Id, "id"), DataMember(&M::Status, "status", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit ParticipationResponse(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
