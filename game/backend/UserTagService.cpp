#include "game/backend/UserTagService.h"

#include "game/backend/ApiUtil.h"
#include "game/backend/DrovikLogger.h"
#include "game/backend/Failure.h"
#include "game/backend/SessionRequest.h"
#include "rest/services/BUserApi/Api/UserTagRestControllerApi.h"

namespace game {

namespace {

using rest::BUserApi::Api::UserTagRestControllerApi;
using UserApiException = rest::BUserApi::Client::ApiException;
using TagAnswer = rest::BUserApi::Client::ApiResponse<UserTagService::UserTagRecord>;
using SaveAnswer = rest::BUserApi::Client::ApiResponse<std::string>;

}  // namespace

void UserTagService::Init() {
    _userTagApi = DrovikApiClient::ApiUtil::UserTagApi();
    base::Forget(Initialize(), "UserTagService");
}

std::string UserTagService::Tag() const { return _userTag ? _userTag->Tag.value_or("") : std::string(); }
std::string UserTagService::Company() const { return _userTag ? _userTag->Company.value_or("") : std::string(); }

base::Task<std::optional<UserTagService::UserTagRecord>> UserTagService::ReadUserTagAsync(std::shared_ptr<AuthService> auth) {
    // Named, not temporaries of the await: GCC 12 destroys such temporaries twice.
    std::function<base::Task<TagAnswer>(UserTagRestControllerApi&)> send = [](UserTagRestControllerApi& api) {
        return api.Get1WithHttpInfoAsync();
    };
    base::Task<TagAnswer> sent =
        SendWithCurrentToken<UserApiException, TagAnswer, UserTagRestControllerApi>(auth, &DrovikApiClient::ApiUtil::UserTagApi, "Get1", send);
    const TagAnswer answer = co_await sent;
    if (!HasRecord(answer)) co_return std::nullopt;
    co_return answer.Data();
}

base::Task<> UserTagService::Initialize() {
    auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        DrovikLogger::Log("UserTagService → Setting tag and company...", "Initialize");
        base::Task<std::optional<UserTagRecord>> read = ReadUserTagAsync(_auth);
        const std::optional<UserTagRecord> record = co_await read;
        if (record) {
            DrovikLogger::Log("UserTagService → Set tag... " + Quoted(record->Tag.value_or("")), "Initialize");
            _userTag = record;
            if (_userTagUpdated.HasListeners()) _userTagUpdated.Invoke(*_userTag);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) DrovikLogger::LogError(MessageOf(failure), "Initialize");
}

base::Task<> UserTagService::UpdateUserTag(std::string tag, std::string company) {
    auto self = shared_from_this();
    const std::optional<std::string> companyArgument = company.empty() ? std::nullopt : std::optional<std::string>(company);
    std::function<base::Task<SaveAnswer>(UserTagRestControllerApi&)> send = [tag, companyArgument](UserTagRestControllerApi& api) {
        return api.SaveWithHttpInfoAsync(tag, companyArgument);
    };
    base::Task<SaveAnswer> sent =
        SendWithCurrentToken<UserApiException, SaveAnswer, UserTagRestControllerApi>(_auth, &DrovikApiClient::ApiUtil::UserTagApi, "Save", send);
    (void)co_await sent;
    const std::string keptCompany = !company.empty() ? company : Company();
    _userTag = UserTagRecord(base::Guid(), tag, keptCompany);
    if (_userTagUpdated.HasListeners()) _userTagUpdated.Invoke(*_userTag);
    DrovikLogger::Log("UserTagService → Tag updated: " + tag, "UpdateUserTag");
    if (!company.empty()) DrovikLogger::Log("UserTagService → Company updated: " + company, "UpdateUserTag");
}

}  // namespace game
