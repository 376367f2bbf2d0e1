#pragma once
// The outcome of storing an event; a failed store may still come with a success status.
#include <optional>
#include <string>

#include "rest/core/Model.h"

namespace rest::BExternalEventApi::Model {

struct StatusResponse : core::Model<StatusResponse> {
    bool Success = false;
    std::optional<std::string> Message;

    explicit StatusResponse(bool success = false, std::optional<std::string> message = std::nullopt)
        : Success(success), Message(std::move(message)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = StatusResponse;
        return DescribeJson("StatusResponse", DataMember(&M::Success, "success", Required), DataMember(&M::Message, "message", Required));
    }

private:
    friend core::ModelAccess;
    explicit StatusResponse(core::ReadingConstructor) {}
};

}  // namespace rest::BExternalEventApi::Model
