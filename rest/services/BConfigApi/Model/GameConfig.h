#pragma once
// A named configuration document of a game.
#include <optional>
#include <string>

#include "rest/services/BConfigApi/Model/BuildInfo.h"

namespace rest::BConfigApi::Model {

struct GameConfig : core::Model<GameConfig> {
    std::optional<std::string> Tag;
    std::optional<FreeFormData> Data;

    explicit GameConfig(std::optional<std::string> tag = std::nullopt, std::optional<FreeFormData> data = std::nullopt)
        : Tag(std::move(tag)), Data(std::move(data)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = GameConfig;
        return DescribeJson("GameConfig", DataMember(&M::Tag, "tag", Required), DataMember(&M::Data, "data", Required));
    }

private:
    friend core::ModelAccess;
    explicit GameConfig(core::ReadingConstructor) {}
};

}  // namespace rest::BConfigApi::Model
