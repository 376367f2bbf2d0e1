#include "game/menus/OtherGameConfig.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"

namespace game {

std::vector<OtherGameConfig> OtherGameConfig::ParseList(const std::string& json) {
    if (json.empty()) return {};
    try {
        nlohmann::json wrapped = nlohmann::json::parse("{\"items\":" + json + "}");
        Wrapper w;
        const nlohmann::json& items = wrapped.at("items");
        if (!items.is_array()) return {};
        for (const nlohmann::json& item : items) {
            OtherGameConfig c;
            c.id = item.value("id", std::string());
            c.order = item.value("order", 0);
            c.isActive = item.value("isActive", true);
            w.items.push_back(std::move(c));
        }
        return w.items;
    } catch (const std::exception& e) {
        base::Log::Warning(std::string("[OtherGameConfig] Parse failed: ") + e.what());
        return {};
    }
}

}  // namespace game
