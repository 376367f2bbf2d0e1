#include "game/backend/UserManager.h"

#include "rest/core/EnumMember.h"
#include "rest/core/JsonSettings.h"

namespace game::AuthClient {

UserManager::UserManager(std::shared_ptr<FileStorage> fileStorage, std::shared_ptr<DrovikApiClient::ILogger> logger)
    : fileStorage_(std::move(fileStorage)), logger_(std::move(logger)) {}

UserManager::User UserManager::CreateDefaultUser() {
    return User(base::Guid::Empty(), "username", "user-device-id", "user-vendor-ad-id");
}

UserManager::User UserManager::DeserializeUserDataWithFallback(const std::string& userDataJson) const {
    if (userDataJson.empty()) {
        logger_->Log("User data not found, returning default user.");
        return CreateDefaultUser();
    }
    std::optional<User> user;
    try {
        user = rest::core::FromJsonText<std::optional<User>>(userDataJson, rest::core::ResolveJsonOptions(nullptr));
    } catch (const std::exception& e) {
        logger_->LogError(std::string("Failed to deserialize user data: ") + e.what());
        return CreateDefaultUser();
    }
    if (!user) {
        logger_->LogWarning("Deserialized user is null, returning default user.");
        return CreateDefaultUser();
    }
    return std::move(*user);
}

UserManager::User UserManager::CurrentUser() const {
    try {
        return DeserializeUserDataWithFallback(fileStorage_->ReadData(UserDataFileName));
    } catch (const std::exception& e) {
        logger_->LogError(std::string("Unexpected error getting user data: ") + e.what());
        return CreateDefaultUser();
    }
}

bool UserManager::HasUser() const { return !CurrentUser().Id.IsEmpty(); }

void UserManager::SaveUser(const User& user) {
    auto options = rest::core::ResolveJsonOptions(nullptr);
    options.Formatting = rest::core::JsonFormatting::None;
    fileStorage_->WriteData(UserDataFileName, rest::core::ToJsonText(user, options));
}

void UserManager::SaveUserWithSocialProvider(const User& user, Provider socialLoginProvider) {
    SaveUser(user);
    const auto* member = rest::core::FindEnumMember(socialLoginProvider);
    fileStorage_->WriteData(SocialProviderFileName, member ? std::string(member->Name) : std::string());
}

std::optional<UserManager::Provider> UserManager::GetSocialProvider() const {
    const std::string name = fileStorage_->ReadData(SocialProviderFileName);
    std::string failure;
    if (name.empty()) {
        failure = "Must specify valid information for parsing in the string.";
    } else {
        for (const auto& member : rest::core::AllEnumMembers<Provider>())
            if (member.Name == name) return member.Value;
        failure = "Requested value '" + name + "' was not found.";
    }
    logger_->LogWarning("Unexpected error getting user data: " + failure);
    return std::nullopt;
}

void UserManager::ClearUserData() {
    fileStorage_->DeleteFile(UserDataFileName);
    fileStorage_->DeleteFile(SocialProviderFileName);
}

void UserManager::Backup() { fileStorage_->Copy(UserDataFileName, BackupUserDataFileName); }

void UserManager::Restore() { fileStorage_->Copy(BackupUserDataFileName, UserDataFileName); }

}  // namespace game::AuthClient
