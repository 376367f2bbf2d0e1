#pragma once
// Models of the service libraries as field tables. A model is a plain struct that lists its
// members, in the order they are written, in a static JsonModel():
//
//   struct TokenResponse {
//       std::optional<std::string> AccessToken;
//       std::optional<std::string> RefreshToken;
//       static constexpr auto JsonModel() {
//           using namespace rest::core;
//           return DescribeJson("TokenResponse", DataMember(&TokenResponse::AccessToken, "access_token"),
//                               DataMember(&TokenResponse::RefreshToken, "refresh_token"));
//       }
//   };
//
// Member types and their JSON: std::optional<std::string> and std::string (string),
// bool, integers (number, range-checked on reading), float/double (number), Decimal (number,
// exact), base::Guid (lower-case 8-4-4-4-12 string), base::DateTime (ISO 8601 string with its
// kind: Z, an offset, or none; AsDate() members "yyyy-MM-dd"), enumerations described by
// EnumMembers (their wire string), std::vector (array), maps with text keys (object, keys
// unchanged), other models (object), std::optional and std::shared_ptr of any of these (null when
// empty), and nlohmann::json (any value; include <nlohmann/json.hpp> where such a model is used).
//
// Writing: members in table order; a member whose emit-default flag is off is left out when it
// holds its type's zero value (none, 0, false, the empty GUID, the first enumeration value); with
// NullValueHandling::Ignore a member holding none is left out.
// Reading: JSON members are matched by name exactly, else ignoring letter case; unknown members
// are skipped or refused as MissingMemberHandling says; a required member must be present (null
// allowed); a JSON null sets none, or leaves the member untouched under NullValueHandling::Ignore.
// Models marked ReadThroughConstructor() also refuse none in their required members, as their
// full constructors do.
//
// Two orders: the table lists the members in the order they are written; a model whose full
// constructor takes them in another order says so, either with EnumerationsFirst() (the table is
// in constructor order and the members of enumeration type are written first) or with
// ConstructorOrder(&T::a, &T::b, ...). A member's property name (in ToString and in the full
// constructor's error) is its JSON name in PascalCase ("deviceId" DeviceId, "access_token"
// AccessToken) unless Named("...") gives it. A model is made for reading through a constructor
// that takes ReadingConstructor when it has one (rest/core/Model.h), else through T{}.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/StringUtil.h"
#include "rest/core/DateFormat.h"
#include "rest/core/Decimal.h"
#include "rest/core/EnumMember.h"
#include "rest/core/JsonValue.h"
#include "rest/core/OpenAPIDateConverter.h"

namespace rest::core {

enum class JsonPresence { Optional, Required };

template <class T, class M>
struct JsonMember {
    using Model = T;
    using Type = M;

    M T::*Pointer;
    std::string_view Name;
    bool Declared;     // a declared JSON name is used exactly as declared
    bool Required;
    bool EmitDefault;
    bool DateOnly = false;
    std::string_view PropertyName = {};  // empty: the JSON name in PascalCase

    // The member holds a calendar date, written "yyyy-MM-dd".
    constexpr JsonMember AsDate() const {
        JsonMember copy = *this;
        copy.DateOnly = true;
        return copy;
    }
    // A property name that is not the JSON name in PascalCase.
    constexpr JsonMember Named(std::string_view propertyName) const {
        JsonMember copy = *this;
        copy.PropertyName = propertyName;
        return copy;
    }
};

// Tag of a model's reading constructor: the JSON reader makes the model through it, unchecked.
struct ReadingConstructor {
    explicit ReadingConstructor() = default;
};

// Friend of the models whose reading constructor is not public.
struct ModelAccess {
    template <class T>
    static T Make() {
        if constexpr (requires { T(ReadingConstructor{}); }) return T(ReadingConstructor{});
        else return T{};
    }
};


// A member under its declared JSON name. A required member is always written; an optional one is
// left out while it holds its zero value, unless emitDefault says otherwise.
template <class T, class M>
constexpr JsonMember<T, M> DataMember(M T::*pointer, std::string_view jsonName,
                                      JsonPresence presence = JsonPresence::Optional) {
    const bool required = presence == JsonPresence::Required;
    return {pointer, jsonName, true, required, required};
}
template <class T, class M>
constexpr JsonMember<T, M> DataMember(M T::*pointer, std::string_view jsonName, JsonPresence presence,
                                      bool emitDefault) {
    return {pointer, jsonName, true, presence == JsonPresence::Required, emitDefault};
}

// A member without a declared JSON name: its C++ name, renamed as the naming setting says.
template <class T, class M>
constexpr JsonMember<T, M> Property(M T::*pointer, std::string_view cppName) {
    return {pointer, cppName, false, false, true};
}

namespace detail {

template <class T>
struct JsonIsEnumeration : std::is_enum<T> {};
template <class T>
struct JsonIsEnumeration<std::optional<T>> : std::is_enum<T> {};

template <std::size_t N>
constexpr std::array<std::size_t, N> IdentityOrder() {
    std::array<std::size_t, N> order{};
    for (std::size_t i = 0; i < N; ++i) order[i] = i;
    return order;
}

}  // namespace detail

template <class T, class... M>
struct JsonModelDescriptor {
    static constexpr std::size_t Count = sizeof...(M);

