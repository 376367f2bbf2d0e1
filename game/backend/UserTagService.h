#pragma once
// The player's backend user tag (tag and company) for the session: read once after the login
// (nobody waits for it), held in memory and announced; a new tag and company can be saved.
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "base/Task.h"
#include "rest/services/BUserApi/Model/UserTag.h"

namespace rest::BUserApi::Api {
class UserTagRestControllerApi;
}

namespace game {

class AuthService;

class UserTagService : public std::enable_shared_from_this<UserTagService> {
public:
    using UserTagRecord = rest::BUserApi::Model::UserTag;

    explicit UserTagService(std::shared_ptr<AuthService> auth) : _auth(std::move(auth)) {}

    // After the login: the client, then the first read.
    void Init();

    const std::optional<UserTagRecord>& UserTag() const { return _userTag; }
    bool HasTag() const { return _userTag.has_value(); }
    // Empty when no record (or no value) is held.
    std::string Tag() const;
    std::string Company() const;
    base::Event<UserTagRecord>& UserTagUpdated() { return _userTagUpdated; }

    // Saves the tag (and the company when given); a failure reaches the caller.
    base::Task<> UpdateUserTag(std::string tag, std::string company);
    base::Task<> Initialize();

    // One read of the player's user tag on a client of its own; none when the answer holds none.
    static base::Task<std::optional<UserTagRecord>> ReadUserTagAsync(std::shared_ptr<AuthService> auth);

private:
    std::shared_ptr<AuthService> _auth;
    // Present from Init on; each request goes out on a client of its own.
    std::shared_ptr<rest::BUserApi::Api::UserTagRestControllerApi> _userTagApi;
    std::optional<UserTagRecord> _userTag;
    base::Event<UserTagRecord> _userTagUpdated;
};

}  // namespace game
