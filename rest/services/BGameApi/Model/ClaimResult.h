#pragma once
// The outcome of claiming a reward.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "rest/core/Model.h"

namespace rest::BGameApi::Model {

struct ClaimResult : core::Model<ClaimResult> {
    bool Success = false;
    std::optional<std::string> Reason;

    explicit ClaimResult(bool success = false, std::optional<std::string> reason = std::nullopt)
        : Success(success), Reason(std::move(reason)) {}

    static constexpr auto JsonModel() {
        using namespace core;
        using M = ClaimResult;
        return DescribeJson("ClaimResult", DataMember(&M::Success, "success", Required), DataMember(&M::Reason, "reason"));
    }

private:
    friend core::ModelAccess;
    explicit ClaimResult(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
