#pragma once
// The record of an uploaded localisation file.
#include <cstdint>
#include <optional>
#include <string>

#include "rest/core/Model.h"

namespace rest::BConfigApi::Model {

struct LocalizationData : core::Model<LocalizationData> {
    std::optional<std::string> Name;
    std::optional<std::string> Category;
    std::int32_t Level = 0;

    explicit LocalizationData(std::optional<std::string> name = std::nullopt, std::optional<std::string> category = std::nullopt,
                              std::int32_t level = 0)
        : Name(std::move(name)), Category(std::move(category)), Level(level) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = LocalizationData;
        return DescribeJson("LocalizationData", DataMember(&M::Name, "name", Required), DataMember(&M::Category, "category", Required),
                            DataMember(&M::Level, "level", Required));
    }

private:
    friend core::ModelAccess;
    explicit LocalizationData(core::ReadingConstructor) {}
};

}  // namespace rest::BConfigApi::Model
