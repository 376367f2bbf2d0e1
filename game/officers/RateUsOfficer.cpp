/*
 * Decides when to offer the rating screen, at three configured level counts taken one after
 * another. The stored number of showings selects the next count, so progress survives a restart,
 * and RateUsShowed moves it on. A stored rating above 3 stops further offers.
 */
#include "game/officers/RateUsOfficer.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/services/FirebaseRemoteConfigController.h"

namespace game {

using engine::PlayerPrefs;

void RateUsOfficer::Start() {
    using RC = FirebaseRemoteConfigController;
    rateUsShowLevels = {RC::rate_level_index_android, RC::rate_level_index_android2, RC::rate_level_index_android3};
    amountOfRateUsShown = PlayerPrefs::GetInt("rate_shown", 0);
    // Values 0 to 2 index the array; at 3 the counts are used up and the next level keeps its
    // value.
    if (amountOfRateUsShown >= 0 && amountOfRateUsShown < 3)
        nextRateUsShownLevel = rateUsShowLevels[static_cast<size_t>(amountOfRateUsShown)];
}

bool RateUsOfficer::ShouldShowRateUs() const {
    if (PlayerPrefs::GetInt("rate_shown", 0) > 2) return false;
    GameManager* gm = GameManager::instance();
    int counter = gm ? gm->totalLevelPlayedCounter() : PlayerPrefs::GetInt("totalLevelPlayedCounter", 0);
    // The count must match exactly: a configured 12 offers at 12 and not at 13.
    return counter == nextRateUsShownLevel && !SatisfiedWithUserRate();
}

bool RateUsOfficer::SatisfiedWithUserRate() const { return PlayerPrefs::GetInt("UserGivenRate", 0) > 3; }

void RateUsOfficer::RateUsShowed() {
    int shown = PlayerPrefs::GetInt("rate_shown", 0) + 1;
    PlayerPrefs::SetInt("rate_shown", shown);
    amountOfRateUsShown = shown;
    if (shown >= 0 && shown < 3) nextRateUsShownLevel = rateUsShowLevels[static_cast<size_t>(shown)];
}

void RateUsOfficer::SetUserGivenRate(int stars) {
    userGivenRate = stars;
    PlayerPrefs::SetInt("UserGivenRate", stars);
}

}  // namespace game
