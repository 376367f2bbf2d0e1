/*
 * Builds the auth-server clients over one shared transport and one configuration, which the first
 * request for a client fills in and later ones reuse.
 */
#include "game/backend/ApiClientFactory.h"

namespace game::AuthClient {

// The client is built from the handler, so the handler must stay declared before it in the class:
// members are initialised in declaration order.
ApiClientFactory::ApiClientFactory(std::string gameId, std::function<std::string()> accessTokenProvider)
    : _gameId(std::move(gameId)),
      _accessTokenProvider(std::move(accessTokenProvider)),
      httpClientHandler_(std::make_shared<rest::core::HttpClientHandler>()),
      httpClient_(std::make_shared<net::HttpClient>(httpClientHandler_)) {
    // As a client's own transport: the configuration's time-out alone ends a call.
    httpClient_->SetTimeout(net::HttpClient::InfiniteTimeout);
}

std::shared_ptr<rest::core::StringMap> ApiClientFactory::GetApiKeyPrefix() const {
    return std::make_shared<rest::core::StringMap>(rest::core::StringMap{{GameIdKey, _gameId}});
}

std::shared_ptr<rest::BAuthServer::Client::Configuration> ApiClientFactory::GetConfiguration() {
    // The token provider is called under this lock and must not ask this factory for an
    // auth-server client, as the mutex is not recursive.
    std::lock_guard lock(mutex_);
    if (!_baseConfiguration) {
        auto configuration = std::make_shared<rest::BAuthServer::Client::Configuration>();
        BackendAddress::ApplyTo(*configuration);
        configuration->SetApiKeyPrefix(GetApiKeyPrefix());
        configuration->SetAccessToken(_accessTokenProvider());
        // Stored only when complete: if the provider throws, the next call starts afresh.
        _baseConfiguration = std::move(configuration);
    }
    return _baseConfiguration;
}

std::shared_ptr<rest::BAuthServer::Api::UserRestControllerApi> ApiClientFactory::CreateUserApi() {
    return Create<rest::BAuthServer::Api::UserRestControllerApi>(GetConfiguration());
}

std::shared_ptr<rest::BAuthServer::Api::SocialLoginRestControllerApi> ApiClientFactory::CreateSocialLoginApi() {
    return Create<rest::BAuthServer::Api::SocialLoginRestControllerApi>(GetConfiguration());
}

}  // namespace game::AuthClient
