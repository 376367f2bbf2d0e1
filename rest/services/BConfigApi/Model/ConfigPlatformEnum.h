#pragma once
// The configuration service's platform: iOS, Android or both. Each model has its own type of it,
// with equal constants; it is not the two-valued platform of the other services.
#include <array>
#include <cstdint>
#include <span>

#include "rest/core/EnumMember.h"

namespace rest::BConfigApi::Model {

template <class Owner>
struct ConfigPlatformEnumOf {
    enum class Type : std::int32_t { IOS = 0, ANDROID = 1, BOTH = 2 };
    static constexpr std::array<core::EnumMember<Type>, 3> Members{{{Type::IOS, "IOS"}, {Type::ANDROID, "ANDROID"}, {Type::BOTH, "BOTH"}}};
    friend constexpr std::span<const core::EnumMember<Type>> EnumMembersOf(Type) { return Members; }
};
template <class Owner>
using ConfigPlatformEnum = typename ConfigPlatformEnumOf<Owner>::Type;

}  // namespace rest::BConfigApi::Model
