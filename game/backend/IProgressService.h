#pragma once
// The progress records a game can send: a level won, an extra level, rewarded ads watched.
#include "base/Task.h"

namespace game {

class IProgressService {
public:
    virtual ~IProgressService() = default;
    virtual base::Task<> SendLevelCompleteEventAsync(int level) = 0;
    virtual base::Task<> SendExtraLevelCompleteEventAsync(int level) = 0;
    virtual base::Task<> SendRewardedWatchedInfoEventAsync(int rewardCount) = 0;
};

}  // namespace game
