#pragma once
// The engagement service's credentials (a configuration asset). Each getter fails with its own
// message when its value is empty, and trims white space from it otherwise.
#include <string>
#include <utility>

namespace game {

class CleverTapConfig {
public:
    CleverTapConfig() = default;
    CleverTapConfig(std::string region, std::string accountId, std::string token, std::string testAccountId = {},
                    std::string testToken = {})
        : _region(std::move(region)),
          _accountId(std::move(accountId)),
          _token(std::move(token)),
          _testAccountId(std::move(testAccountId)),
          _testToken(std::move(testToken)) {}

    const std::string& Region();
    const std::string& AccountId();
    const std::string& Token();
    const std::string& TestAccountId();
    const std::string& TestToken();

private:
    std::string _region;
    std::string _accountId;
    std::string _token;
    std::string _testAccountId;
    std::string _testToken;
};

}  // namespace game