    std::string_view ClassName;
    std::tuple<JsonMember<T, M>...> Members;
    bool ThroughConstructor = false;
    // Indexes into Members: the order they are written in, and the full constructor's order.
    std::array<std::size_t, Count> WriteOrder = detail::IdentityOrder<Count>();
    std::array<std::size_t, Count> ConstructorOrder = detail::IdentityOrder<Count>();

    constexpr JsonModelDescriptor ReadThroughConstructor() const {
        JsonModelDescriptor copy = *this;
        copy.ThroughConstructor = true;
        return copy;
    }

    // The table is in constructor order; members of enumeration type (plain or optional) are
    // written first, the others after them, each in table order.
    constexpr JsonModelDescriptor EnumerationsFirst() const {
        JsonModelDescriptor copy = *this;
        constexpr std::array<bool, Count> enumeration{detail::JsonIsEnumeration<M>::value...};
        std::size_t next = 0;
        for (std::size_t i = 0; i < Count; ++i)
            if (enumeration[i]) copy.WriteOrder[next++] = i;
        for (std::size_t i = 0; i < Count; ++i)
            if (!enumeration[i]) copy.WriteOrder[next++] = i;
        return copy;
    }

    // The table is in write order; the full constructor takes the members in this order (every
    // member once).
    template <class... P>
    constexpr JsonModelDescriptor WithConstructorOrder(P T::*... pointers) const {
        static_assert(sizeof...(P) == Count, "name every member once");
        JsonModelDescriptor copy = *this;
        std::size_t position = 0;
        (copy.SetConstructorPosition(position++, pointers), ...);
        return copy;
    }

private:
    template <class P>
    constexpr void SetConstructorPosition(std::size_t position, P T::*pointer) {
        std::size_t index = 0;
        bool found = false;
        std::apply(
            [&](const auto&... member) {
                auto match = [&](const auto& m) {
                    if constexpr (std::is_same_v<typename std::decay_t<decltype(m)>::Type, P>) {
                        if (m.Pointer == pointer) {
                            ConstructorOrder[position] = index;
                            found = true;
                        }
                    }
                    ++index;
                };
                (match(member), ...);
            },
            Members);
        if (!found) throw "a constructor member that is not in the table";
    }
};

template <class T, class... M>
constexpr JsonModelDescriptor<T, M...> DescribeJson(std::string_view className, JsonMember<T, M>... members) {
    return {className, std::tuple<JsonMember<T, M>...>(members...)};
}

// Calls f with member `index` of the descriptor's table.
template <class Descriptor, class F>
void VisitMember(const Descriptor& descriptor, std::size_t index, F&& f) {
    std::size_t i = 0;
    std::apply(
        [&](const auto&... member) {
            [[maybe_unused]] auto one = [&](const auto& m) {
                if (i++ == index) f(m);
            };
            (one(member), ...);
        },
        descriptor.Members);
}

// A member's property name, and the name of its full constructor's argument.
template <class T, class M>
std::string PropertyNameOf(const JsonMember<T, M>& member) {
    return member.PropertyName.empty() ? PascalCaseOf(member.Name) : std::string(member.PropertyName);
}
template <class T, class M>
std::string ArgumentNameOf(const JsonMember<T, M>& member) {
    return ToCamelCase(PropertyNameOf(member));
}

template <class T>
concept JsonModelType = requires { T::JsonModel(); };

namespace detail {

template <class T>
struct JsonIsOptional : std::false_type {};
template <class T>
struct JsonIsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct JsonIsSharedPtr : std::false_type {};
template <class T>
struct JsonIsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct JsonIsVector : std::false_type {};
template <class T, class A>
struct JsonIsVector<std::vector<T, A>> : std::true_type {};
template <class T>
concept JsonTextMap = requires {
    typename T::key_type;
    typename T::mapped_type;
} && std::is_same_v<typename T::key_type, std::string>;
template <class>
inline constexpr bool JsonAlwaysFalse = false;

inline constexpr std::string_view IsoDateTimePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK";

template <class E>
std::string_view WireName(const EnumMember<E>& member) {
    return member.WireName ? *member.WireName : member.Name;
}

// node.ToJson() as a J, dependent on J: this header sees nlohmann::json only declared, and a
// compiler may check a call that returns it by value where the template is written.
template <class J, class Node>
J PlainJson(const Node& node) {
    return node.ToJson();
}

}  // namespace detail

template <class T>
inline constexpr bool JsonNullable = detail::JsonIsOptional<T>::value || detail::JsonIsSharedPtr<T>::value ||
                                     std::is_same_v<T, nlohmann::json>;

// Whether the value stands for JSON null.
template <class T>
bool IsJsonNull(const T& value) {
    if constexpr (detail::JsonIsOptional<T>::value) return !value.has_value();
    else if constexpr (detail::JsonIsSharedPtr<T>::value) return value == nullptr;
    else if constexpr (std::is_same_v<T, nlohmann::json>) return value.is_null();
    else return false;
}

// Whether the value is its type's zero value.
template <class T>
bool IsJsonDefault(const T& value) {
    if constexpr (JsonNullable<T>) return IsJsonNull(value);
    else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_enum_v<T>) return value == T{};
    else if constexpr (std::is_same_v<T, Decimal>) return value.IsZero();
    else if constexpr (std::is_same_v<T, base::Guid>) return value.IsEmpty();
    else if constexpr (std::is_same_v<T, base::DateTime>) return value.Ticks() == 0;
    else return false;
}

