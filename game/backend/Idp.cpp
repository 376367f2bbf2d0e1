/*
 * Defines the provider hints and builds a sign-in address by filling the placeholders of one
 * shared template.
 */
#include "game/backend/Idp.h"

#include "rest/services/BUserApi/Library.h"

namespace game::DrovikApiClient {

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a value that contains its own placeholder
    // can't loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}
}  // namespace

const Idp Idp::Google("google");
const Idp Idp::Facebook("facebook");
const Idp Idp::Apple("apple");
const Idp Idp::Twitter("twitter");
const Idp Idp::Instagram("instagram");
const std::string Idp::SocialLoginUrl =
    std::string(rest::BUserApi::Library::BaseAddress) + "/v3/users/social-login/{userId}?schema={schema}&kc_idp_hint={idp}";

std::string Idp::GetSocialLoginUrl(const std::string& userId, const std::string& schema, const Idp* idp) {
    std::string url = SocialLoginUrl;
    ReplaceAll(url, "{userId}", userId);
    ReplaceAll(url, "{schema}", schema);
    // Without a hint the whole parameter goes, so no literal {idp} stays in the query.
    if (idp) ReplaceAll(url, "{idp}", idp->Name());
    else ReplaceAll(url, "&kc_idp_hint={idp}", "");
    return url;
}

}  // namespace game::DrovikApiClient
