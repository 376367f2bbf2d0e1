/*
 * Runs the login: a usable stored token ends the attempt at once, and otherwise the device is
 * registered as an anonymous user. Tokens go to TokenManager and the user record to UserManager,
 * and these two together hold the session that Logout clears and LinkSocialUser replaces. The
 * login calls are coroutines, while linking and its query run synchronously. The object must be
 * owned by a shared_ptr, since the coroutines call shared_from_this.
 */
#include "game/backend/AuthenticationService.h"

#include "base/Format.h"
#include "game/backend/AuthErrors.h"
#include "game/backend/Failure.h"
#include "rest/core/Errors.h"

namespace game::AuthClient {

AuthenticationService::AuthenticationService(std::shared_ptr<DrovikApiClient::ILogger> logger,
                                             std::shared_ptr<TokenManager> tokenManager,
                                             std::shared_ptr<UserManager> userManager,
                                             std::shared_ptr<ApiClientFactory> apiClientFactory)
    : _logger(std::move(logger)),
      _tokenManager(std::move(tokenManager)),
      _userManager(std::move(userManager)),
      _apiClientFactory(std::move(apiClientFactory)) {}

base::Task<> AuthenticationService::EnsureAuthenticated(Request request, Callback callback, ErrorCallback onError) {
    // Held in the coroutine frame so that the service outlives each suspension even when the
    // caller drops its own pointer.
    auto self = shared_from_this();
    if (!request) throw rest::core::MissingArgumentError("request");
    // Only a user with a recorded social provider is stopped here. Without the throw the attempt
    // could go on to RegisterAnonymously, whose SaveUser would store a new anonymous user in place
    // of the linked one.
    if (const auto provider = _userManager->GetSocialProvider(); provider && _tokenManager->IsRefreshTokenExpired())
        throw SocialLoginStateException("RefreshToken expired, please login again", *provider);

    // An exception from here, like the two above, goes to the awaiting caller and not to onError.
    co_await _tokenManager->EnsureValidToken();

    if (_tokenManager->IsAuthenticated()) {
        _logger->Log("AccessToken is valid and user is authenticated successfully, launching...");
        if (callback) callback();
        co_return;
    }

    // The exception is carried out of the handler, so onError runs after the catch block has
    // ended.
    std::exception_ptr failure;
    try {
        // The device's ids stay out of the log.
        _logger->Log("Could not found valid AccessToken, logging in as anonymous user.");
        co_await RegisterAnonymously(*request);
        // An exception from the callback also lands in the catch below and is reported as a login
        // error, unlike one thrown on the valid-token path above.
        if (callback) callback();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        _logger->LogError("Anonymous Login Error: " + MessageOf(failure));
        if (onError) onError(failure);
    }
}

base::Task<> AuthenticationService::RegisterAnonymously(rest::BAuthServer::Model::UserRegistrationRequest request) {
    auto self = shared_from_this();
    auto api = _apiClientFactory->CreateUserApi();
    const rest::BAuthServer::Model::UserResponse response =
        co_await api->CreateByDeviceIdAsync(request, base::CancellationToken());
    // Both parts of the answer are checked before the saves, so an incomplete answer changes
    // neither manager.
    if (!response.User) {
        throw UserCreationException(
            "UserApi.CreateAsync() rest call returned HttpStatus.OK, but returned user data is null or it could not be "
            "deserialized.",
            std::move(request));
    }
    const auto& user = *response.User;
    _logger->Log(base::Format(
        "Anonymous User registration is successful. Access and refresh tokens are granted for user: ID ({0}) , Username ({1})",
        user.Id.ToString(), Quoted(user.Username.value_or(""))));
    if (!response.Token) throw rest::core::InvalidOperationError("The registration answered without tokens.");
    _tokenManager->SaveTokenResponse(*response.Token);
    _userManager->SaveUser(user);
}

void AuthenticationService::Logout() {
    _tokenManager->ClearTokens();
    _userManager->ClearUserData();
}

namespace {
// Searches the member table for the value; the name is used only in log lines.
std::string ProviderName(rest::BAuthServer::Model::SocialLoginRequest::ProviderEnum provider) {
    for (const auto& member : rest::BAuthServer::Model::SocialLoginRequest::ProviderMembers)
        if (member.Value == provider) return std::string(member.Name);
    return "";
}
}  // namespace

rest::BAuthServer::Model::User AuthenticationService::LinkSocialUser(
    const std::optional<rest::BAuthServer::Model::SocialLoginRequest>& socialLoginRequest) {
    const rest::BAuthServer::Model::UserResponse response = _apiClientFactory->CreateSocialLoginApi()->LinkUser(socialLoginRequest);
    const std::string provider = ProviderName(socialLoginRequest->Provider);
    // The social token and the access tokens stay out of the log.
    _logger->Log("Linking the device user " + Quoted(_userManager->CurrentUser().DeviceId.value_or("")) + " with " + provider);
    _logger->Log(base::Format("User linked to: {0} with {1}", response.User ? Quoted(response.User->ToString()) : std::string(), provider));
    _logger->Log("Logging out current user");
    // Logout comes after LinkUser has returned, so a call that throws leaves the stored session
    // alone, and after an earlier log line has read the device id from the current user.
    Logout();
    _logger->Log("Saving token and user data of linked user");
    if (!response.Token) throw rest::core::InvalidOperationError("The link answered without tokens.");
    if (!response.User) throw rest::core::InvalidOperationError("The link answered without a user.");
    _tokenManager->SaveTokenResponse(*response.Token);
    _userManager->SaveUserWithSocialProvider(*response.User, socialLoginRequest->Provider);
    _logger->Log("The linked user and its tokens are stored for the " + provider + " login");
    return _userManager->CurrentUser();
}

bool AuthenticationService::IsUserLinked(const std::optional<rest::BAuthServer::Model::SocialLoginRequest>& socialLoginRequest) {
    return _apiClientFactory->CreateSocialLoginApi()->SocialUserLinked(socialLoginRequest);
}

}  // namespace game::AuthClient
