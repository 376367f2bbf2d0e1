#pragma once
// The player's backend profile for the session: read once after the login (nobody waits for
// it), held in memory and announced; it can be written back.
#include <memory>
#include <optional>

#include "base/Event.h"
#include "base/Task.h"
#include "rest/services/BProfileApi/Model/Profile.h"

namespace rest::BProfileApi::Api {
class ProfileRestControllerApi;
}

namespace game {

class AuthService;

class ProfileService : public std::enable_shared_from_this<ProfileService> {
public:
    using Profile = rest::BProfileApi::Model::Profile;

    explicit ProfileService(std::shared_ptr<AuthService> auth) : _auth(std::move(auth)) {}

    // After the login: the client, then the first read.
    void Init();

    const std::optional<Profile>& GetProfile() const { return _profile; }
    void SetProfile(std::optional<Profile> profile) { _profile = std::move(profile); }
    base::Event<Profile>& ProfileUpdated() { return _profileUpdated; }

    // Sends the held profile and holds the answer; a failure reaches the caller.
    base::Task<> UpdateProfile();
    base::Task<> InitializeProfile();

private:
    std::shared_ptr<AuthService> _auth;
    std::optional<Profile> _profile;
    base::Event<Profile> _profileUpdated;
};

}  // namespace game