template <class T>
void WriteJsonValue(JsonWriter& writer, const T& value, bool dateOnly = false);
template <class T>
T ReadJsonValue(const JsonNode& node, bool dateOnly = false);

namespace detail {

template <class T, class M>
std::string JsonMemberName(const JsonMember<T, M>& member, const JsonOptions& options) {
    if (member.Declared || options.Naming == JsonNaming::AsDeclared) return std::string(member.Name);
    return ToCamelCase(member.Name);
}

template <class T>
void WriteModel(JsonWriter& writer, const T& model) {
    constexpr auto descriptor = T::JsonModel();
    writer.BeginObject();
    for (const std::size_t index : descriptor.WriteOrder) {
        VisitMember(descriptor, index, [&](const auto& m) {
            const auto& value = model.*(m.Pointer);
            if (!m.EmitDefault && IsJsonDefault(value)) return;
            if (writer.Options().NullValues == NullValueHandling::Ignore && IsJsonNull(value)) return;
            writer.Key(JsonMemberName(m, writer.Options()));
            WriteJsonValue(writer, value, m.DateOnly);
        });
    }
    writer.EndObject();
}

// The first required member (in constructor order) that can be null and is: the full
// constructor's refusal, "<argument> is a required property for <Class> and cannot be null".
template <class T>
std::optional<std::string> FirstMissingProperty(const T& model) {
    constexpr auto descriptor = T::JsonModel();
    std::optional<std::string> missing;
    for (const std::size_t index : descriptor.ConstructorOrder) {
        if (missing) break;
        VisitMember(descriptor, index, [&](const auto& m) {
            using M = typename std::decay_t<decltype(m)>::Type;
            if constexpr (JsonNullable<M>) {
                if (m.Required && IsJsonNull(model.*(m.Pointer)))
                    missing = ArgumentNameOf(m) + " is a required property for " + std::string(descriptor.ClassName) +
                              " and cannot be null";
            }
        });
    }
    return missing;
}

// A null is skipped under NullValueHandling::Ignore, except where it would be a full
// constructor's argument of a type that cannot be null: that read fails.
template <class T, class M>
void ReadMember(T& model, const JsonMember<T, M>& member, const JsonNode& value, bool throughConstructor) {
    if (value.IsNull()) {
        if (value.Options().NullValues == NullValueHandling::Ignore && (JsonNullable<M> || !throughConstructor)) return;
        if constexpr (JsonNullable<M>) {
            model.*(member.Pointer) = M{};
            return;
        }
    }
    model.*(member.Pointer) = ReadJsonValue<M>(value, member.DateOnly);
}

template <class T>
T ReadModel(const JsonNode& node) {
    constexpr auto descriptor = T::JsonModel();
    constexpr std::size_t count = std::tuple_size_v<decltype(descriptor.Members)>;
    if (node.Type() != JsonType::Object) node.Fail("an object of " + std::string(descriptor.ClassName));
    T model = ModelAccess::Make<T>();
    std::array<bool, count> seen{};
    const JsonOptions& options = node.Options();
    // The JSON name of each table member, under these options.
    std::array<std::string, count> names;
    std::apply(
        [&](const auto&... m) {
            [[maybe_unused]] std::size_t i = 0;
            ((names[i++] = JsonMemberName(m, options)), ...);
        },
        descriptor.Members);
    const auto indexOf = [&names](const auto& matches) {
        return static_cast<std::size_t>(std::find_if(names.begin(), names.end(), matches) - names.begin());
    };
    for (const auto& member : node.Members()) {
        // The index of the table member this JSON member names: exactly, else ignoring case.
        std::size_t match = indexOf([&](const std::string& name) { return name == member.Name; });
        if (match == count)
            match = indexOf([&](const std::string& name) { return base::StringUtil::EqualsIgnoreCase(name, member.Name); });
        if (match == count) {
            if (options.MissingMembers == MissingMemberHandling::Error)
                member.Value.FailWith("Could not find member '" + std::string(member.Name) + "' on object of type '" +
                                      std::string(descriptor.ClassName) + "'.");
            continue;
        }
        seen[match] = true;
        std::size_t index = 0;
        std::apply(
            [&](const auto&... m) {
                [[maybe_unused]] auto read = [&](const auto& one) {
                    if (index++ == match) ReadMember(model, one, member.Value, descriptor.ThroughConstructor);
                };
                (read(m), ...);
            },
            descriptor.Members);
    }
    // Read through the full constructor: its refusal of a null (or absent) required member comes
    // first; the required flags then catch the value-typed members the JSON lacks.
    if constexpr (descriptor.ThroughConstructor) {
        if (const auto missing = FirstMissingProperty(model)) node.FailWith(*missing);
    }
    std::size_t index = 0;
    std::apply(
        [&](const auto&... m) {
            [[maybe_unused]] auto check = [&](const auto& one) {
                if (one.Required && !seen[index])
                    node.FailWith("Required property '" + names[index] + "' not found in JSON.");
                ++index;
            };
            (check(m), ...);
        },
        descriptor.Members);
    return model;
}

template <class I>
I ReadInteger(const JsonNode& node) {
    if constexpr (std::is_signed_v<I>) {
        const std::int64_t value = node.GetInt64();
        if (value < std::numeric_limits<I>::min() || value > std::numeric_limits<I>::max())
            node.Fail("a " + std::to_string(sizeof(I) * 8) + "-bit integer");
        return static_cast<I>(value);
    } else {
        const std::uint64_t value = node.GetUInt64();
        if (value > std::numeric_limits<I>::max()) node.Fail("a " + std::to_string(sizeof(I) * 8) + "-bit unsigned integer");
        return static_cast<I>(value);
    }
}

}  // namespace detail

