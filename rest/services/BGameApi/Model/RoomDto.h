/*
 * Holds a room without a tenant id and maps it to JSON. The public constructor takes the values
 * and finishes with RequireProperties, while the private tagged constructor gives reading an
 * object with its default values.
 */
#pragma once
// A message room as read by itself (the room inside a posted message is Room).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "base/DateTime.h"
#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/services/Competition/SharedEnums.h"

namespace rest::BGameApi::Model {

struct RoomDto : core::Model<RoomDto> {
    using TypeEnum = competition::RoomTypeEnum<RoomDto>;

    TypeEnum Type = TypeEnum::PRIVATE;
    base::Guid Id;
    std::optional<std::string> Name;
    std::optional<std::string> PhotoUrl;
    base::DateTime CreatedAt;

    // The order is not that of Room: name and photoUrl come second and third here, and createdAt
    // is last.
    explicit RoomDto(base::Guid id = {}, std::optional<std::string> name = std::nullopt,
                     std::optional<std::string> photoUrl = std::nullopt, TypeEnum type = TypeEnum::PRIVATE,
                     base::DateTime createdAt = {})
        : Type(type), Id(id), Name(std::move(name)), PhotoUrl(std::move(photoUrl)), CreatedAt(createdAt) {
        // Comes after the moves in the initialiser list, so it works on the fields and not on the
        // emptied parameters.
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = RoomDto;
        // All five properties are marked Required, id included.
        return DescribeJson("RoomDto", DataMember(&M::Id, "id", Required), DataMember(&M::Name, "name", Required),
                            DataMember(&M::PhotoUrl, "photoUrl", Required), DataMember(&M::Type, "type", Required),
                            DataMember(&M::CreatedAt, "createdAt", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit RoomDto(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
