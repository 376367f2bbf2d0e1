#include "game/menus/OtherGameConfig.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Log.h"

namespace game {

std::vector<OtherGameConfig> OtherGameConfig::ParseList(const std::string& json) {
    if (json.empty()) return {};
    try {
        // The remote value is read as the list itself: pasted into a wrapper object, a value such
        // as `[], "items": [...]` would bring a second list in, and its depth went unchecked.
        const nlohmann::json items = base::Json::Parse(json);
        if (!items.is_array()) return {};
        Wrapper w;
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
