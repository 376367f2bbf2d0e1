#pragma once
// One progress record to the backend for every level the player wins (the global passed-level
// counter), with the device's ids and the install's attribution. Each entry returns a completed
// task at once and sends afterwards; nothing is queued or stored, and a failure only logs.
#include <memory>
#include <string>

#include "base/Task.h"
#include "game/backend/IProgressService.h"
#include "game/core/ILevelProgressReporter.h"
#include "rest/services/BLevelApi/Model/ProgressLogRequest.h"

namespace rest::BLevelApi::Api {
class ProgressLogRestControllerV2Api;
}

namespace game {

class AuthService;

class ProgressService final : public IProgressService,
                              public ILevelProgressReporter,
                              public std::enable_shared_from_this<ProgressService> {
public:
    using LevelTypeEnum = rest::BLevelApi::Model::ProgressLogRequest::LevelTypeEnum;

    explicit ProgressService(std::shared_ptr<AuthService> auth) : _auth(std::move(auth)) {}

    // Called once the login has succeeded.
    void Init();

    base::Task<> SendLevelCompleteEventAsync(int level) override;
    base::Task<> SendExtraLevelCompleteEventAsync(int level) override;
    base::Task<> SendRewardedWatchedInfoEventAsync(int rewardCount) override;
    void ReportLevelComplete(int level) override { (void)SendLevelCompleteEventAsync(level); }

private:
    base::Task<> Send(int value, LevelTypeEnum levelType, const char* operation);
    base::Task<> SendDataAsync(int value, LevelTypeEnum levelType);

    std::shared_ptr<AuthService> _auth;
    // Present from Init on; each record goes out on a client of its own, made when it is sent.
    std::shared_ptr<rest::BLevelApi::Api::ProgressLogRestControllerV2Api> _progressLogRestApi;
};

}  // namespace game
