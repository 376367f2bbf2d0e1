#pragma once
// The token store: reads "tokenData.dat" afresh at every question, saves the server's answers,
// refreshes an expired access token and forgets the tokens the server no longer accepts.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Task.h"
#include "game/backend/FileStorage.h"
#include "game/backend/ILogger.h"
#include "game/backend/TokenData.h"
#include "rest/core/Errors.h"
#include "rest/services/BAuthServer/Api/TokenControllerApi.h"
#include "rest/services/BAuthServer/Model/TokenResponse.h"

namespace game::AuthClient {

// The stored record holds no refresh token.
class NoRefreshTokenError : public rest::core::InvalidOperationError {
public:
    NoRefreshTokenError() : rest::core::InvalidOperationError("No refresh token available") {}
};

class TokenManager : public std::enable_shared_from_this<TokenManager> {
public:
    static constexpr const char* TokenDataFileName = "tokenData.dat";
    static constexpr const char* BackupTokenDataFileName = "backupTokenData.dat";

    using TokenApiProvider = std::function<std::shared_ptr<rest::BAuthServer::Api::ITokenControllerApiAsync>()>;

    TokenManager(std::shared_ptr<FileStorage> fileStorage, std::shared_ptr<DrovikApiClient::ILogger> logger,
                 TokenApiProvider tokenApiProvider);

    // Never fails: no file or an unreadable one gives an empty record (the latter with an error line).
    DrovikApiClient::TokenData TokenData() const;
    std::string AccessToken() const;
    // A stored access token, whatever its age.
    bool IsAuthenticated() const;
    bool IsTokenExpired() const;
    bool IsRefreshTokenExpired() const;
    static bool IsTokenExpired(base::DateTime dateTime, std::string_view token);

    // Refreshes an expired access token; nothing when none is stored or it is still valid.
    base::Task<> EnsureValidToken();
    base::Task<> RefreshTokens();

    void SaveTokenResponse(const rest::BAuthServer::Model::TokenResponse& tokenResponse);
    void ClearTokens();
    void Backup();
    void Restore();

    // The server turned the stored tokens down (400 or 401), or there is no refresh token to
    // offer: the tokens are worth nothing any more. A network failure, a time-out or a server
    // fault says nothing about them, so they are kept for the next attempt.
    static bool MakesTokensWorthless(const std::exception_ptr& failure);

private:
    std::string TokenDataJsonString() const;
    // The error line, the tokens forgotten when they are worthless, and the failure passed on.
    [[noreturn]] void PassOn(std::string_view line, const std::exception_ptr& failure);

    std::shared_ptr<FileStorage> fileStorage_;
    std::shared_ptr<DrovikApiClient::ILogger> logger_;
    TokenApiProvider tokenApiProvider_;
};

}  // namespace game::AuthClient
