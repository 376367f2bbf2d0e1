#pragma once
// What the success screen uses of the settings screen: the one-time share bonus.
#include "game/Prelude.h"

namespace game {

class SettingsPanel {
public:
    static constexpr const char* ShareClaimedKey = "shareClaimed";
    static constexpr const char* hyperURL = "https://puzzle-stories.example/get";
    static bool IsShareRewardClaimed();
    // Pays share_button_reward_amount coins the first time; false (and nothing paid) after.
    static bool TryClaimShareReward();
};

}  // namespace game
