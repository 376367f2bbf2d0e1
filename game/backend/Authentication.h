#pragma once
// The process-wide login client of the backend: is a token held, what is it, which game-id
// header goes with every request; and the login with retries that makes sure the device holds a
// usable token (stored, refreshed, or from an anonymous registration).
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/Task.h"
#include "game/backend/ApiClientFactory.h"
#include "game/backend/AuthenticationService.h"
#include "game/backend/FileStorage.h"
#include "game/backend/ILogger.h"
#include "game/backend/TokenManager.h"
#include "game/backend/UserManager.h"

namespace game::DrovikApiClient {

// A use of the login client before Init made one.
class MissingInstanceError : public std::logic_error {
public:
    MissingInstanceError() : std::logic_error("Object reference not set to an instance of an object.") {}
};

class Authentication : public std::enable_shared_from_this<Authentication> {
public:
    using Request = AuthClient::AuthenticationService::Request;
    using Callback = AuthClient::AuthenticationService::Callback;
    using ErrorCallback = AuthClient::AuthenticationService::ErrorCallback;
    using UserRecord = AuthClient::UserManager::User;

    // Builds a new client under InitLock and makes it the instance; a failure leaves the old one.
    static void Init(const std::optional<std::string>& gameId, const std::string& dataDirectory, std::shared_ptr<ILogger> logger);
    static std::shared_ptr<Authentication> Instance();
    // Always the same function: the current instance's access token, read at each call.
    static const std::function<std::string()>& TokenProvider();
    static std::shared_ptr<rest::core::StringMap> GetApiKeyPrefix();

    bool HasUser() const { return _userManager->HasUser(); }
    bool Authenticated() const { return _tokenManager->IsAuthenticated(); }
    std::string AccessToken() const { return _tokenManager->AccessToken(); }
    UserRecord User() const { return _userManager->CurrentUser(); }

    // Up to maxRetries attempts, waiting initialDelayMs after the first failure and twice as long
    // after each further one. Invalid arguments and a social sign-in that must be renewed end it at
    // once; the last failure is passed on.
    base::Task<> EnsureAuthenticatedWithRetry(Request request, int maxRetries, int initialDelayMs, Callback callback = {},
                                              ErrorCallback onError = {});
    base::Task<> EnsureAuthenticated(Request request, Callback callback = {}, ErrorCallback onError = {});
    base::Task<> RegisterAnonymously(rest::BAuthServer::Model::UserRegistrationRequest request);
    base::Task<> EnsureValidToken();
    // A new token pair for the stored refresh token; a failure forgets the stored tokens.
    base::Task<> RefreshTokens();
    void SaveUser(const UserRecord& user) { _userManager->SaveUser(user); }
    void Logout() { _authenticationService->Logout(); }

    // Social sign-in: the link backs the token and user files up first (a missing file fails
    // before any request); the check and the link block until the auth server answers.
    bool isUserLinked(const std::optional<rest::BAuthServer::Model::SocialLoginRequest>& socialLoginRequest) {
        return _authenticationService->IsUserLinked(socialLoginRequest);
    }
    UserRecord LinkSocialUser(const std::optional<rest::BAuthServer::Model::SocialLoginRequest>& socialLoginRequest) {
        BackupCredentials();
        return _authenticationService->LinkSocialUser(socialLoginRequest);
    }
    void BackupCredentials() {
        _tokenManager->Backup();
        _userManager->Backup();
    }
    void RestoreCredentials() {
        _tokenManager->Restore();
        _userManager->Restore();
    }

    AuthClient::ApiClientFactory& ClientFactory() const { return *_apiClientFactory; }

    Authentication(const Authentication&) = delete;
    Authentication& operator=(const Authentication&) = delete;

private:
    struct Private {};

public:
    Authentication(Private, const std::optional<std::string>& gameId, const std::string& dataDirectory,
                   std::shared_ptr<ILogger> logger);

private:
    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<AuthClient::TokenManager> _tokenManager;
    std::shared_ptr<AuthClient::UserManager> _userManager;
    std::shared_ptr<AuthClient::ApiClientFactory> _apiClientFactory;
    std::shared_ptr<AuthClient::AuthenticationService> _authenticationService;

    static std::mutex InitLock;
};

}  // namespace game::DrovikApiClient
