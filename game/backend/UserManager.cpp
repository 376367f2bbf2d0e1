#include "game/backend/UserManager.h"

#include "game/backend/Failure.h"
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
        logger_->LogError("Failed to deserialize user data: " + MessageOf(e));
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
        logger_->LogError("Unexpected error getting user data: " + MessageOf(e));
        return CreateDefaultUser();
    }
}

void UserManager::RecoverInterruptedSave() {
    bool live = base::Files::Exists(fileStorage_->DataDirectory() / UserDataFileName);
    for (const std::string& leftover : fileStorage_->LeftoversOf(UserDataFileName)) {
        if (!live && IsWholeRecord(fileStorage_->ReadData(leftover))) {
            try {
                fileStorage_->Promote(leftover, UserDataFileName);
                logger_->LogWarning("The user record of an interrupted save was restored.");
                live = true;
            } catch (const std::exception& e) {
                logger_->LogError("Could not restore the user record of an interrupted save: " + MessageOf(e));
            }
            continue;
        }
        fileStorage_->DeleteFile(leftover);
    }
}

bool UserManager::IsWholeRecord(const std::string& json) {
    try {
        return rest::core::FromJsonText<std::optional<User>>(json, rest::core::ResolveJsonOptions(nullptr)).has_value();
    } catch (const std::exception&) {
        return false;  // torn, or not a user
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
        failure = "Requested value '" + Quoted(name) + "' was not found.";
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
