#pragma once
// The achievements facade: picks the platform service once (Init, which also makes the event
// handler) and forwards to it, guarding every call so that a failing platform never stops the
// game. A call before Init starts the facade first. Main thread.
#include <functional>

#include "game/achievements/AchievementType.h"

namespace game {

class AchievementManager {
public:
    static void Init();
    // `onConfirmed` hears whether the platform confirmed the unlock (false also when there is
    // no service or the call failed); it runs on the main thread, or never when no answer comes.
    static void Unlock(AchievementType type, std::function<void(bool confirmed)> onConfirmed = {});
    static void Increment(AchievementType type, int steps);
    static void ShowAchievementsUI();
    static bool IsInited();
};

}  // namespace game
