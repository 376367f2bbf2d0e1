#pragma once
// The answer of a registration or a social link: the user and its tokens.
#include <optional>

#include "rest/core/Model.h"
#include "rest/services/BAuthServer/Model/TokenResponse.h"
#include "rest/services/BAuthServer/Model/User.h"

namespace rest::BAuthServer::Model {

struct UserResponse : core::Model<UserResponse> {
    std::optional<BAuthServer::Model::User> User;
    std::optional<TokenResponse> Token;

    explicit UserResponse(std::optional<BAuthServer::Model::User> user = std::nullopt, std::optional<TokenResponse> token = std::nullopt)
        : User(std::move(user)), Token(std::move(token)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = UserResponse;
        return DescribeJson("UserResponse", DataMember(&M::User, "user", Required), DataMember(&M::Token, "token", Required));
    }

private:
    friend core::ModelAccess;
    explicit UserResponse(core::ReadingConstructor) {}
};

}  // namespace rest::BAuthServer::Model
