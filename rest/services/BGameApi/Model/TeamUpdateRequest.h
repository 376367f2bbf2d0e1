/*
 * Carries the editable part of a team as a JSON request. The public constructor sets the fields
 * and calls RequireProperties, and the private tagged constructor serves reading without that
 * call.
 */
#pragma once
// Changes to a team; an absent type and a level of 0 are left out.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "rest/core/Model.h"
#include "rest/services/Competition/SharedEnums.h"

namespace rest::BGameApi::Model {

struct TeamUpdateRequest : core::Model<TeamUpdateRequest> {
    using TypeEnum = competition::TeamTypeEnum<TeamUpdateRequest>;

    std::optional<TypeEnum> Type;
    std::optional<std::string> Description;
    // The default is also the value left out, so a caller who passes no level sends none.
    std::int32_t RequiredLevel = 0;

    explicit TeamUpdateRequest(std::optional<std::string> description = std::nullopt, std::optional<TypeEnum> type = std::nullopt,
                               std::int32_t requiredLevel = 0)
        : Type(type), Description(std::move(description)), RequiredLevel(requiredLevel) {
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = TeamUpdateRequest;
        // description is marked Required even when only the type or level is to change; the other
        // two are not.
        return DescribeJson("TeamUpdateRequest", DataMember(&M::Description, "description", Required),
                            DataMember(&M::Type, "type"), DataMember(&M::RequiredLevel, "requiredLevel"))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit TeamUpdateRequest(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
