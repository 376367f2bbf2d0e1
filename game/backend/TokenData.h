#pragma once
// The stored pair of tokens ("tokenData.dat"): snake-case keys, written indented under the JSON
// library's process-wide defaults, and the expiry test of an access or refresh token.
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "rest/core/Model.h"

namespace game::DrovikApiClient {

struct TokenData : rest::core::Model<TokenData> {
    // None only when a written record had none; read back, a missing key stays empty.
    std::optional<std::string> AccessToken = std::string();
    std::optional<std::string> RefreshToken = std::string();

    TokenData() = default;
    TokenData(std::optional<std::string> accessToken, std::optional<std::string> refreshToken)
        : AccessToken(std::move(accessToken)), RefreshToken(std::move(refreshToken)) {}

    std::string Access() const { return AccessToken.value_or(std::string()); }
    std::string Refresh() const { return RefreshToken.value_or(std::string()); }

    // The JSON null gives an empty record; text that is no token record throws.
    static TokenData FromJson(std::string_view json);
    std::string ToJson() const override;

    // Expired unless the token is a JSON web token whose numeric "exp" claim (seconds since
    // 1970, UTC, rounded to whole seconds) lies after `dateTime`. The signature is not checked.
    static bool IsExpired(base::DateTime dateTime, std::string_view token);

    static constexpr auto JsonModel() {
        using namespace rest::core;
        using M = TokenData;
        return DescribeJson("TokenData", DataMember(&M::AccessToken, "access_token", Optional, true),
                            DataMember(&M::RefreshToken, "refresh_token", Optional, true));
    }

private:
    friend rest::core::ModelAccess;
    explicit TokenData(rest::core::ReadingConstructor) {}
};

// The "exp" claim of a JSON web token read without verifying it: none when the token has three
// dot-separated parts whose first two are base64url JSON objects but no numeric "exp", or when
// it is no such token.
std::optional<double> ReadJwtExpiry(std::string_view token);

}  // namespace game::DrovikApiClient
