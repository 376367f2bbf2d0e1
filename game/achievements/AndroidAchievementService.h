#pragma once
// Achievements on the phone's games platform: sign-in at Init, unlocks as a progress of 100,
// increments and the platform's achievements screen. The platform's answers are handed to the
// main thread before they are logged and passed on.
#include <map>
#include <memory>
#include <string>

#include "game/achievements/IAchievementService.h"

namespace game {

class AndroidAchievementService final : public IAchievementService {
public:
    // The platform console's id of each achievement.
    static const std::map<AchievementType, std::string>& GpgsIdsMap();

    void Init() override;
    void Unlock(AchievementType type, Done done = {}) override;
    void Increment(AchievementType type, int steps, Done done = {}) override;
    void ShowUI() override;

    bool authenticated() const { return *_authenticated; }

private:
    // Shared with the sign-in answer, which may come after this service is gone.
    std::shared_ptr<bool> _authenticated = std::make_shared<bool>(false);
};

}  // namespace game
