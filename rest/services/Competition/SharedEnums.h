/*
 * Builds, for each owner type, enumerations of its own together with a table that pairs the
 * constants with their names. Each enumeration is nested in a struct template on the owner, and an
 * alias gives the short way to name it. Code holding only a value reaches the table through
 * EnumMembersOf, which argument-dependent lookup finds in the enclosing struct.
 */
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
    // The numbers belong to this enumeration alone: PRIVATE is 1 here but 0 in RoomTypeEnumOf, so
    // a raw number must not be carried from one to the other.
    enum class Type : std::int32_t { PUBLIC = 0, PRIVATE = 1 };
    // The array's size is written by hand and must follow the constants: an entry too many does
    // not compile.
    static constexpr std::array<core::EnumMember<Type>, 2> Members{{{Type::PUBLIC, "PUBLIC"}, {Type::PRIVATE, "PRIVATE"}}};
    friend constexpr std::span<const core::EnumMember<Type>> EnumMembersOf(Type) { return Members; }
};
// Owner cannot be deduced from a value of the nested type, so a template that needs it must be
// given it explicitly.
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
    // ADMINACTION alone has a third string, spelled with an underscore that the constant's name
    // lacks.
    static constexpr std::array<core::EnumMember<Type>, 4> Members{{{Type::TEXT, "TEXT"},
                                                                    {Type::SYSTEM, "SYSTEM"},
                                                                    {Type::ACTION, "ACTION"},
                                                                    {Type::ADMINACTION, "ADMINACTION", "ADMIN_ACTION"}}};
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

// The weekdays, numbered from `First`: an event's weekday counts from 0, the items of a
// tournament's list of event days from 1.
template <class Owner, int First>
struct WeekdayEnumOf {
    // Only MONDAY is given a number and the rest count on from it: SUNDAY is 6 when First is 0 and
    // 7 when First is 1.
    enum class Type : std::int32_t { MONDAY = First, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY };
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
using DayOfWeekEnum = typename WeekdayEnumOf<Owner, 0>::Type;
// First is part of the type, so even for one owner this differs from DayOfWeekEnum. The number 1
// is MONDAY here and TUESDAY there, so convert by constant, not by number.
template <class Owner>
using EventDaysEnum = typename WeekdayEnumOf<Owner, 1>::Type;

}  // namespace rest::competition
