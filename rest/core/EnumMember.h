#pragma once
// The names of a model enumeration: each member's own name and, where the model declares one,
// the text that stands for it on the wire ("TYPE1" travels as "TYPE_1"). A model declares them by
// specialising EnumMembers:
//
//   template <> struct rest::core::EnumMembers<LevelType> {
//       static constexpr std::array<EnumMember<LevelType>, 2> Members{{
//           {LevelType::TYPE1, "TYPE1", "TYPE_1"}, {LevelType::TYPE2, "TYPE2", "TYPE_2"}}};
//   };
//
// or, for an enumeration nested in a class (a class template among them, where no specialisation
// can name it), with a function found by argument-dependent lookup:
//
//   friend constexpr std::span<const EnumMember<Type>> EnumMembersOf(Type) { return TypeMembers; }
//
// Members are numbered as the enumeration says: from 0 as a rule, from 1 for the day names that
// type the items of a list.
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace rest::core {

template <class E>
struct EnumMember {
    E Value;
    std::string_view Name;
    std::optional<std::string_view> WireName = std::nullopt;
};

template <class E>
struct EnumMembers;

template <class E>
concept EnumMembersSpecialised = requires { EnumMembers<E>::Members; };
template <class E>
concept EnumMembersFound = requires(E value) {
    { EnumMembersOf(value) } -> std::convertible_to<std::span<const EnumMember<E>>>;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && (EnumMembersSpecialised<E> || EnumMembersFound<E>);

// Every declared member of the enumeration, in declaration order.
template <DescribedEnum E>
constexpr std::span<const EnumMember<E>> AllEnumMembers() {
    if constexpr (EnumMembersSpecialised<E>) return std::span<const EnumMember<E>>(EnumMembers<E>::Members);
    else return EnumMembersOf(E{});
}

// The first declared member with this value, or null for a number that names none.
template <DescribedEnum E>
const EnumMember<E>* FindEnumMember(E value) {
    for (const auto& member : AllEnumMembers<E>()) {
        if (member.Value == value) return &member;
    }
    return nullptr;
}

template <DescribedEnum E>
bool HasEnumMemberAttrValue(E value) {
    const auto* member = FindEnumMember(value);
    return member && member->WireName;
}

template <DescribedEnum E>
std::optional<std::string_view> GetEnumMemberAttrValue(E value) {
    const auto* member = FindEnumMember(value);
    return member ? member->WireName : std::nullopt;
}

}  // namespace rest::core
