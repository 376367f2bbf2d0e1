#pragma once
// The login logic: reuse or refresh the stored token, or register the device anonymously.
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "base/Task.h"
#include "game/backend/ApiClientFactory.h"
#include "game/backend/ILogger.h"
#include "game/backend/TokenManager.h"
#include "game/backend/UserManager.h"
#include "rest/services/BAuthServer/Model/SocialLoginRequest.h"
#include "rest/services/BAuthServer/Model/User.h"
#include "rest/services/BAuthServer/Model/UserRegistrationRequest.h"

namespace game::AuthClient {

class AuthenticationService : public std::enable_shared_from_this<AuthenticationService> {
public:
    using Request = std::optional<rest::BAuthServer::Model::UserRegistrationRequest>;
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(std::exception_ptr)>;

    AuthenticationService(std::shared_ptr<DrovikApiClient::ILogger> logger, std::shared_ptr<TokenManager> tokenManager,
                          std::shared_ptr<UserManager> userManager, std::shared_ptr<ApiClientFactory> apiClientFactory);

    // One login attempt. A failed registration ends it normally, after onError.
    base::Task<> EnsureAuthenticated(Request request, Callback callback, ErrorCallback onError);
    base::Task<> RegisterAnonymously(rest::BAuthServer::Model::UserRegistrationRequest request);
    void Logout();

    // Ties the device account to a social sign-in and replaces the stored session by the linked
    // account's (tokens, user, provider). Blocks until the auth server answers; a refusal
    // reaches the caller with the session unchanged.
    rest::BAuthServer::Model::User LinkSocialUser(const std::optional<rest::BAuthServer::Model::SocialLoginRequest>& socialLoginRequest);
    // Whether the social account is linked already; blocks likewise.
    bool IsUserLinked(const std::optional<rest::BAuthServer::Model::SocialLoginRequest>& socialLoginRequest);

private:
    std::shared_ptr<DrovikApiClient::ILogger> _logger;
    std::shared_ptr<TokenManager> _tokenManager;
    std::shared_ptr<UserManager> _userManager;
    std::shared_ptr<ApiClientFactory> _apiClientFactory;
};

}  // namespace game::AuthClient
