#pragma once
// The app-open ads' safe-exit mark: a trip out of the app that the game itself started (a store
// page, a link, the share sheet) must not greet the player with an ad on return.
#include "game/Prelude.h"

namespace game {

class AppOpenAdManager {
public:
    // Marks the coming absence as safe; with a delay above 0 the mark clears itself after that
    // many seconds of real time, with 0 it stays until the return takes it.
    static void SetSafeExit(float autoResetDelay);
    static bool IsSafeExit();
    static void ClearSafeExit();
};

}  // namespace game
