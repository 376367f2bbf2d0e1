/*
 * Turns game events into progress records and sends them without making the game wait. The public
 * methods choose a level type and meet in Send, which checks the login and starts SendDataAsync
 * detached. That coroutine collects the device's ids and attribution, builds the record and
 * submits it. Its failures end as log lines, since no caller is left to receive them.
 */
#include "game/backend/ProgressService.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/core/Application.h"
#include "game/backend/AdjustHelper.h"
#include "game/backend/ApiUtil.h"
#include "game/backend/AuthService.h"
#include "game/backend/DrovikApi.h"
#include "game/backend/Failure.h"
#include "game/backend/SessionRequest.h"
#include "rest/core/EnumMember.h"
#include "rest/services/BLevelApi/Api/ProgressLogRestControllerV2Api.h"

namespace game {

namespace {

using rest::BLevelApi::Api::ProgressLogRestControllerV2Api;
using rest::BLevelApi::Model::ProgressLogRequest;
using LevelApiException = rest::BLevelApi::Client::ApiException;
using ProgressAnswer = rest::BLevelApi::Client::ApiResponse<std::string>;

// Gives the type's name for the failure lines, or an empty text for a value outside the table. The
// result points into the table's own names, so it needs no freeing.
const char* TypeName(ProgressLogRequest::LevelTypeEnum type) {
    for (const auto& member : ProgressLogRequest::LevelTypeMembers)
        if (member.Value == type) return member.Name.data();
    return "";
}

}  // namespace

void ProgressService::Init() { _progressLogRestApi = DrovikApiClient::ApiUtil::ProgressLogApi(); }

base::Task<> ProgressService::SendLevelCompleteEventAsync(int level) {
    return Send(level, LevelTypeEnum::TYPE1, "SendLevelCompleteEventAsync");
}
base::Task<> ProgressService::SendExtraLevelCompleteEventAsync(int level) {
    return Send(level, LevelTypeEnum::TYPE2, "SendExtraLevelCompleteEventAsync");
}
// The count travels in the same field as a level number; only the type tells them apart.
base::Task<> ProgressService::SendRewardedWatchedInfoEventAsync(int rewardCount) {
    return Send(rewardCount, LevelTypeEnum::TYPE5, "SendRewardedWatchedInfoEventAsync");
}

// The operation name serves only the warning. Without a login the value is dropped and isn't
// handed to the retry: a win of level 7 reported then is not sent by this call.
base::Task<> ProgressService::Send(int value, LevelTypeEnum levelType, const char* operation) {
    if (_auth && _auth->IsAuthenticated()) {
        base::Forget(SendDataAsync(value, levelType), "ProgressService");
    } else {
        base::Log::Warning(base::Format("Cannot run {0}. Authentication is not completed.", operation));
        // A login that failed at start-up is tried again now.
        DrovikApi::RetryLogin();
    }
    return base::Task<>::CompletedTask();
}

base::Task<> ProgressService::SendDataAsync(int value, LevelTypeEnum levelType) {
    // The caller has moved on by now, so this reference keeps the service alive until the send
    // ends.
    auto self = shared_from_this();
    std::exception_ptr failure;
    std::string apiFailure;
    try {
        // These lookups run one after another before the record exists; if one throws, nothing is
        // sent.
        std::string deviceId = co_await AdjustHelper::GetCachedOrFetchAdjustIdAsync();
        std::string vendorAdId = co_await AdjustHelper::GetVendorIdAsync();
        const std::vector<std::string> infos = co_await AdjustHelper::GetNetworkInfos();
        // Three attribution entries are required. With fewer, at() throws out_of_range, which the
        // general handler below turns into a log line.
        const ProgressLogRequest record(value, levelType, ProgressLogRequest::PlatformEnum::ANDROID, infos.at(0), infos.at(1),
                                        infos.at(2), deviceId, vendorAdId, Application::version());
        // Checks only that Init has run; the exception is caught below and logged.
        if (!_progressLogRestApi) throw std::logic_error("The progress service has no backend client yet.");
        // Named, not temporaries of the await: GCC 12 destroys such temporaries twice.
        std::function<base::Task<ProgressAnswer>(ProgressLogRestControllerV2Api&)> send =
            [record](ProgressLogRestControllerV2Api& api) { return api.SubmitProgressWithHttpInfoAsync(record); };
        base::Task<ProgressAnswer> sent = SendWithCurrentToken<LevelApiException, ProgressAnswer, ProgressLogRestControllerV2Api>(
            _auth, &DrovikApiClient::ApiUtil::ProgressLogApi, "SubmitProgress", send);
        co_await sent;
    } catch (const LevelApiException& e) {
        // The first line tells which record failed, the second gives the error code and the
        // server's body, empty if there was none.
        base::Log::Error(base::Format("[DrovikAPI] Exception ProgressLog send failed (type={0}, value={1}): {2}", TypeName(levelType),
                                      value, Quoted(e.ToString())));
        base::Log::Error(base::Format("[DrovikAPI] ProgressLogException : {0} - {1}", e.ErrorCode(), Quoted(e.ErrorContent().value_or(""))));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        base::Log::Error(base::Format("[DrovikAPI] ProgressLog send failed (type={0}, value={1}): {2}", TypeName(levelType), value,
                                      MessageOf(failure)));
}

}  // namespace game
