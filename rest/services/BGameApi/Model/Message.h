/*
 * Models a message together with the room it belongs to, so one JSON object nests another. The
 * public constructor moves the room, text and free-form data into place and then calls
 * RequireProperties, while reading starts from the private tagged constructor with empty
 * optionals. JsonModel maps the fields, and the nested room brings its own mapping from its own
 * type.
 */
#pragma once
// A posted message, as the service returns it after sending.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>  // the free-form map's values

#include "base/DateTime.h"
#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/services/BGameApi/Model/Room.h"
#include "rest/services/Competition/SharedEnums.h"

namespace rest::BGameApi::Model {

struct Message : core::Model<Message> {
    using TypeEnum = competition::MessageTypeEnum<Message>;

    TypeEnum Type = TypeEnum::TEXT;
    base::Guid Id;
    base::DateTime CreatedAt;
    // The type is qualified because the field has the same name; a plain Room here would change
    // meaning within the class.
    std::optional<BGameApi::Model::Room> Room;
    base::Guid SenderId;
    std::optional<std::string> Content;
    // Values are arbitrary JSON, so one map can mix strings, numbers and nested objects. No map
    // and an empty map are different states.
    std::optional<std::map<std::string, nlohmann::json>> Data;

    explicit Message(base::Guid id = {}, base::DateTime createdAt = {}, std::optional<BGameApi::Model::Room> room = std::nullopt,
                     base::Guid senderId = {}, std::optional<std::string> content = std::nullopt, TypeEnum type = TypeEnum::TEXT,
                     std::optional<std::map<std::string, nlohmann::json>> data = std::nullopt)
        : Type(type),
          Id(id),
          CreatedAt(createdAt),
          Room(std::move(room)),
          SenderId(senderId),
          Content(std::move(content)),
          Data(std::move(data)) {
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = Message;
        // id, senderId and data are the properties not marked Required.
        return DescribeJson("Message", DataMember(&M::Id, "id"), DataMember(&M::CreatedAt, "createdAt", Required),
                            DataMember(&M::Room, "room", Required), DataMember(&M::SenderId, "senderId"),
                            DataMember(&M::Content, "content", Required), DataMember(&M::Type, "type", Required),
                            DataMember(&M::Data, "data"))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit Message(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
