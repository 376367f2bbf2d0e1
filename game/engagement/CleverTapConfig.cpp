/*
 * Sends each credential getter through one helper that checks and trims the stored member.
 */
#include "game/engagement/CleverTapConfig.h"

#include <stdexcept>

#include "base/StringUtil.h"

namespace game {

namespace {

// Trims the member in place, which is why the getters are not const. The returned reference points
// into the configuration, so it is valid only as long as that object lives.
const std::string& Checked(std::string& field, const char* message) {
    if (field.empty()) throw std::invalid_argument(message);
    field = base::StringUtil::Trim(field);
    return field;
}

}  // namespace

const std::string& CleverTapConfig::Region() { return Checked(_region, "CleverTap: Region is not set"); }
const std::string& CleverTapConfig::AccountId() { return Checked(_accountId, "CleverTap: Production Account ID is not set"); }
const std::string& CleverTapConfig::Token() { return Checked(_token, "CleverTap: Production Token is not set"); }
const std::string& CleverTapConfig::TestAccountId() { return Checked(_testAccountId, "CleverTap: Test Account ID is not set"); }
const std::string& CleverTapConfig::TestToken() { return Checked(_testToken, "CleverTap: Test Token is not set"); }

}  // namespace game
