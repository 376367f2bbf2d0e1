#pragma once
// The named configuration documents of a game, read with the game's key alone (never a token).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rest/services/BConfigApi/Library.h"
#include "rest/services/BConfigApi/Model/GameConfig.h"

namespace rest::BConfigApi::Api {

using OptionalText = std::optional<std::string>;
using AllConfigs = std::map<std::string, Model::FreeFormData>;
using ConfigList = std::vector<Model::GameConfig>;

class IGameConfigRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual Model::GameConfig GameConfig(const OptionalText& tag) = 0;
    virtual Client::ApiResponse<Model::GameConfig> GameConfigWithHttpInfo(const OptionalText& tag) = 0;
    virtual AllConfigs GetAllConfigs() = 0;
    virtual Client::ApiResponse<AllConfigs> GetAllConfigsWithHttpInfo() = 0;
    virtual ConfigList ListConfigs() = 0;
    virtual Client::ApiResponse<ConfigList> ListConfigsWithHttpInfo() = 0;
};

class IGameConfigRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<Model::GameConfig> GameConfigAsync(const OptionalText& tag, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::GameConfig>> GameConfigWithHttpInfoAsync(const OptionalText& tag,
                                                                                           base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<AllConfigs> GetAllConfigsAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<AllConfigs>> GetAllConfigsWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<ConfigList> ListConfigsAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<ConfigList>> ListConfigsWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) = 0;
};

class IGameConfigRestControllerApi : public IGameConfigRestControllerApiSync, public IGameConfigRestControllerApiAsync {};

class GameConfigRestControllerApi : public Client::ApiEndpoint, public IGameConfigRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    ~GameConfigRestControllerApi() override;  // in GameConfigRestControllerApi.cpp, which makes the methods below once

    static constexpr core::Operation GameConfigOperation{"GameConfigRestControllerApi", "GameConfig", core::HttpVerb::Get, "/configs/{tag}",
                                                         core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameId};
    static constexpr core::Operation GetAllConfigsOperation{"GameConfigRestControllerApi", "GetAllConfigs", core::HttpVerb::Get,
                                                            "/configs/all", core::MediaTypes::None, core::MediaTypes::Json,
                                                            core::Security::GameId};
    static constexpr core::Operation ListConfigsOperation{"GameConfigRestControllerApi", "ListConfigs", core::HttpVerb::Get, "/configs/",
                                                          core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameId};

    Model::GameConfig GameConfig(const OptionalText& tag) override { return GameConfigWithHttpInfo(tag).Data(); }
    Client::ApiResponse<Model::GameConfig> GameConfigWithHttpInfo(const OptionalText& tag) override {
        return Invoke<Model::GameConfig>(GameConfigOperation, core::Path("tag", tag));
    }
    AllConfigs GetAllConfigs() override { return GetAllConfigsWithHttpInfo().Data(); }
    Client::ApiResponse<AllConfigs> GetAllConfigsWithHttpInfo() override { return Invoke<AllConfigs>(GetAllConfigsOperation); }
    ConfigList ListConfigs() override { return ListConfigsWithHttpInfo().Data(); }
    Client::ApiResponse<ConfigList> ListConfigsWithHttpInfo() override { return Invoke<ConfigList>(ListConfigsOperation); }

    base::Task<Model::GameConfig> GameConfigAsync(const OptionalText& tag, base::CancellationToken cancellationToken = {}) override {
        return DataOf(GameConfigWithHttpInfoAsync(tag, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Model::GameConfig>> GameConfigWithHttpInfoAsync(const OptionalText& tag,
                                                                                   base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::GameConfig>(GameConfigOperation, std::move(cancellationToken), core::Path("tag", tag));
    }
    base::Task<AllConfigs> GetAllConfigsAsync(base::CancellationToken cancellationToken = {}) override {
        return DataOf(GetAllConfigsWithHttpInfoAsync(std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<AllConfigs>> GetAllConfigsWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<AllConfigs>(GetAllConfigsOperation, std::move(cancellationToken));
    }
    base::Task<ConfigList> ListConfigsAsync(base::CancellationToken cancellationToken = {}) override {
        return DataOf(ListConfigsWithHttpInfoAsync(std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<ConfigList>> ListConfigsWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<ConfigList>(ListConfigsOperation, std::move(cancellationToken));
    }
};

}  // namespace rest::BConfigApi::Api
