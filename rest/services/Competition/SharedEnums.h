#pragma once
// The enumerations that several competition models share. As in rest/core/SharedEnums.h, each
// model names its own copy (`using TypeEnum = competition::TeamTypeEnum<TeamResponse>;`), so two
// models never share an enumeration type, only its constants.
#include <array>
#include <cstdint>
#include <span>

#include "rest/core/EnumMember.h"

namespace rest::competition {

template <class Owner>
struct TeamTypeEnumOf {
    enum class Type : std::int32_t { PUBLIC = 0, PRIVATE = 1 };
    static constexpr std::array<core::EnumMember<Type>, 2> Members{{{Type::PUBLIC, "PUBLIC"}, {Type::PRIVATE, "PRIVATE"}}};
    friend constexpr std::span<const core::EnumMember<Type>> EnumMembersOf(Type) { return Members; }
};
template <class Owner>
using TeamTypeEnum = typename TeamTypeEnumOf<Owner>::Type;

template <class Owner>
struct RoomTypeEnumOf {
    enum class Type : std::int32_t { PRIVATE = 0, GROUP = 1 };
    static constexpr std::array<core::EnumMember<Type>, 2> Members{{{Type::PRIVATE, "PRIVATE"}, {Type::GROUP, "GROUP"}}};
    friend constexpr std::span<const core::EnumMember<Type>> EnumMembersOf(Type) { return Members; }
};
template <class Owner>
using RoomTypeEnum = typename RoomTypeEnumOf<Owner>::Type;

template <class Owner>
struct MessageTypeEnumOf {
    enum class Type : std::int32_t { TEXT = 0, SYSTEM = 1, ACTION = 2, ADMINACTION = 3 };
    static constexpr std::array<core::EnumMember<Type>, 4> Members{
        {{Type::TEXT, "TEXT"}, {Type::SYSTEM, "SYSTEM"}, {Type::ACTION, "ACTION"}, {Type::ADMINACTION, "ADMINACTION", "ADMIN_ACTION"}}};
    friend constexpr std::span<const core::EnumMember<Type>> EnumMembersOf(Type) { return Members; }
};
template <class Owner>
using MessageTypeEnum = typename MessageTypeEnumOf<Owner>::Type;

// What a help request asks for and what a help item gives.
template <class Owner>
struct HelpTypeEnumOf {
    enum class Type : std::int32_t { LIFE = 0, BOOST = 1 };
    static constexpr std::array<core::EnumMember<Type>, 2> Members{{{Type::LIFE, "LIFE"}, {Type::BOOST, "BOOST"}}};
    friend constexpr std::span<const core::EnumMember<Type>> EnumMembersOf(Type) { return Members; }
};
template <class Owner>
using HelpTypeEnum = typename HelpTypeEnumOf<Owner>::Type;

// An event's weekday, numbered from 0.
template <class Owner>
struct DayOfWeekEnumOf {
    enum class Type : std::int32_t { MONDAY = 0, TUESDAY = 1, WEDNESDAY = 2, THURSDAY = 3, FRIDAY = 4, SATURDAY = 5, SUNDAY = 6 };
    static constexpr std::array<core::EnumMember<Type>, 7> Members{{{Type::MONDAY, "MONDAY"},
                                                                   {Type::TUESDAY, "TUESDAY"},
                                                                   {Type::WEDNESDAY, "WEDNESDAY"},
                                                                   {Type::THURSDAY, "THURSDAY"},
                                                                   {Type::FRIDAY, "FRIDAY"},
                                                                   {Type::SATURDAY, "SATURDAY"},
                                                                   {Type::SUNDAY, "SUNDAY"}}};
    friend constexpr std::span<const core::EnumMember<Type>> EnumMembersOf(Type) { return Members; }
};
template <class Owner>
using DayOfWeekEnum = typename DayOfWeekEnumOf<Owner>::Type;

// The items of a tournament's list of event days: the same names, numbered from 1.
template <class Owner>
struct EventDaysEnumOf {
    enum class Type : std::int32_t { MONDAY = 1, TUESDAY = 2, WEDNESDAY = 3, THURSDAY = 4, FRIDAY = 5, SATURDAY = 6, SUNDAY = 7 };
    static constexpr std::array<core::EnumMember<Type>, 7> Members{{{Type::MONDAY, "MONDAY"},
                                                                   {Type::TUESDAY, "TUESDAY"},
                                                                   {Type::WEDNESDAY, "WEDNESDAY"},
                                                                   {Type::THURSDAY, "THURSDAY"},
                                                                   {Type::FRIDAY, "FRIDAY"},
                                                                   {Type::SATURDAY, "SATURDAY"},
                                                                   {Type::SUNDAY, "SUNDAY"}}};
    friend constexpr std::span<const core::EnumMember<Type>> EnumMembersOf(Type) { return Members; }
};
template <class Owner>
using EventDaysEnum = typename EventDaysEnumOf<Owner>::Type;

}  // namespace rest::competition
