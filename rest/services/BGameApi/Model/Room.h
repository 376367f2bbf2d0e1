/*
 * Holds the room that Message nests inside itself, along with its JSON mapping. The public
 * constructor sets the fields and then calls RequireProperties; reading uses the private tagged
 * constructor, which leaves the defaults in place.
 */
#pragma once
// The room of a posted message.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "base/DateTime.h"
#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/services/Competition/SharedEnums.h"

namespace rest::BGameApi::Model {

struct Room : core::Model<Room> {
    using TypeEnum = competition::RoomTypeEnum<Room>;

    TypeEnum Type = TypeEnum::PRIVATE;
    base::Guid Id;
    base::DateTime CreatedAt;
    // This field has no counterpart in RoomDto, so the two types cannot be swapped for one
    // another.
    base::Guid TenantId;
    std::optional<std::string> Name;
    std::optional<std::string> PhotoUrl;

    // name and photoUrl have the same type and sit side by side, so a swap compiles.
    explicit Room(base::Guid id = {}, base::DateTime createdAt = {}, base::Guid tenantId = {}, TypeEnum type = TypeEnum::PRIVATE,
                  std::optional<std::string> name = std::nullopt, std::optional<std::string> photoUrl = std::nullopt)
        : Type(type), Id(id), CreatedAt(createdAt), TenantId(tenantId), Name(std::move(name)), PhotoUrl(std::move(photoUrl)) {
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = Room;
        // id alone is not marked Required.
        return DescribeJson("Room", DataMember(&M::Id, "id"), DataMember(&M::CreatedAt, "createdAt", Required),
                            DataMember(&M::TenantId, "tenantId", Required), DataMember(&M::Type, "type", Required),
                            DataMember(&M::Name, "name", Required), DataMember(&M::PhotoUrl, "photoUrl", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit Room(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
