#pragma once
// Values issued for this product by outside services: build settings, not code.
#include <map>
#include <string_view>

namespace game::BuildSettings {

// Attribution event tokens (six lower-case letters and digits each).
inline constexpr std::string_view kLevelCompleteToken = "lc7q2m";
inline constexpr std::string_view kFirstStoryCompletedToken = "fs3k9d";
inline constexpr std::string_view kSecondToLastStoryCompletedToken = "sl8v1n";
// The level-counter milestones and their tokens.
inline const std::map<int, std::string_view>& AdjustMilestoneTokens() {
    static const std::map<int, std::string_view> tokens = {{20, "m20a4x"},  {50, "m50b7y"},  {100, "m1c0z2"},
                                                           {200, "m2d5w8"}, {250, "m2e6v3"}, {300, "m3f1u9"},
                                                           {350, "m3g4t6"}};
    return tokens;
}

}  // namespace game::BuildSettings
