/*
 * Talks to two backend services: one holds the user tag, the other takes performance logs. Saving
 * a tag and uploading logs need a completed login and otherwise end with a warning. Both go
 * through SendWithCurrentToken, which is given a function that supplies the client and one that
 * makes the call. A tag is saved without waiting for the answer, while logs are uploaded one after
 * another and the result goes to onComplete.
 */
#include "game/backend/LoggerService.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/core/Application.h"
#include "game/backend/ApiUtil.h"
#include "game/backend/AuthService.h"
#include "game/backend/Failure.h"
#include "game/backend/SessionRequest.h"
#include "game/backend/UserTagService.h"
#include "rest/services/BConfigApi/Api/ProfilerLogRestControllerApi.h"
#include "rest/services/BUserApi/Api/UserTagRestControllerApi.h"

namespace game {

namespace {

using rest::BConfigApi::Api::ProfilerLogRestControllerApi;
using rest::BConfigApi::Model::ProfilerLog;
using rest::BUserApi::Api::UserTagRestControllerApi;
using ConfigApiException = rest::BConfigApi::Client::ApiException;
using UserApiException = rest::BUserApi::Client::ApiException;
using TextAnswer = rest::BUserApi::Client::ApiResponse<std::string>;

// A missing auth service counts as not logged in.
bool LoggedIn(const std::shared_ptr<AuthService>& auth) { return auth && auth->IsAuthenticated(); }

}  // namespace

void LoggerService::Init() {
    _profilerLogRestControllerApi = DrovikApiClient::ApiUtil::ProfilerApi();
    _userTagRestControllerApi = DrovikApiClient::ApiUtil::UserTagApi();
}

base::Task<std::optional<rest::BUserApi::Model::UserTag>> LoggerService::GetUserTag() {
    // Keeps the service alive while the coroutine is suspended; it must therefore be owned by a
    // shared_ptr.
    auto self = shared_from_this();
    base::Task<std::optional<rest::BUserApi::Model::UserTag>> read = UserTagService::ReadUserTagAsync(_auth);
    std::optional<rest::BUserApi::Model::UserTag> record = co_await read;
    if (record) base::Log::Info("User Tag is : " + Quoted(record->ToString()));
    co_return record;
}

void LoggerService::SetUserTag(std::string tag, std::string company) {
    if (!LoggedIn(_auth)) {
        base::Log::Warning("Cannot run SetUserTag. Authentication is not completed.");
        return;
    }
    // The lambda holds its own copies of tag and company, because the request can outlive this
    // call.
    base::Task<TextAnswer> save = SendWithCurrentToken<UserApiException, TextAnswer, UserTagRestControllerApi>(
        _auth, &DrovikApiClient::ApiUtil::UserTagApi, "Save",
        [tag, company](UserTagRestControllerApi& api) { return api.SaveWithHttpInfoAsync(tag, company); });
    (void)save;  // the answer and any failure are dropped
    base::Log::Info("User Tag Saved : " + tag);
}

base::Task<> LoggerService::SendProfilerRecorderDataToServerAsync(std::optional<std::vector<std::shared_ptr<PerformanceLogFile>>> logfiles,
                                                                  std::function<void(bool)> onComplete) {
    auto self = shared_from_this();
    // This early return doesn't call onComplete either, so a caller can't take the callback as the
    // sign that the task has ended.
    if (!LoggedIn(_auth)) {
        base::Log::Warning("Cannot run SendProfilerRecorderDataToServerAsync. Authentication is not completed.");
        co_return;
    }
    std::exception_ptr failure;
    try {
        // A missing list is a failure and ends in onComplete(false). An empty list is not: the
        // loop is skipped and onComplete(true) follows.
        if (!logfiles) throw std::invalid_argument("Value cannot be null. (Parameter 'logfiles')");
        for (const auto& entry : *logfiles) {
            // Entries before the null one have already been sent. With three entries and the
            // second null, the first is uploaded and the third is not.
            if (!entry) {
                base::Log::Error("Profiler Recorder log returned null or empty!");
                co_return;
            }
            const ProfilerLog record(
                entry->VersionName, entry->VersionCode,
                Application::platform() == RuntimePlatform::Android ? ProfilerLog::PlatformEnum::ANDROID : ProfilerLog::PlatformEnum::IOS,
                entry->DeviceModel, static_cast<double>(entry->DeviceRAM), entry->Created_At,
                std::make_shared<std::vector<rest::BConfigApi::Model::PerformanceLogEntry>>(entry->ProfilerDatas),
                std::make_shared<std::vector<rest::BConfigApi::Model::EventDataLogEntry>>(entry->EventDatas));
            std::function<base::Task<TextAnswer>(ProfilerLogRestControllerApi&)> send =
                [record](ProfilerLogRestControllerApi& api) { return api.SaveWithHttpInfoAsync(record); };
            // Awaited inside the loop, so the next log starts only after this one is answered. An
            // exception here skips the remaining logs; those already sent stay sent.
            base::Task<TextAnswer> sent = SendWithCurrentToken<ConfigApiException, TextAnswer, ProfilerLogRestControllerApi>(
                _auth, &DrovikApiClient::ApiUtil::ProfilerApi, "Save", send);
            (void)co_await sent;
        }
        base::Log::Info("Profiler log data has been sent successfully!");
        if (onComplete) onComplete(true);
    } catch (...) {
        // Kept for the report below and not rethrown, so a failed upload still completes the task
        // normally.
        failure = std::current_exception();
    }
    if (failure) {
        base::Log::Error(base::Format("{0} --> {1}", "SendProfilerRecorderDataToServerAsync", MessageOf(failure)));
        if (onComplete) onComplete(false);
    }
}

}  // namespace game
