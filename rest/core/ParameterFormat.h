#pragma once
// How a parameter value becomes the text that travels in a request, for any C++ value the
// endpoints pass: none (std::nullopt, an empty optional, nullptr) gives the empty text; dates use
// the date-time pattern; truth values are "true"/"false"; collections join their elements with
// ","; enumerations give their wire name, else their member name, else their number; numbers
// are invariant; texts stay as they are; anything with ToString() (base::Guid) gives that.
#include <concepts>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "base/DateTime.h"
#include "base/Invariant.h"
#include "rest/core/DateFormat.h"
#include "rest/core/DateTimeOffset.h"
#include "rest/core/EnumMember.h"
#include "rest/core/Multimap.h"
#include "rest/core/StringMap.h"

namespace rest::core {

namespace detail {

template <class T>
concept StringLike = std::convertible_to<const T&, std::string_view>;
template <class T>
concept Dictionary = std::ranges::range<T> && requires {
    typename T::key_type;
    typename T::mapped_type;
};
template <class T>
concept Collection = std::ranges::range<T> && !StringLike<T>;
template <class T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVariant : std::false_type {};
template <class... T>
struct IsVariant<std::variant<T...>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

template <class>
inline constexpr bool AlwaysFalse = false;

}  // namespace detail

// `dateFormat` is a callable giving the date-time pattern; it is asked only when a date is met.
// GCC 12 under the sanitizers reports the contents of an empty optional as maybe uninitialised
// although they are never read.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
template <class T, class DateFormatSource>
std::string ParameterText(const T& value, const DateFormatSource& dateFormat) {
    if constexpr (std::is_same_v<T, std::nullopt_t> || std::is_same_v<T, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_pointer_v<T> && detail::StringLike<T>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (detail::IsOptional<T>::value) {
        if (!value.has_value()) return std::string();
        return ParameterText(value.value(), dateFormat);
    } else if constexpr (detail::IsVariant<T>::value) {
        return std::visit([&](const auto& alternative) { return ParameterText(alternative, dateFormat); }, value);
    } else if constexpr (std::is_same_v<T, base::DateTime>) {
        return FormatDateTime(value, dateFormat());
    } else if constexpr (std::is_same_v<T, DateTimeOffset>) {
        return FormatDateTimeOffset(value, dateFormat());
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (detail::StringLike<T>) {
        return std::string(std::string_view(value));
    } else if constexpr (detail::IsPair<T>::value) {
        return "[" + ParameterText(value.first, dateFormat) + ", " + ParameterText(value.second, dateFormat) + "]";
    } else if constexpr (std::is_same_v<T, StringMap>) {
        return ParameterText(value.Entries(), dateFormat);
    } else if constexpr (detail::Collection<T>) {
        std::string out;
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            out += ParameterText(element, dateFormat);
            first = false;
        }
        return out;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(DescribedEnum<T>, "declare the enumeration's members with rest::core::EnumMembers");
        if (const auto* member = FindEnumMember(value))
            return std::string(member->WireName ? *member->WireName : member->Name);
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return base::Invariant::ToString(static_cast<std::conditional_t<std::is_same_v<T, float>, float, double>>(value));
    } else if constexpr (detail::HasToString<T>) {
        return std::string(value.ToString());
    } else {
        static_assert(detail::AlwaysFalse<T>, "this type has no parameter text");
    }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace detail {

template <class Pairs, class DateFormatSource>
void AddPairs(Multimap<std::string, std::string>& result, std::string_view collectionFormat, const std::string& name,
              const Pairs& pairs, const DateFormatSource& dateFormat) {
    const bool deep = collectionFormat == "deepObject";
    for (const auto& [key, item] : pairs) {
        const std::string keyText = ParameterText(key, dateFormat);
        result.Add(deep ? name + "[" + keyText + "]" : keyText, ParameterText(item, dateFormat));
    }
}

template <class Elements, class DateFormatSource>
void AddElements(Multimap<std::string, std::string>& result, const std::string& name, const Elements& elements,
                 const DateFormatSource& dateFormat) {
    for (const auto& element : elements) result.Add(name, ParameterText(element, dateFormat));
}

}  // namespace detail

// The query entries of one parameter. "multi" gives one entry per element of a collection (a
// dictionary's pairs included); a dictionary otherwise gives one entry per pair, named name[key]
// under "deepObject" and key alone under any other format; anything else one entry with the
// value's text, so a collection arrives comma-joined.
template <class T, class DateFormatSource>
Multimap<std::string, std::string> ParameterEntries(std::string_view collectionFormat, const std::string& name,
                                                    const T& value, const DateFormatSource& dateFormat) {
    if constexpr (detail::IsOptional<T>::value) {
        if (value) return ParameterEntries(collectionFormat, name, *value, dateFormat);
    }
    const bool multi = collectionFormat == "multi";
    Multimap<std::string, std::string> result;
    if constexpr (std::is_same_v<T, StringMap>) {
        const auto entries = value.Entries();
        if (multi) detail::AddElements(result, name, entries, dateFormat);
        else detail::AddPairs(result, collectionFormat, name, entries, dateFormat);
    } else if constexpr (detail::Dictionary<T>) {
        if (multi) detail::AddElements(result, name, value, dateFormat);
        else detail::AddPairs(result, collectionFormat, name, value, dateFormat);
    } else if constexpr (detail::Collection<T>) {
        if (multi) detail::AddElements(result, name, value, dateFormat);
        else result.Add(name, ParameterText(value, dateFormat));
    } else {
        result.Add(name, ParameterText(value, dateFormat));
    }
    return result;
}

}  // namespace rest::core
