#pragma once
// The other phone platform's achievements: not live yet, every call only logs and confirms
// nothing.
#include "game/achievements/IAchievementService.h"

namespace game {

class IosAchievementService final : public IAchievementService {
public:
    void Init() override;
    void Unlock(AchievementType type, Done done = {}) override;
    void Increment(AchievementType type, int steps, Done done = {}) override;
    void ShowUI() override;
};

}  // namespace game