template <class T>
void WriteJsonValue(JsonWriter& writer, const T& value, bool dateOnly) {
    if constexpr (detail::JsonIsOptional<T>::value || detail::JsonIsSharedPtr<T>::value) {
        if (IsJsonNull(value)) writer.Null();
        else WriteJsonValue(writer, *value, dateOnly);
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        writer.Value(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(DescribedEnum<T>, "declare the enumeration's members with rest::core::EnumMembers");
        if (const auto* member = FindEnumMember(value)) writer.String(detail::WireName(*member));
        else writer.Int(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.Int(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.UInt(value);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Double(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, Decimal>) {
        writer.Number(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (std::is_same_v<T, base::Guid>) {
        writer.String(value.ToString());
    } else if constexpr (std::is_same_v<T, base::DateTime>) {
        writer.String(dateOnly ? OpenAPIDateConverter::Write(value) : FormatDateTime(value, detail::IsoDateTimePattern));
    } else if constexpr (JsonModelType<T>) {
        detail::WriteModel(writer, value);
    } else if constexpr (detail::JsonTextMap<T>) {
        writer.BeginObject();
        for (const auto& [key, item] : value) {
            writer.Key(key);
            WriteJsonValue(writer, item, dateOnly);
        }
        writer.EndObject();
    } else if constexpr (detail::JsonIsVector<T>::value) {
        writer.BeginArray();
        for (const auto& item : value) WriteJsonValue(writer, item, dateOnly);
        writer.EndArray();
    } else {
        static_assert(detail::JsonAlwaysFalse<T>, "this type has no JSON form");
    }
}

template <class T>
T ReadJsonValue(const JsonNode& node, bool dateOnly) {
    if constexpr (detail::JsonIsOptional<T>::value) {
        if (node.IsNull()) return std::nullopt;
        return ReadJsonValue<typename T::value_type>(node, dateOnly);
    } else if constexpr (detail::JsonIsSharedPtr<T>::value) {
        if (node.IsNull()) return nullptr;
        return std::make_shared<typename T::element_type>(ReadJsonValue<typename T::element_type>(node, dateOnly));
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        return detail::PlainJson<T>(node);
    } else if constexpr (std::is_same_v<T, bool>) {
        return node.GetBool();
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(DescribedEnum<T>, "declare the enumeration's members with rest::core::EnumMembers");
        if (node.Type() != JsonType::String) node.Fail("an enumeration value");
        const std::string text = node.GetString();
        for (const auto& member : AllEnumMembers<T>())
            if (detail::WireName(member) == text) return member.Value;
        for (const auto& member : AllEnumMembers<T>())
            if (base::StringUtil::EqualsIgnoreCase(detail::WireName(member), text)) return member.Value;
        node.Fail("an enumeration value");
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger<T>(node);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(node.GetDouble());
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return node.GetDecimal();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return node.GetString();
    } else if constexpr (std::is_same_v<T, base::Guid>) {
        if (node.Type() == JsonType::String) {
            if (auto guid = base::Guid::TryParse(node.GetString())) return *guid;
        }
        node.Fail("an identifier");
    } else if constexpr (std::is_same_v<T, base::DateTime>) {
        if (node.Type() == JsonType::String) {
            const std::string text = node.GetString();
            if (auto date = dateOnly ? OpenAPIDateConverter::Read(text) : base::DateTime::TryParse(text)) return *date;
        }
        node.Fail(dateOnly ? "a date" : "a date and time");
    } else if constexpr (JsonModelType<T>) {
        return detail::ReadModel<T>(node);
    } else if constexpr (detail::JsonTextMap<T>) {
        T map;
        for (const auto& member : node.Members())
            map.emplace(std::string(member.Name), ReadJsonValue<typename T::mapped_type>(member.Value, dateOnly));
        return map;
    } else if constexpr (detail::JsonIsVector<T>::value) {
        T list;
        const std::size_t size = node.Size();
        list.reserve(size);
        for (std::size_t i = 0; i < size; ++i) list.push_back(ReadJsonValue<typename T::value_type>(node.At(i), dateOnly));
        return list;
    } else {
        static_assert(detail::JsonAlwaysFalse<T>, "this type has no JSON form");
    }
}

// The JSON text of a value under the given options.
template <class T>
std::string ToJsonText(const T& value, const JsonOptions& options) {
    JsonWriter writer(options);
    WriteJsonValue(writer, value);
    return writer.Take();
}

// The value read from JSON text; an empty or blank text reads as null. JsonError on failure.
template <class T>
T FromJsonText(std::string_view text, const JsonOptions& options) {
    const bool blank = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
    const JsonDocument document = JsonDocument::Parse(blank ? std::string_view("null") : text);
    return ReadJsonValue<T>(document.Root(options));
}

// A model's own ToJson: the process-wide defaults, indented.
template <JsonModelType T>
std::string ModelToJson(const T& model) {
    JsonOptions options = ResolveJsonOptions(nullptr);
    options.Formatting = JsonFormatting::Indented;
    return ToJsonText(model, options);
}

}  // namespace rest::core
