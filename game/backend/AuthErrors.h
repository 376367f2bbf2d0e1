#pragma once
// The login client's own failures.
#include <stdexcept>
#include <string>

#include "rest/services/BAuthServer/Model/SocialLoginRequest.h"
#include "rest/services/BAuthServer/Model/UserRegistrationRequest.h"

namespace game::AuthClient {

// The linked social account must sign in again.
class SocialLoginStateException : public std::runtime_error {
public:
    SocialLoginStateException(const std::string& message, rest::BAuthServer::Model::SocialLoginRequest::ProviderEnum provider)
        : std::runtime_error(message), _provider(provider) {}
    rest::BAuthServer::Model::SocialLoginRequest::ProviderEnum Provider() const { return _provider; }

private:
    rest::BAuthServer::Model::SocialLoginRequest::ProviderEnum _provider;
};

// A registration the server accepted without returning a user.
class UserCreationException : public std::runtime_error {
public:
    UserCreationException(const std::string& message, rest::BAuthServer::Model::UserRegistrationRequest request)
        : std::runtime_error(message), Request(std::move(request)) {}

    rest::BAuthServer::Model::UserRegistrationRequest Request;
};

}  // namespace game::AuthClient
