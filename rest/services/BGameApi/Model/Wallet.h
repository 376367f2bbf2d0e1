/*
 * Wraps one optional map from string keys to arbitrary JSON values as a model whose single
 * property, data, is marked required.
 */
#pragma once
// The member's wallet, a free-form map.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>  // the free-form map's values

#include "rest/core/Model.h"

namespace rest::BGameApi::Model {

struct Wallet : core::Model<Wallet> {
    std::optional<std::map<std::string, nlohmann::json>> Data;

    explicit Wallet(std::optional<std::map<std::string, nlohmann::json>> data = std::nullopt) : Data(std::move(data)) {
        // Runs after the map has been moved into Data, so the check sees the member's final state.
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = Wallet;
        return DescribeJson("Wallet", DataMember(&M::Data, "data", Required));
    }

private:
    friend core::ModelAccess;
    // Leaves Data empty and skips RequireProperties, unlike the public constructor.
    explicit Wallet(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
