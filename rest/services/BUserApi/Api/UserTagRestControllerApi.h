#pragma once
// The user's tag on the user service: read it, or save one. The tag travels in the query.
#include <optional>
#include <string>

#include "rest/services/BUserApi/Library.h"
#include "rest/services/BUserApi/Model/UserTag.h"

namespace rest::BUserApi::Api {

class IUserTagRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual Model::UserTag Get1() = 0;
    virtual Client::ApiResponse<Model::UserTag> Get1WithHttpInfo() = 0;
    virtual std::string Save(const std::optional<std::string>& tag = std::nullopt, const std::optional<std::string>& company = std::nullopt) = 0;
    virtual Client::ApiResponse<std::string> SaveWithHttpInfo(const std::optional<std::string>& tag = std::nullopt,
                                                              const std::optional<std::string>& company = std::nullopt) = 0;
};

class IUserTagRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<Model::UserTag> Get1Async(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::UserTag>> Get1WithHttpInfoAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::string> SaveAsync(const std::optional<std::string>& tag = std::nullopt,
                                              const std::optional<std::string>& company = std::nullopt,
                                              base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(const std::optional<std::string>& tag = std::nullopt,
                                                                               const std::optional<std::string>& company = std::nullopt,
                                                                               base::CancellationToken cancellationToken = {}) = 0;
};

class IUserTagRestControllerApi : public IUserTagRestControllerApiSync, public IUserTagRestControllerApiAsync {};

class UserTagRestControllerApi : public Client::ApiEndpoint, public IUserTagRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    ~UserTagRestControllerApi() override;  // in UserTagRestControllerApi.cpp, which makes the methods below once
    using Text = std::optional<std::string>;

    static constexpr core::Operation Get1Operation{"UserTagRestControllerApi", "Get1", core::HttpVerb::Get, "/v1/user-tags",
                                                   core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation SaveOperation{"UserTagRestControllerApi", "Save", core::HttpVerb::Post, "/v1/user-tags",
                                                   core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};

    Model::UserTag Get1() override { return Get1WithHttpInfo().Data(); }
    Client::ApiResponse<Model::UserTag> Get1WithHttpInfo() override { return Invoke<Model::UserTag>(Get1Operation); }
    std::string Save(const Text& tag = std::nullopt, const Text& company = std::nullopt) override {
        return SaveWithHttpInfo(tag, company).Data();
    }
    Client::ApiResponse<std::string> SaveWithHttpInfo(const Text& tag = std::nullopt, const Text& company = std::nullopt) override {
        return Invoke<std::string>(SaveOperation, core::OptionalQuery("tag", tag), core::OptionalQuery("company", company));
    }

    base::Task<Model::UserTag> Get1Async(base::CancellationToken cancellationToken = {}) override {
        return DataOf(Get1WithHttpInfoAsync(std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Model::UserTag>> Get1WithHttpInfoAsync(base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::UserTag>(Get1Operation, std::move(cancellationToken));
    }
    base::Task<std::string> SaveAsync(const Text& tag = std::nullopt, const Text& company = std::nullopt,
                                      base::CancellationToken cancellationToken = {}) override {
        return DataOf(SaveWithHttpInfoAsync(tag, company, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<std::string>> SaveWithHttpInfoAsync(const Text& tag = std::nullopt, const Text& company = std::nullopt,
                                                                       base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<std::string>(SaveOperation, std::move(cancellationToken), core::OptionalQuery("tag", tag),
                                        core::OptionalQuery("company", company));
    }
};

}  // namespace rest::BUserApi::Api
