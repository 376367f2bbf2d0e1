#include "game/achievements/AchievementManager.h"

#include "engine/core/StaticState.h"

namespace game {

namespace {
bool g_initialized = false;
engine::StaticState resetAchievements{[] { g_initialized = false; }};
}  // namespace

void AchievementManager::Init() {
    if (g_initialized) return;
    g_initialized = true;
}

bool AchievementManager::initialized() { return g_initialized; }

}  // namespace game
