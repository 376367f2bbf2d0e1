#include "game/backend/Authentication.h"

#include "base/Format.h"
#include "base/SharedPtrCell.h"
#include "game/backend/AuthErrors.h"
#include "game/backend/Failure.h"
#include "rest/core/Errors.h"

namespace game::DrovikApiClient {

std::mutex Authentication::InitLock;

namespace {

base::SharedPtrCell<Authentication>& InstanceCell() {
    static base::SharedPtrCell<Authentication> cell;
    return cell;
}

bool IsBlank(const std::optional<std::string>& text) {
    return !text || text->find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}


// Failures that another attempt cannot mend.
bool EndsRetries(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const rest::core::ArgumentError&) {
        return true;
    } catch (const AuthClient::SocialLoginStateException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

Authentication::Authentication(Private, const std::optional<std::string>& gameId, const std::string& dataDirectory,
                               std::shared_ptr<ILogger> logger) {
    if (IsBlank(gameId)) throw rest::core::ArgumentError("Game ID cannot be null or empty.", "gameId");
    _logger = logger ? std::move(logger) : std::make_shared<ConsoleLogger>();
    auto storage = std::make_shared<AuthClient::FileStorage>(dataDirectory, _logger);
    // The factory reads the token at its first use; the refresh takes its token client from the
    // factory, so every call of this client shares one transport.
    auto tokenCell = std::make_shared<std::weak_ptr<AuthClient::TokenManager>>();
    _apiClientFactory = std::make_shared<AuthClient::ApiClientFactory>(*gameId, [tokenCell] {
        const auto tokens = tokenCell->lock();
        return tokens ? tokens->AccessToken() : std::string();
    });
    _tokenManager = std::make_shared<AuthClient::TokenManager>(storage, _logger, [factory = _apiClientFactory] {
        return std::static_pointer_cast<rest::BAuthServer::Api::ITokenControllerApiAsync>(factory->CreateTokenApi());
    });
    *tokenCell = _tokenManager;
    _userManager = std::make_shared<AuthClient::UserManager>(storage, _logger);
    _userManager->RecoverInterruptedSave();
    _authenticationService =
        std::make_shared<AuthClient::AuthenticationService>(_logger, _tokenManager, _userManager, _apiClientFactory);
}

void Authentication::Init(const std::optional<std::string>& gameId, const std::string& dataDirectory,
                          std::shared_ptr<ILogger> logger) {
    std::lock_guard lock(InitLock);
    auto made = std::make_shared<Authentication>(Private{}, gameId, dataDirectory, std::move(logger));
    InstanceCell().store(std::move(made));
}

std::shared_ptr<Authentication> Authentication::Instance() { return InstanceCell().load(); }

const std::function<std::string()>& Authentication::TokenProvider() {
    static const std::function<std::string()> provider = [] {
        const auto instance = Instance();
        if (!instance) throw MissingInstanceError();
        return instance->AccessToken();
    };
    return provider;
}

std::shared_ptr<rest::core::StringMap> Authentication::GetApiKeyPrefix() {
    const auto instance = Instance();
    if (!instance) throw MissingInstanceError();
    return instance->_apiClientFactory->GetApiKeyPrefix();
}

base::Task<> Authentication::EnsureAuthenticatedWithRetry(Request request, int maxRetries, int initialDelayMs,
                                                          Callback callback, ErrorCallback onError) {
    auto self = shared_from_this();
    if (maxRetries < 1) throw rest::core::ArgumentError("Max retries must be greater than 0", "maxRetries");
    if (initialDelayMs <= 0) throw rest::core::ArgumentError("Initial delay must be greater than 0", "initialDelayMs");
    int attempt = 0;
    int delayMs = initialDelayMs;
    while (attempt < maxRetries) {
        std::exception_ptr failure;
        try {
            co_await _authenticationService->EnsureAuthenticated(request, callback, onError);
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
        if (EndsRetries(failure)) std::rethrow_exception(failure);
        ++attempt;
        if (attempt >= maxRetries) {
            _logger->LogError(
                base::Format("EnsureAuthenticated failed after {0} attempts. Last error: {1}", maxRetries, MessageOf(failure)));
            std::rethrow_exception(failure);
        }
        _logger->LogWarning(base::Format("EnsureAuthenticated attempt {0} failed. Retrying in {1}ms. Error: {2}", attempt,
                                         delayMs, MessageOf(failure)));
        co_await base::Delay(delayMs);
        // Doubling stops short of overflow; the waits have long been past any useful length by then.
        delayMs = delayMs > (1 << 29) ? delayMs : delayMs * 2;
    }
}

base::Task<> Authentication::EnsureAuthenticated(Request request, Callback callback, ErrorCallback onError) {
    auto self = shared_from_this();
    co_await _authenticationService->EnsureAuthenticated(std::move(request), std::move(callback), std::move(onError));
}

base::Task<> Authentication::RegisterAnonymously(rest::BAuthServer::Model::UserRegistrationRequest request) {
    auto self = shared_from_this();
    co_await _authenticationService->RegisterAnonymously(std::move(request));
}

base::Task<> Authentication::EnsureValidToken() {
    auto self = shared_from_this();
    co_await _tokenManager->EnsureValidToken();
}

base::Task<> Authentication::RefreshTokens() {
    auto self = shared_from_this();
    co_await _tokenManager->RefreshTokens();
}

}  // namespace game::DrovikApiClient
