#pragma once
// Listens to the game (levels completed, hints bought, coin balance), keeps the counters in the
// settings store and grants each achievement once its threshold is reached. An achievement
// counts as granted only once the platform has confirmed it; one still unconfirmed is sent again
// at the next start (every start re-evaluates the stored counters). Made by
// AchievementManager::Init, kept across scene loads.
#include <set>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/achievements/AchievementType.h"

namespace game {

class AchievementEventHandler : public Behaviour {
public:
    static constexpr const char* LevelsDoneKey = "ach_levelsCompleted";
    static constexpr const char* HintlessLevelsKey = "ach_hintlessLevels";
    static constexpr const char* TotalHintsKey = "ach_totalHints";
    static constexpr const char* CoinsCollectedKey = "ach_coinsCollected";
    static constexpr const char* CoinLastSeenKey = "ach_coinLastSeen";
    static constexpr const char* CoinInitKey = "ach_coinInit";
    static constexpr const char* BackfillDoneKey = "ach_backfillDone";
    static constexpr const char* GrantedPrefix = "ach_granted_";

    static void Ensure();
    static AchievementEventHandler* instance();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine SubscribeCoinsWhenReady();
    void OnLevelCompleted(int level);
    void OnNewHintPurchased();
    void OnDataChanged(const std::string& field);
    void RunBackfillIfNeeded();
    void EvaluateAll();
    void EvaluateLevelCount(int levelsDone);
    void EvaluateHintless(int hintlessLevels);
    void EvaluateHints(int totalHints);
    void EvaluateStories();
    void EvaluateCoins(int collected);
    void Grant(AchievementType type);

    bool _coinsSubscribed = false;
    base::ListenerId levelListener_, hintListener_, hint2Listener_, coinListener_;
    // Sent to the platform and not yet answered: not sent twice meanwhile.
    std::set<AchievementType> awaitingConfirmation_;
};

}  // namespace game
