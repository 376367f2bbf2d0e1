/*
 * Each call writes one log line; unlock and increment then answer `done` with false before they
 * return, so a waiting caller still hears the outcome.
 */
#include "game/achievements/IosAchievementService.h"

#include "base/Format.h"
#include "base/Log.h"

namespace game {

void IosAchievementService::Init() { base::Log::Info("[Achievements][iOS] No-op iskelet (Game Center henuz aktif degil)."); }

void IosAchievementService::Unlock(AchievementType type, Done done) {
    base::Log::Info(base::Format("[Achievements][iOS] (no-op) Unlock: {0}", AchievementName(type)));
    // An empty callback is skipped, because calling an empty std::function throws.
    if (done) done(false);
}

void IosAchievementService::Increment(AchievementType type, int steps, Done done) {
    base::Log::Info(base::Format("[Achievements][iOS] (no-op) Increment: {0} +{1}", AchievementName(type), steps));
    if (done) done(false);
}

void IosAchievementService::ShowUI() { base::Log::Info("[Achievements][iOS] (no-op) ShowUI"); }

}  // namespace game
