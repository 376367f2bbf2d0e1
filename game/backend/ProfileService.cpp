/*
 * Reads the player's profile from the backend, holds it and writes it back. The first read and the
 * update both send through SendWithCurrentToken, replace the held profile with the server's answer
 * and then raise the update event. They differ on failure: the read logs it, as Init doesn't wait
 * for the result, while the update lets it out to its caller.
 */
#include "game/backend/ProfileService.h"

#include "engine/core/StaticState.h"
#include "game/backend/ApiUtil.h"
#include "game/backend/DrovikLogger.h"
#include "game/backend/Failure.h"
#include "game/backend/SessionRequest.h"
#include "rest/services/BProfileApi/Api/ProfileRestControllerApi.h"

namespace game {

namespace {

using rest::BProfileApi::Api::ProfileRestControllerApi;
using ProfileApiException = rest::BProfileApi::Client::ApiException;
using ProfileAnswer = rest::BProfileApi::Client::ApiResponse<ProfileService::Profile>;

// Shared by every instance (there is one); made by Init.
std::shared_ptr<ProfileRestControllerApi> s_profileApi;
const engine::StaticState kResetProfileService{[] { s_profileApi.reset(); }};

}  // namespace

void ProfileService::Init() {
    s_profileApi = DrovikApiClient::ApiUtil::ProfileApi();
    // Init returns before the answer is in, so GetProfile can still be empty afterwards; the
    // update event tells when it has arrived.
    base::Forget(InitializeProfile(), "ProfileService");
}

base::Task<> ProfileService::InitializeProfile() {
    auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        DrovikLogger::Log("ProfileService → Setting profile...", "InitializeProfile");
        std::function<base::Task<ProfileAnswer>(ProfileRestControllerApi&)> send = [](ProfileRestControllerApi& api) {
            return api.GetWithHttpInfoAsync();
        };
        base::Task<ProfileAnswer> sent =
            SendWithCurrentToken<ProfileApiException, ProfileAnswer, ProfileRestControllerApi>(_auth, &DrovikApiClient::ApiUtil::ProfileApi, "Get", send);
        const ProfileAnswer answer = co_await sent;
        // An answer without a record leaves the held profile as it was and raises no event.
        if (HasRecord(answer)) {
            DrovikLogger::Log("ProfileService → Set profile... " + Quoted(answer.Data().ToString()), "InitializeProfile");
            // Stored before the event, so a listener that calls GetProfile sees the new profile.
            _profile = answer.Data();
            if (_profileUpdated.HasListeners()) _profileUpdated.Invoke(*_profile);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) DrovikLogger::LogError(MessageOf(failure), "InitializeProfile");
}

base::Task<> ProfileService::UpdateProfile() {
    auto self = shared_from_this();
    // Copied before the request, so a SetProfile call while it runs doesn't change what is sent. A
    // successful answer then replaces whatever was set meanwhile.
    const std::optional<Profile> held = _profile;
    std::function<base::Task<ProfileAnswer>(ProfileRestControllerApi&)> send = [held](ProfileRestControllerApi& api) {
        return api.UpdateWithHttpInfoAsync(held);
    };
    base::Task<ProfileAnswer> sent =
        SendWithCurrentToken<ProfileApiException, ProfileAnswer, ProfileRestControllerApi>(_auth, &DrovikApiClient::ApiUtil::ProfileApi, "Update", send);
    const ProfileAnswer answer = co_await sent;
    _profile = answer.Data();
    if (_profileUpdated.HasListeners()) _profileUpdated.Invoke(*_profile);
}

}  // namespace game
