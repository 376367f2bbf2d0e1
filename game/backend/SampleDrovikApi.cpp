#include "game/backend/SampleDrovikApi.h"

#include "base/Log.h"
#include "game/backend/AuthService.h"
#include "game/backend/DrovikApi.h"
#include "game/backend/Failure.h"
#include "game/backend/LoggerService.h"
#include "game/backend/ProfileService.h"
#include "game/backend/ProgressService.h"

namespace game {

void SampleDrovikApi::HandleAuthenticated() { base::Log::Info("Player authenticated!"); }

void SampleDrovikApi::OnProfileUpdated(const rest::BProfileApi::Model::Profile& profile) {
    base::Log::Info("Profile updated: " + Quoted(profile.ToString()));
}

void SampleDrovikApi::OnEnable() {
    Ref<SampleDrovikApi> self = this;
    authenticated_ = DrovikApi::AuthenticationService()->AddAuthenticated([self] {
        if (self) self->HandleAuthenticated();
    });
    profileUpdated_ = DrovikApi::ProfileService()->ProfileUpdated().AddListener(this, &SampleDrovikApi::OnProfileUpdated);
}

void SampleDrovikApi::OnDisable() {
    if (authenticated_) DrovikApi::AuthenticationService()->RemoveAuthenticated(authenticated_);
    if (profileUpdated_) DrovikApi::ProfileService()->ProfileUpdated().RemoveListener(profileUpdated_);
    authenticated_ = {};
    profileUpdated_ = {};
}

base::Task<> SampleDrovikApi::SampleMethods() {
    (void)DrovikApi::ProgressService()->SendLevelCompleteEventAsync(11);
    auto read = DrovikApi::LoggerService()->GetUserTag();
    const auto tag = co_await read;
    base::Log::Info("User Tag is : " + (tag ? Quoted(tag->ToString()) : std::string()));
    DrovikApi::LoggerService()->SetUserTag(kSampleTag, "");
}

}  // namespace game
