/*
 * Keeps the single achievement service and passes each call on to it, starting it on first use.
 * Exceptions derived from std::exception are logged and go no further, and Unlock also reports
 * them to its caller as unconfirmed. Init ends by making the event handler, whose grants come back
 * through Unlock.
 */
#include "game/achievements/AchievementManager.h"

#include <memory>

#include "base/Format.h"
#include "base/Log.h"
#include "engine/core/StaticState.h"
#include "game/achievements/AchievementEventHandler.h"
#include "game/achievements/AndroidAchievementService.h"

namespace game {

namespace {

std::unique_ptr<IAchievementService> s_service;
bool s_inited = false;
const engine::StaticState kResetAchievementManager{[] {
    s_service.reset();
    s_inited = false;
}};

}  // namespace

void AchievementManager::Init() {
    if (s_inited) return;
    // Set before the work, so that a call arriving during Init does not start it again. It stays
    // set after a failure, so Init is not retried.
    s_inited = true;
    try {
        s_service = std::make_unique<AndroidAchievementService>();
        // If this throws, s_service is already set and later calls still go to the service.
        s_service->Init();
        base::Log::Info(std::string("[Achievements] Init edildi. service=") +
                        (s_service ? "AndroidAchievementService" : "null (no-op)"));
    } catch (const std::exception& e) {
        base::Log::Error(base::Format("[Achievements] Init hatasi: {0}", e.what()));
    }
    // Outside the try, so the totals are kept even when the service failed to start.
    AchievementEventHandler::Ensure();
}

void AchievementManager::Unlock(AchievementType type, std::function<void(bool)> onConfirmed) {
    if (!s_inited) Init();
    if (!s_service) {
        base::Log::Info(base::Format("[Achievements] (no-op) Unlock: {0}", AchievementName(type)));
        if (onConfirmed) onConfirmed(false);
        return;
    }
    try {
        // onConfirmed is passed without being moved from, because the catch below may still need
        // it.
        s_service->Unlock(type, onConfirmed);
    } catch (const std::exception& e) {
        base::Log::Error(base::Format("[Achievements] Unlock({0}) hatasi: {1}", AchievementName(type), e.what()));
        if (onConfirmed) onConfirmed(false);
    }
}

void AchievementManager::Increment(AchievementType type, int steps) {
    if (!s_inited) Init();
    if (!s_service) {
        base::Log::Info(base::Format("[Achievements] (no-op) Increment: {0} +{1}", AchievementName(type), steps));
        return;
    }
    try {
        // Passes no callback, so the outcome reaches the log but not the caller.
        s_service->Increment(type, steps);
    } catch (const std::exception& e) {
        base::Log::Error(
            base::Format("[Achievements] Increment({0}, {1}) hatasi: {2}", AchievementName(type), steps, e.what()));
    }
}

void AchievementManager::ShowAchievementsUI() {
    if (!s_inited) Init();
    if (!s_service) {
        base::Log::Info("[Achievements] (no-op) ShowAchievementsUI");
        return;
    }
    try {
        s_service->ShowUI();
    } catch (const std::exception& e) {
        base::Log::Error(base::Format("[Achievements] ShowAchievementsUI hatasi: {0}", e.what()));
    }
}

bool AchievementManager::IsInited() { return s_inited; }

}  // namespace game
