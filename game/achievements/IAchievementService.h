#pragma once
// A platform's achievements, as the facade drives them. `done` hears whether the platform
// confirmed the unlock or increment; it runs on the main thread (or not at all).
#include <functional>

#include "game/achievements/AchievementType.h"

namespace game {

class IAchievementService {
public:
    using Done = std::function<void(bool confirmed)>;
    virtual ~IAchievementService() = default;
    virtual void Init() = 0;
    virtual void Unlock(AchievementType type, Done done = {}) = 0;
    virtual void Increment(AchievementType type, int steps, Done done = {}) = 0;
    virtual void ShowUI() = 0;
};

}  // namespace game
