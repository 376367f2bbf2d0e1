#pragma once
// The enumerations that several models share: each model still has its own type, so
//   using PlatformEnum = core::PlatformEnum<UserRegistrationRequest>;
// inside UserRegistrationRequest and inside ProgressLogRequest are two distinct types with the
// same constants. Both are numbered from 0 and travel as their wire strings.
#include <array>
#include <cstdint>
#include <span>

#include "rest/core/EnumMember.h"

namespace rest::core {

template <class Owner>
struct PlatformEnumOf {
    enum class Type : std::int32_t { IOS = 0, ANDROID = 1 };
    static constexpr std::array<EnumMember<Type>, 2> Members{{{Type::IOS, "IOS"}, {Type::ANDROID, "ANDROID"}}};
    friend constexpr std::span<const EnumMember<Type>> EnumMembersOf(Type) { return Members; }
};
template <class Owner>
using PlatformEnum = typename PlatformEnumOf<Owner>::Type;

// The 49 regions; both GB and UK exist, and WORLDWIDE travels as "WORLD_WIDE".
template <class Owner>
struct RegionEnumOf {
    enum class Type : std::int32_t {
        AE, AR, AT, AU, BE, BD, BR, CA, CH, CN, DE, DK, EG, ES, FI, FR, GB, HK, ID, IN, IS, IT, JP, KR, KZ,
        LATAM, LU, MX, MY, NA, NG, NL, NO, PL, PK, QA, RU, SA, SE, SG, TH, TR, UK, US, VN, WORLDWIDE, EMEA, APAC, OTHER,
    };
    static constexpr std::array<EnumMember<Type>, 49> Members{{
        {Type::AE, "AE"},       {Type::AR, "AR"},       {Type::AT, "AT"},     {Type::AU, "AU"},
        {Type::BE, "BE"},       {Type::BD, "BD"},       {Type::BR, "BR"},     {Type::CA, "CA"},
        {Type::CH, "CH"},       {Type::CN, "CN"},       {Type::DE, "DE"},     {Type::DK, "DK"},
        {Type::EG, "EG"},       {Type::ES, "ES"},       {Type::FI, "FI"},     {Type::FR, "FR"},
        {Type::GB, "GB"},       {Type::HK, "HK"},       {Type::ID, "ID"},     {Type::IN, "IN"},
        {Type::IS, "IS"},       {Type::IT, "IT"},       {Type::JP, "JP"},     {Type::KR, "KR"},
        {Type::KZ, "KZ"},       {Type::LATAM, "LATAM"}, {Type::LU, "LU"},     {Type::MX, "MX"},
        {Type::MY, "MY"},       {Type::NA, "NA"},       {Type::NG, "NG"},     {Type::NL, "NL"},
        {Type::NO, "NO"},       {Type::PL, "PL"},       {Type::PK, "PK"},     {Type::QA, "QA"},
        {Type::RU, "RU"},       {Type::SA, "SA"},       {Type::SE, "SE"},     {Type::SG, "SG"},
        {Type::TH, "TH"},       {Type::TR, "TR"},       {Type::UK, "UK"},     {Type::US, "US"},
        {Type::VN, "VN"},       {Type::WORLDWIDE, "WORLDWIDE", "WORLD_WIDE"}, {Type::EMEA, "EMEA"},
        {Type::APAC, "APAC"},   {Type::OTHER, "OTHER"},
    }};
    friend constexpr std::span<const EnumMember<Type>> EnumMembersOf(Type) { return Members; }
};
template <class Owner>
using RegionEnum = typename RegionEnumOf<Owner>::Type;

}  // namespace rest::core
