#pragma once
// The version rules of the client libraries for one game; sent without any credential.
#include <vector>

#include "base/Guid.h"
#include "rest/services/BConfigApi/Library.h"
#include "rest/services/BConfigApi/Model/LibraryVersion.h"

namespace rest::BConfigApi::Api {

using LibraryVersionList = std::vector<Model::LibraryVersion>;

class ILibraryVersionRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual LibraryVersionList GetAllLibraryVersions(const base::Guid& gameId) = 0;
    virtual Client::ApiResponse<LibraryVersionList> GetAllLibraryVersionsWithHttpInfo(const base::Guid& gameId) = 0;
};

class ILibraryVersionRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<LibraryVersionList> GetAllLibraryVersionsAsync(const base::Guid& gameId,
                                                                      base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<LibraryVersionList>> GetAllLibraryVersionsWithHttpInfoAsync(
        const base::Guid& gameId, base::CancellationToken cancellationToken = {}) = 0;
};

class ILibraryVersionRestControllerApi : public ILibraryVersionRestControllerApiSync, public ILibraryVersionRestControllerApiAsync {};

class LibraryVersionRestControllerApi : public Client::ApiEndpoint, public ILibraryVersionRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    ~LibraryVersionRestControllerApi() override;  // in LibraryVersionRestControllerApi.cpp, which makes the methods below once

    static constexpr core::Operation GetAllLibraryVersionsOperation{
        "LibraryVersionRestControllerApi", "GetAllLibraryVersions", core::HttpVerb::Get, "/v1/library-version/{gameId}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};

    LibraryVersionList GetAllLibraryVersions(const base::Guid& gameId) override { return GetAllLibraryVersionsWithHttpInfo(gameId).Data(); }
    Client::ApiResponse<LibraryVersionList> GetAllLibraryVersionsWithHttpInfo(const base::Guid& gameId) override {
        return Invoke<LibraryVersionList>(GetAllLibraryVersionsOperation, core::Path("gameId", gameId));
    }

    base::Task<LibraryVersionList> GetAllLibraryVersionsAsync(const base::Guid& gameId,
                                                              base::CancellationToken cancellationToken = {}) override {
        return DataOf(GetAllLibraryVersionsWithHttpInfoAsync(gameId, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<LibraryVersionList>> GetAllLibraryVersionsWithHttpInfoAsync(
        const base::Guid& gameId, base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<LibraryVersionList>(GetAllLibraryVersionsOperation, std::move(cancellationToken), core::Path("gameId", gameId));
    }
};

}  // namespace rest::BConfigApi::Api
