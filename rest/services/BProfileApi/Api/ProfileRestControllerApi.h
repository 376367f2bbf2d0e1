/*
 * Reads and replaces the player's own profile and fetches the public profiles of given users. The
 * three requests are constexpr operations, and each has a blocking and an async path that use the
 * same one. On both paths the plain method calls its WithHttpInfo partner and unwraps the data, so
 * the request itself is put together in the WithHttpInfo methods alone. The endpoint adds no state
 * of its own to that of its base class.
 */
#pragma once
// The profile service: the player's own profile, read and replaced, and other players' public ones.
#include <optional>
#include <vector>

#include "base/Guid.h"
#include "rest/services/BProfileApi/Library.h"
#include "rest/services/BProfileApi/Model/Profile.h"
#include "rest/services/BProfileApi/Model/PublicProfile.h"

namespace rest::BProfileApi::Api {

using UserIds = std::optional<std::vector<base::Guid>>;
using PublicProfiles = std::vector<Model::PublicProfile>;

// The blocking half. It can be used alone by code that has no need of tasks; the virtual base lets
// it share one IApiAccessor with the async half.
class IProfileRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual Model::Profile Get() = 0;
    virtual Client::ApiResponse<Model::Profile> GetWithHttpInfo() = 0;
    virtual PublicProfiles PublicProfilesOf(const UserIds& userIds) = 0;
    virtual Client::ApiResponse<PublicProfiles> PublicProfilesOfWithHttpInfo(const UserIds& userIds) = 0;
    // Returns the profile read from the service's answer, not the argument, so a caller should go
    // on with the returned value.
    virtual Model::Profile Update(const std::optional<Model::Profile>& profile) = 0;
    virtual Client::ApiResponse<Model::Profile> UpdateWithHttpInfo(const std::optional<Model::Profile>& profile) = 0;
};

class IProfileRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    // Here and in the override the token defaults to an empty one. The two defaults must stay
    // alike, since the static type of the object decides which of them applies.
    virtual base::Task<Model::Profile> GetAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::Profile>> GetWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<PublicProfiles> PublicProfilesOfAsync(const UserIds& userIds, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<PublicProfiles>> PublicProfilesOfWithHttpInfoAsync(
        const UserIds& userIds, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Model::Profile> UpdateAsync(const std::optional<Model::Profile>& profile,
                                                   base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::Profile>> UpdateWithHttpInfoAsync(const std::optional<Model::Profile>& profile,
                                                                                    base::CancellationToken cancellationToken = {}) = 0;
};

// Adds no methods; it lets a caller hold both halves through one reference.
class IProfileRestControllerApi : public IProfileRestControllerApiSync, public IProfileRestControllerApiAsync {};

class ProfileRestControllerApi : public Client::ApiEndpoint, public IProfileRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    // Must stay defined outside the class: the other overrides are inline, so this is the one
    // virtual method that can tie the method table to a single source.
    ~ProfileRestControllerApi() override;  // in ProfileRestControllerApi.cpp, which makes the methods below once
    using OptionalProfile = std::optional<Model::Profile>;

    // Shares its path with UpdateOperation; the verb tells the two apart, and this one declares no
    // body type.
    static constexpr core::Operation GetOperation{"ProfileRestControllerApi", "Get", core::HttpVerb::Get, "/v1/profiles",
                                                  core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // The name in braces must match the one given to core::Path, here userIds, in both the
    // blocking and the async method.
    static constexpr core::Operation PublicProfilesOfOperation{"ProfileRestControllerApi", "PublicProfilesOf", core::HttpVerb::Get,
                                                               "/v1/profiles/public/{userIds}", core::MediaTypes::None,
                                                               core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // Put with a JSON body: a whole Profile is sent, not a set of changed fields. A caller who
    // wants to change one value starts from the result of Get.
    static constexpr core::Operation UpdateOperation{"ProfileRestControllerApi", "Update", core::HttpVerb::Put, "/v1/profiles",
                                                     core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};

    // Data() is read from a temporary response that is gone after the return, which is why the
    // profile comes back by value.
    Model::Profile Get() override { return GetWithHttpInfo().Data(); }
    Client::ApiResponse<Model::Profile> GetWithHttpInfo() override { return Invoke<Model::Profile>(GetOperation); }
    PublicProfiles PublicProfilesOf(const UserIds& userIds) override { return PublicProfilesOfWithHttpInfo(userIds).Data(); }
    Client::ApiResponse<PublicProfiles> PublicProfilesOfWithHttpInfo(const UserIds& userIds) override {
        // The ids go into the path and not into a query or a body. The optional is passed on as it
        // is, with no check here for a missing or an empty list.
        return Invoke<PublicProfiles>(PublicProfilesOfOperation, core::Path("userIds", userIds));
    }
    Model::Profile Update(const OptionalProfile& profile) override { return UpdateWithHttpInfo(profile).Data(); }
    Client::ApiResponse<Model::Profile> UpdateWithHttpInfo(const OptionalProfile& profile) override {
        return Invoke<Model::Profile>(UpdateOperation, core::Body("profile", profile));
    }

    base::Task<Model::Profile> GetAsync(base::CancellationToken cancellationToken = {}) override {
        // DataOf does for the task what Data() does in Get: it takes the task of a response and
        // gives a task of the profile alone.
        return DataOf(GetWithHttpInfoAsync(std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Model::Profile>> GetWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::Profile>(GetOperation, std::move(cancellationToken));
    }
    base::Task<PublicProfiles> PublicProfilesOfAsync(const UserIds& userIds, base::CancellationToken cancellationToken = {}) override {
        return DataOf(PublicProfilesOfWithHttpInfoAsync(userIds, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<PublicProfiles>> PublicProfilesOfWithHttpInfoAsync(const UserIds& userIds,
                                                                                      base::CancellationToken cancellationToken = {}) override {
        // The token is moved because this by-value parameter is not used again; the ids follow it,
        // as InvokeAsync takes the request's parameters last.
        return InvokeAsync<PublicProfiles>(PublicProfilesOfOperation, std::move(cancellationToken), core::Path("userIds", userIds));
    }
    base::Task<Model::Profile> UpdateAsync(const OptionalProfile& profile, base::CancellationToken cancellationToken = {}) override {
        return DataOf(UpdateWithHttpInfoAsync(profile, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Model::Profile>> UpdateWithHttpInfoAsync(const OptionalProfile& profile,
                                                                            base::CancellationToken cancellationToken = {}) override {
        // Keep the body's name and the operation the same as in UpdateWithHttpInfo, so that both
        // forms send the same request.
        return InvokeAsync<Model::Profile>(UpdateOperation, std::move(cancellationToken), core::Body("profile", profile));
    }
};

}  // namespace rest::BProfileApi::Api
