#pragma once
// A social provider's token, to link the device's user to that account or to ask whether it is.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "rest/core/Model.h"

namespace rest::BAuthServer::Model {

struct SocialLoginRequest : core::Model<SocialLoginRequest> {
    enum class ProviderEnum : std::int32_t { GOOGLE = 0, FACEBOOK = 1, APPLE = 2 };

    ProviderEnum Provider = ProviderEnum::GOOGLE;
    std::optional<std::string> Token;

    explicit SocialLoginRequest(ProviderEnum provider = ProviderEnum::GOOGLE, std::optional<std::string> token = std::nullopt)
        : Provider(provider), Token(std::move(token)) {
        RequireProperties();
    }

    static constexpr std::array<core::EnumMember<ProviderEnum>, 3> ProviderMembers{{
        {ProviderEnum::GOOGLE, "GOOGLE"},
        {ProviderEnum::FACEBOOK, "FACEBOOK"},
        {ProviderEnum::APPLE, "APPLE"},
    }};
    friend constexpr std::span<const core::EnumMember<ProviderEnum>> EnumMembersOf(ProviderEnum) { return ProviderMembers; }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = SocialLoginRequest;
        return DescribeJson("SocialLoginRequest", DataMember(&M::Provider, "provider", Required), DataMember(&M::Token, "token", Required));
    }

private:
    friend core::ModelAccess;
    explicit SocialLoginRequest(core::ReadingConstructor) {}
};

}  // namespace rest::BAuthServer::Model
