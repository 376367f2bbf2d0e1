#pragma once
// Diagnostics towards the backend: the user tag read and saved, and performance logs uploaded to
// the profiler-log service. The game only initialises it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Task.h"
#include "rest/services/BConfigApi/Model/ProfilerLog.h"
#include "rest/services/BUserApi/Model/UserTag.h"

namespace rest::BConfigApi::Api {
class ProfilerLogRestControllerApi;
}
namespace rest::BUserApi::Api {
class UserTagRestControllerApi;
}

namespace game {

class AuthService;

// One recorded performance log.
struct PerformanceLogFile {
    std::string VersionName;
    std::int32_t VersionCode = 0;
    std::string Platform;
    base::DateTime Created_At;
    std::string DeviceModel;
    std::int32_t DeviceRAM = 0;
    std::vector<rest::BConfigApi::Model::PerformanceLogEntry> ProfilerDatas;
    std::vector<rest::BConfigApi::Model::EventDataLogEntry> EventDatas;
};

class LoggerService : public std::enable_shared_from_this<LoggerService> {
public:
    explicit LoggerService(std::shared_ptr<AuthService> auth) : _auth(std::move(auth)) {}

    // After the login.
    void Init();

    // No login check; a failure reaches the caller.
    base::Task<std::optional<rest::BUserApi::Model::UserTag>> GetUserTag();
    // Sends and forgets.
    void SetUserTag(std::string tag, std::string company);
    // A missing entry (null) ends the upload without onComplete.
    base::Task<> SendProfilerRecorderDataToServerAsync(std::optional<std::vector<std::shared_ptr<PerformanceLogFile>>> logfiles,
                                                       std::function<void(bool)> onComplete = {});

private:
    std::shared_ptr<AuthService> _auth;
    std::shared_ptr<rest::BConfigApi::Api::ProfilerLogRestControllerApi> _profilerLogRestControllerApi;
    std::shared_ptr<rest::BUserApi::Api::UserTagRestControllerApi> _userTagRestControllerApi;
};

}  // namespace game
