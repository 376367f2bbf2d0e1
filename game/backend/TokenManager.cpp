#include "game/backend/TokenManager.h"

#include "game/backend/Failure.h"


namespace game::AuthClient {

using AuthApiException = rest::BAuthServer::Client::ApiException;

TokenManager::TokenManager(std::shared_ptr<FileStorage> fileStorage, std::shared_ptr<DrovikApiClient::ILogger> logger,
                           TokenApiProvider tokenApiProvider)
    : fileStorage_(std::move(fileStorage)), logger_(std::move(logger)), tokenApiProvider_(std::move(tokenApiProvider)) {}

std::string TokenManager::TokenDataJsonString() const { return fileStorage_->ReadData(TokenDataFileName); }

DrovikApiClient::TokenData TokenManager::TokenData() const {
    const std::string json = TokenDataJsonString();
    if (json.empty()) return DrovikApiClient::TokenData();
    try {
        return DrovikApiClient::TokenData::FromJson(json);
    } catch (const std::exception& e) {
        logger_->LogError("Failed to deserialize token data: " + MessageOf(e));
        return DrovikApiClient::TokenData();
    }
}

std::string TokenManager::AccessToken() const { return TokenData().Access(); }

bool TokenManager::IsAuthenticated() const { return !AccessToken().empty(); }

bool TokenManager::IsTokenExpired() const { return IsTokenExpired(base::DateTime::UtcNow(), AccessToken()); }

bool TokenManager::IsRefreshTokenExpired() const {
    return IsTokenExpired(base::DateTime::UtcNow(), TokenData().Refresh());
}

bool TokenManager::IsTokenExpired(base::DateTime dateTime, std::string_view token) {
    return token.empty() || DrovikApiClient::TokenData::IsExpired(dateTime, token);
}

bool TokenManager::MakesTokensWorthless(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const NoRefreshTokenError&) {
        return true;
    } catch (const AuthApiException& e) {
        return e.ErrorCode() == 400 || e.ErrorCode() == 401;
    } catch (...) {
        return false;
    }
}

base::Task<> TokenManager::RefreshTokens() {
    auto self = shared_from_this();
    const std::string refreshToken = TokenData().Refresh();
    if (refreshToken.empty()) throw NoRefreshTokenError();
    std::exception_ptr failure;
    try {
        auto api = tokenApiProvider_();
        const rest::BAuthServer::Model::TokenResponse answer =
            co_await api->GrantTokenByRefreshTokenAsync(refreshToken, std::nullopt, base::CancellationToken());
        // An empty answer would overwrite the tokens we hold with nothing.
        if (answer.AccessToken.value_or("").empty())
            throw rest::core::InvalidOperationError("The token refresh answered without an access token.");
        SaveTokenResponse(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) PassOn("Failed to refresh tokens: ", failure);
}

base::Task<> TokenManager::EnsureValidToken() {
    auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        if (AccessToken().empty()) co_return;
        if (!IsTokenExpired()) co_return;
        logger_->LogWarning("Access Token expired, refreshing...");
        co_await RefreshTokens();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) PassOn("Failed to ensure valid token: ", failure);
}

void TokenManager::PassOn(std::string_view line, const std::exception_ptr& failure) {
    logger_->LogError(std::string(line) + MessageOf(failure));
    if (MakesTokensWorthless(failure)) ClearTokens();
    std::rethrow_exception(failure);
}

void TokenManager::SaveTokenResponse(const rest::BAuthServer::Model::TokenResponse& tokenResponse) {
    const DrovikApiClient::TokenData record(tokenResponse.AccessToken, tokenResponse.RefreshToken);
    fileStorage_->WriteData(TokenDataFileName, record.ToJson());
    logger_->Log("TokenData is persisted successfully.");
}

void TokenManager::ClearTokens() { fileStorage_->DeleteFile(TokenDataFileName); }

void TokenManager::Backup() { fileStorage_->Copy(TokenDataFileName, BackupTokenDataFileName); }

void TokenManager::Restore() { fileStorage_->Copy(BackupTokenDataFileName, TokenDataFileName); }

}  // namespace game::AuthClient
