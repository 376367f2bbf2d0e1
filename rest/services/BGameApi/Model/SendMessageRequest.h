/*
 * Wraps one message text for JSON, with RequireProperties called only on the public constructor's
 * path.
 */
#pragma once
// The text to post in a room.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "rest/core/Model.h"

namespace rest::BGameApi::Model {

struct SendMessageRequest : core::Model<SendMessageRequest> {
    std::optional<std::string> Content;

    // explicit keeps a string from converting silently into a request. Without an argument,
    // Content is empty when RequireProperties runs.
    explicit SendMessageRequest(std::optional<std::string> content = std::nullopt) : Content(std::move(content)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = SendMessageRequest;
        return DescribeJson("SendMessageRequest", DataMember(&M::Content, "content", Required));
    }

private:
    friend core::ModelAccess;
    explicit SendMessageRequest(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
