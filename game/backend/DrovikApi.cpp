/*
 * Creates one shared session object on first use and drives it through login to working services.
 * Init starts InitInternalAsync, which leads through InitAsync to LoginAndCreateServices;
 * RetryLogin enters that same method again after a failure. The two login flags decide whether a
 * retry may run, and _isServicesCreated keeps the services from being initialised twice. The
 * instance, the start-up task and the listeners are file statics that are reset for every engine
 * run.
 */
#include "game/backend/DrovikApi.h"

#include "base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "game/backend/ApiUtil.h"
#include "game/backend/AuthService.h"
#include "game/backend/DrovikLogger.h"
#include "game/backend/Failure.h"
#include "game/backend/LoggerService.h"
#include "game/backend/ProfileService.h"
#include "game/backend/ProgressService.h"
#include "game/backend/UserTagService.h"
#include "rest/core/Errors.h"

namespace game {

namespace {

constexpr const char* kGameIdMissing = "GameId is required but was not set.";

// Guards s_initTask. It is separate from the instance lock because InitInternalAsync, which Init
// starts with this lock held, calls GetInstance, and one thread can't lock a std::mutex twice.
std::mutex s_initLock;
// Guards only the instance's creation (the init lock is held while start-up begins).
std::mutex s_instanceLock;
std::shared_ptr<DrovikApi> s_instance;
base::Task<> s_initTask;
base::Event<> s_servicesCreated;

// Like every script static, the session starts over with each engine run.
const engine::StaticState kResetDrovikApi{[] {
    std::scoped_lock lock(s_initLock, s_instanceLock);
    s_instance.reset();
    s_initTask = {};
    s_servicesCreated.RemoveAllListeners();
}};

bool IsBlank(const std::optional<std::string>& text) {
    return !text || text->find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

DrovikApi::DrovikApi()
    : _authService(std::make_shared<AuthService>()),
      _progressService(std::make_shared<::game::ProgressService>(_authService)),
      _loggerService(std::make_shared<::game::LoggerService>(_authService)),
      _profileService(std::make_shared<::game::ProfileService>(_authService)),
      _userTagService(std::make_shared<::game::UserTagService>(_authService)) {}

DrovikApi& DrovikApi::GetInstance() {
    std::lock_guard lock(s_instanceLock);
    if (!s_instance) s_instance = std::make_shared<DrovikApi>();
    return *s_instance;
}

void DrovikApi::Init(const std::optional<std::string>& gameId) {
    if (IsBlank(gameId)) {
        base::Log::Error(kGameIdMissing);
        throw rest::core::ArgumentError("GameId is required", "GameId");
    }
    GetInstance();
    std::lock_guard lock(s_initLock);
    // The task stays stored after it ends, also when it failed, so a later Init starts nothing and
    // a new attempt goes through RetryLogin.
    if (!s_initTask) s_initTask = InitInternalAsync(*gameId);
}

base::Task<> DrovikApi::InitInternalAsync(std::string gameId) {
    try {
        base::Task<> init = GetInstance().InitAsync(std::move(gameId));
        co_await init;
    } catch (const std::exception& e) {
        LogException(e);
        // Logged here and rethrown, so the stored task still ends in failure.
        throw;
    }
}

base::Task<> DrovikApi::InitAsync(std::string gameId) {
    auto self = shared_from_this();
    DrovikApiClient::ApiUtil::Init(gameId, Application::persistentDataPath(), std::make_shared<DrovikLoggerForApi>());
    co_await LoginAndCreateServices();
}

base::Task<bool> DrovikApi::LoginAndCreateServices() {
    auto self = shared_from_this();
    auto auth = _authService;
    _loginRunning = true;
    // The exception is held back so that both flags are settled before it goes on; a _loginRunning
    // left true would make RetryLogin return at once from then on.
    std::exception_ptr failure;
    try {
        co_await auth->AuthenticateAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    _loginRunning = false;
    // A login may also end without an exception and without being authenticated; that counts as
    // failed too.
    _loginFailed = failure || !auth->IsAuthenticated();
    if (failure) std::rethrow_exception(failure);
    if (_loginFailed) {
        DrovikLogger::LogWarning("[DrovikSdkCheck] DrovikApi: User could not be authenticated; the login is tried again later.");
        co_return false;
    }
    DrovikLogger::Log("[DrovikSdkCheck] DrovikApi: User authenticated successfully.");
    InitServicesAfterAuthentication();
    co_return true;
}

void DrovikApi::RetryLogin() {
    DrovikApi& api = GetInstance();
    // _loginFailed is false until a login has ended, so a call before that returns here.
    if (!api._loginFailed || api._loginRunning || api._authService->IsAuthenticated()) return;
    base::Forget(api.RetryLoginAsync(), "DrovikApi");
}

base::Task<> DrovikApi::RetryLoginAsync() {
    auto self = shared_from_this();
    try {
        co_await LoginAndCreateServices();
    } catch (const std::exception& e) {
        LogException(e);
    }
}

void DrovikApi::InitServicesAfterAuthentication() {
    if (_isServicesCreated) return;
    _progressService->Init();
    _loggerService->Init();
    _profileService->Init();
    _userTagService->Init();
    // Set before the event, so a listener that asks IsServicesCreated gets true.
    _isServicesCreated = true;
    if (s_servicesCreated.HasListeners()) s_servicesCreated.Invoke();
}

// The pointers are borrowed: the instance owns the services, and the reset for a new engine run
// drops it.
AuthService* DrovikApi::AuthenticationService() { return GetInstance()._authService.get(); }
::game::ProgressService* DrovikApi::ProgressService() { return GetInstance()._progressService.get(); }
::game::LoggerService* DrovikApi::LoggerService() { return GetInstance()._loggerService.get(); }
::game::ProfileService* DrovikApi::ProfileService() { return GetInstance()._profileService.get(); }
::game::UserTagService* DrovikApi::UserTagService() { return GetInstance()._userTagService.get(); }
bool DrovikApi::IsServicesCreated() { return GetInstance()._isServicesCreated; }
base::Event<>& DrovikApi::ServicesCreated() { return s_servicesCreated; }

}  // namespace game
