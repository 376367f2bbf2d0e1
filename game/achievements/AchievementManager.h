#pragma once

namespace game {

// Platform achievements: started once at start-up.
class AchievementManager {
public:
    static void Init();
    static bool initialized();
};

}  // namespace game
