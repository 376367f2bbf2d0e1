/*
 * Represents a message without its room, as a value object with a JSON mapping. Callers build it
 * through the public constructor, which ends in RequireProperties, and reading uses the private
 * tagged one, which does not. JsonModel lists the same fields under their property names.
 */
#pragma once
// A message as listed in a room.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>  // the free-form map's values

#include "base/DateTime.h"
#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/services/Competition/SharedEnums.h"

namespace rest::BGameApi::Model {

struct MessageDto : core::Model<MessageDto> {
    using TypeEnum = competition::MessageTypeEnum<MessageDto>;

    TypeEnum Type = TypeEnum::TEXT;
    base::Guid Id;
    base::Guid SenderId;
    std::optional<std::string> Content;
    base::DateTime CreatedAt;
    std::optional<std::map<std::string, nlohmann::json>> Data;

    // The argument order differs from Message: here senderId and type come straight after id, and
    // createdAt follows content. Do not carry an argument list over from one to the other.
    explicit MessageDto(base::Guid id = {}, base::Guid senderId = {}, TypeEnum type = TypeEnum::TEXT,
                        std::optional<std::string> content = std::nullopt, base::DateTime createdAt = {},
                        std::optional<std::map<std::string, nlohmann::json>> data = std::nullopt)
        : Type(type), Id(id), SenderId(senderId), Content(std::move(content)), CreatedAt(createdAt), Data(std::move(data)) {
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = MessageDto;
        // id is marked Required here, unlike in Message; senderId and data are not.
        return DescribeJson("MessageDto", DataMember(&M::Id, "id", Required), DataMember(&M::SenderId, "senderId"),
                            DataMember(&M::Type, "type", Required), DataMember(&M::Content, "content", Required),
                            DataMember(&M::CreatedAt, "createdAt", Required), DataMember(&M::Data, "data"))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    // Content and Data start out empty, and Type starts as TEXT.
    explicit MessageDto(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
