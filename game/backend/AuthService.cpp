#include "game/backend/AuthService.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/backend/AdjustHelper.h"
#include "game/backend/ApiUtil.h"
#include "game/backend/Authentication.h"
#include "game/backend/Failure.h"
#include "rest/services/BUserApi/Api/UserRestControllerApi.h"

namespace game {

namespace {

using Registration = rest::BAuthServer::Model::UserRegistrationRequest;

Registration RegistrationOf(const std::string& deviceId, const std::string& vendorId, const std::string& idfv) {
    return Registration(SystemInfo::deviceModel(), SystemInfo::deviceModel(), SystemInfo::operatingSystem(), deviceId, vendorId,
                        Registration::PlatformEnum::ANDROID, idfv);
}

std::shared_ptr<DrovikApiClient::Authentication> LoginClient() {
    auto client = DrovikApiClient::ApiUtil::Authentication();
    if (!client) throw DrovikApiClient::MissingInstanceError();
    return client;
}

}  // namespace

base::ListenerId AuthService::AddAuthenticated(std::function<void()> handler) {
    if (_isAuthenticated) {
        if (handler) handler();
        return {};
    }
    return _authenticated.AddListener(std::move(handler), base::ListenerOptions{.unowned = true});
}

base::Task<> AuthService::AuthenticateAsync() {
    auto self = shared_from_this();
    if (PlayerPrefs::HasKey(MigrateAuthenticationFixKey)) {
        PlayerPrefs::DeleteKey(MigrateAuthenticationFixKey);
        LoginClient()->Logout();
        co_await base::Delay(100);
    }
    std::string deviceId = co_await AdjustHelper::GetCachedOrFetchAdjustIdAsync();
    std::string vendorId = co_await AdjustHelper::GetVendorIdAsync();
    std::string idfv = co_await AdjustHelper::GetCachedOrFetchAdjustIdfvAsync();
    base::Task<> ensure = EnsureAuthenticationAsync(std::move(deviceId), std::move(vendorId), std::move(idfv));
    co_await ensure;
}

base::Task<> AuthService::EnsureAuthenticationAsync(std::string deviceId, std::string vendorId, std::string idfv) {
    auto self = shared_from_this();
    const Registration request = RegistrationOf(deviceId, vendorId, idfv);
    auto client = LoginClient();
    std::weak_ptr<AuthService> weak = self;
    // Arguments as named values, not temporaries of the await: GCC 12 destroys those twice.
    const DrovikApiClient::Authentication::Callback onLoggedIn = [weak] {
        if (auto service = weak.lock()) service->OnLoggedIn();
    };
    base::Task<> login = client->EnsureAuthenticatedWithRetry(request, kMaxRetries, kInitialDelayMs, onLoggedIn);
    co_await login;
    base::Log::Info(base::Format("Authenticated : {0}", client->Authenticated() ? "True" : "False"));
}

void AuthService::OnLoggedIn() {
    base::Log::Info("AuthService → Raising Authenticated event...");
    _isAuthenticated = true;
    if (_authenticated.HasListeners()) _authenticated.Invoke();
}

base::Task<bool> AuthService::RenewAfterUnauthorized(std::string sentToken) {
    auto self = shared_from_this();
    const std::string current = LoginClient()->AccessToken();
    if (!current.empty() && current != sentToken) co_return true;
    if (!current.empty()) {
        if (!_refresh || _refresh.IsCompleted()) _refresh = RefreshOnce();
        if (co_await _refresh) co_return true;
        // The refresh did not reach the server: the tokens are kept for the next try.
        if (!LoginClient()->AccessToken().empty()) co_return false;
    }
    // No token held (a refused refresh forgot it): the login client registers the device anew.
    if (!_login || _login.IsCompleted()) _login = LogInAgain();
    co_return co_await _login;
}

base::Task<bool> AuthService::LogInAgain() {
    auto self = shared_from_this();
    auto client = LoginClient();
    std::exception_ptr failure;
    try {
        std::string deviceId = co_await AdjustHelper::GetCachedOrFetchAdjustIdAsync();
        std::string vendorId = co_await AdjustHelper::GetVendorIdAsync();
        std::string idfv = co_await AdjustHelper::GetCachedOrFetchAdjustIdfvAsync();
        const Registration request = RegistrationOf(deviceId, vendorId, idfv);
        // No callback: the session is logged in already, its event has been raised.
        base::Task<> login = client->EnsureAuthenticatedWithRetry(request, kMaxRetries, kInitialDelayMs, {});
        co_await login;
    } catch (...) {
        failure = std::current_exception();
    }
    // The login client has logged its own failures; the refused request logs its own.
    co_return !failure && !client->AccessToken().empty();
}

base::Task<bool> AuthService::RefreshOnce() {
    auto self = shared_from_this();
    auto client = LoginClient();
    std::exception_ptr failure;
    try {
        co_await client->RefreshTokens();
    } catch (...) {
        failure = std::current_exception();
    }
    // The token store has logged the failure and forgotten the tokens.
    co_return !failure && !client->AccessToken().empty();
}

base::Task<bool> AuthService::FixWrongDeviceId() {
    auto self = shared_from_this();
    auto client = LoginClient();
    auto user = client->User();
    if (user.DeviceId != user.VendorAdId) co_return false;
    const std::string adId = co_await AdjustHelper::GetCachedOrFetchAdjustIdAsync();
    bool loginAgain = false;
    try {
        const auto userApi = DrovikApiClient::ApiUtil::UserApi();
        const std::optional<std::string> newDeviceId = adId;
        base::Task<std::string> update = userApi->UpdateDeviceIdAsync(newDeviceId);
        co_await update;
        user.DeviceId = adId;
        client->SaveUser(user);
    } catch (const rest::BUserApi::Client::ApiException& e) {
        LogException(e);
        loginAgain = e.ErrorCode() == 409;
    } catch (const std::exception& e) {
        LogException(e);
    }
    if (loginAgain) {
        client->Logout();
        base::Task<> login = AuthenticateAsync();
        co_await login;
    }
    co_return true;
}

base::Task<bool> AuthService::LogoutAndFixDeviceId() {
    auto self = shared_from_this();
    auto client = LoginClient();
    if (client->User().DeviceId.value_or("") != ZeroDeviceId) co_return false;
    client->Logout();
    PlayerPrefs::Save();
    base::Task<> login = AuthenticateAsync();
    co_await login;
    co_return true;
}

}  // namespace game
