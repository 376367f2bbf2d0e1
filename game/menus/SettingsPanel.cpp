#include "game/menus/SettingsPanel.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"
#include "game/services/FirebaseRemoteConfigController.h"

namespace game {

bool SettingsPanel::IsShareRewardClaimed() { return PlayerPrefs::HasKey(ShareClaimedKey); }

bool SettingsPanel::TryClaimShareReward() {
    if (IsShareRewardClaimed()) return false;
    GameManager* gm = GameManager::instance();
    if (gm && gm->coinOfficer)
        gm->coinOfficer->CoinAdditionAndSubstraction(FirebaseRemoteConfigController::share_button_reward_amount);
    PlayerPrefs::SetInt(ShareClaimedKey, 1);
    return true;
}

}  // namespace game
