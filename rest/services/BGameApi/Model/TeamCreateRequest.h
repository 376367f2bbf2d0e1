/*
 * Collects the settings of a team to be created and maps them to JSON. The public constructor sets
 * the fields and ends with RequireProperties; the private tagged constructor skips that call and
 * leaves the defaults for reading. Team type and region use shared enumerations instantiated for
 * this request.
 */
#pragma once
// A new team.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "rest/core/Model.h"
#include "rest/core/SharedEnums.h"
#include "rest/services/Competition/SharedEnums.h"

namespace rest::BGameApi::Model {

struct TeamCreateRequest : core::Model<TeamCreateRequest> {
    using TypeEnum = competition::TeamTypeEnum<TeamCreateRequest>;
    using RegionEnum = core::RegionEnum<TeamCreateRequest>;

    TypeEnum Type = TypeEnum::PUBLIC;
    // Optional, unlike the region in TeamResponse, so a request can tell no region from a real
    // one.
    std::optional<RegionEnum> Region;
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    std::optional<std::string> AvatarUrl;
    std::int32_t RequiredLevel = 0;

    // The first three arguments are interchangeable strings to the compiler: passing "A", "B", "C"
    // sets Name to A, Description to B and AvatarUrl to C.
    explicit TeamCreateRequest(std::optional<std::string> name = std::nullopt,
                               std::optional<std::string> description = std::nullopt,
                               std::optional<std::string> avatarUrl = std::nullopt, TypeEnum type = TypeEnum::PUBLIC,
                               std::int32_t requiredLevel = 0, std::optional<RegionEnum> region = std::nullopt)
        : Type(type),
          Region(region),
          Name(std::move(name)),
          Description(std::move(description)),
          AvatarUrl(std::move(avatarUrl)),
          RequiredLevel(requiredLevel) {
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = TeamCreateRequest;
        // region is the one property not marked Required, which matches its empty default.
        return DescribeJson("TeamCreateRequest", DataMember(&M::Name, "name", Required),
                            DataMember(&M::Description, "description", Required),
                            DataMember(&M::AvatarUrl, "avatarUrl", Required), DataMember(&M::Type, "type", Required),
                            DataMember(&M::RequiredLevel, "requiredLevel", Required), DataMember(&M::Region, "region"))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit TeamCreateRequest(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
