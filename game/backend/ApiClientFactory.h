#pragma once
// Makes the backend clients of the session. Every client it makes sends over its one HTTP client
// and handler, which it owns for its life: a client per call is cheap, and no call leaves a
// transport (its threads and connections) behind.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "game/backend/BackendAddress.h"
#include "net/HttpClient.h"
#include "rest/core/HttpClientHandler.h"
#include "rest/core/StringMap.h"
#include "rest/services/BAuthServer/Api/SocialLoginRestControllerApi.h"
#include "rest/services/BAuthServer/Api/TokenControllerApi.h"
#include "rest/services/BAuthServer/Api/UserRestControllerApi.h"
#include "rest/services/BAuthServer/Library.h"

namespace game::AuthClient {

class ApiClientFactory {
public:
    static constexpr const char* GameIdKey = "X-GAME-ID";

    ApiClientFactory(std::string gameId, std::function<std::string()> accessTokenProvider);
    ApiClientFactory(const ApiClientFactory&) = delete;
    ApiClientFactory& operator=(const ApiClientFactory&) = delete;

    // Auth-server clients on the configuration kept from the first call (game id, and the token
    // of that moment).
    std::shared_ptr<rest::BAuthServer::Api::UserRestControllerApi> CreateUserApi();
    std::shared_ptr<rest::BAuthServer::Api::SocialLoginRestControllerApi> CreateSocialLoginApi();
    // The token client of a refresh: the library's defaults, no token, no game id.
    std::shared_ptr<rest::BAuthServer::Api::TokenControllerApi> CreateTokenApi() {
        return WithLibraryDefaults<rest::BAuthServer::Api::TokenControllerApi, rest::BAuthServer::Library>();
    }

    // A new map with the one entry "X-GAME-ID" -> game id.
    std::shared_ptr<rest::core::StringMap> GetApiKeyPrefix() const;

    // Any library's client over the shared transport, on the given configuration (merged over
    // the library's global one).
    template <class Api, class Configuration>
    std::shared_ptr<Api> Create(std::shared_ptr<Configuration> configuration) const {
        return std::make_shared<Api>(httpClient_, std::move(configuration), httpClientHandler_);
    }
    // A client as its constructor without arguments makes it (the library's global
    // configuration), over the shared transport.
    template <class Api, class Lib>
    std::shared_ptr<Api> WithLibraryDefaults() const {
        if (BackendAddress::Override()) {
            auto configuration = std::make_shared<rest::core::Configuration<Lib>>();
            BackendAddress::ApplyTo(*configuration);
            return Create<Api>(std::move(configuration));
        }
        return std::make_shared<Api>(httpClient_, std::optional<std::string>(), httpClientHandler_);
    }

    const std::shared_ptr<net::HttpClient>& HttpClient() const { return httpClient_; }

private:
    std::shared_ptr<rest::BAuthServer::Client::Configuration> GetConfiguration();

    std::string _gameId;
    std::function<std::string()> _accessTokenProvider;
    std::shared_ptr<rest::core::HttpClientHandler> httpClientHandler_;
    std::shared_ptr<net::HttpClient> httpClient_;
    std::mutex mutex_;
    std::shared_ptr<rest::BAuthServer::Client::Configuration> _baseConfiguration;
};

}  // namespace game::AuthClient
