#pragma once
// One entry of the remote list that orders and filters the other-games screen.
#include <string>
#include <vector>

namespace game {

struct OtherGameConfig {
    std::string id;
    int order = 0;
    bool isActive = true;

    struct Wrapper {
        std::vector<OtherGameConfig> items;
    };
    // A bare JSON array of {"id", "order", "isActive"}; empty or unreadable text: no entries.
    static std::vector<OtherGameConfig> ParseList(const std::string& json);
};

}  // namespace game
