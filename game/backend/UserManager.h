#pragma once
// The user store: the backend's user record ("user.dat", compact JSON) and the linked social
// provider ("socialProvider.dat", its name alone). Every read goes to the file again and never
// fails: what cannot be read is the default user, or no provider.
#include <memory>
#include <optional>
#include <string>

#include "game/backend/FileStorage.h"
#include "game/backend/ILogger.h"
#include "rest/services/BAuthServer/Model/SocialLoginRequest.h"
#include "rest/services/BAuthServer/Model/User.h"

namespace game::AuthClient {

class UserManager {
public:
    using User = rest::BAuthServer::Model::User;
    using Provider = rest::BAuthServer::Model::SocialLoginRequest::ProviderEnum;

    static constexpr const char* UserDataFileName = "user.dat";
    static constexpr const char* BackupUserDataFileName = "backupUser.dat";
    static constexpr const char* SocialProviderFileName = "socialProvider.dat";

    UserManager(std::shared_ptr<FileStorage> fileStorage, std::shared_ptr<DrovikApiClient::ILogger> logger);

    User CurrentUser() const;
    // A stored user with an id (the default user has the all-zero id).
    bool HasUser() const;
    void SaveUser(const User& user);
    void SaveUserWithSocialProvider(const User& user, Provider socialLoginProvider);
    std::optional<Provider> GetSocialProvider() const;
    void ClearUserData();
    void Backup();
    void Restore();

    // At start: a kill between the two writes of a registration (tokens, then user) can leave
    // the tokens and, instead of "user.dat", its temporary file with the whole record. Such a
    // record becomes "user.dat" when that is missing; other leftovers are removed.
    void RecoverInterruptedSave();

    // The stand-in when no stored user can be read.
    static User CreateDefaultUser();

private:
    User DeserializeUserDataWithFallback(const std::string& userDataJson) const;
    static bool IsWholeRecord(const std::string& json);

    std::shared_ptr<FileStorage> fileStorage_;
    std::shared_ptr<DrovikApiClient::ILogger> logger_;
};

}  // namespace game::AuthClient
