#pragma once
// A pair of tokens from the auth server.
#include <optional>
#include <string>

#include "rest/core/Model.h"

namespace rest::BAuthServer::Model {

struct TokenResponse : core::Model<TokenResponse> {
    std::optional<std::string> AccessToken;
    std::optional<std::string> RefreshToken;

    explicit TokenResponse(std::optional<std::string> accessToken = std::nullopt, std::optional<std::string> refreshToken = std::nullopt)
        : AccessToken(std::move(accessToken)), RefreshToken(std::move(refreshToken)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = TokenResponse;
        return DescribeJson("TokenResponse", DataMember(&M::AccessToken, "access_token", Required),
                            DataMember(&M::RefreshToken, "refresh_token", Required));
    }

private:
    friend core::ModelAccess;
    explicit TokenResponse(core::ReadingConstructor) {}
};

}  // namespace rest::BAuthServer::Model
