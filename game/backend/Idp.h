#pragma once
// A social identity-provider hint for the user service's social sign-in page.
#include <string>

namespace game::DrovikApiClient {

class Idp {
public:
    static const Idp Google, Facebook, Apple, Twitter, Instagram;
    // The user service's address, then the page's path and query.
    static const std::string SocialLoginUrl;

    const std::string& Name() const { return _name; }

    // The page's address for the user and the app's schema, as plain text without escaping;
    // without a hint the address ends after the schema.
    static std::string GetSocialLoginUrl(const std::string& userId, const std::string& schema, const Idp* idp = nullptr);

private:
    explicit Idp(std::string name) : _name(std::move(name)) {}
    std::string _name;
};

}  // namespace game::DrovikApiClient
