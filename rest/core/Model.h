#pragma once
// The frame of the service libraries' data models: a model is its members, its full constructor
// and its field table (rest/core/JsonModel.h); the rest comes from here.
//
//   struct TokenResponse : core::Model<TokenResponse> {
//       std::optional<std::string> AccessToken;
//       std::optional<std::string> RefreshToken;
//       explicit TokenResponse(std::optional<std::string> accessToken = {}, std::optional<std::string> refreshToken = {})
//           : AccessToken(std::move(accessToken)), RefreshToken(std::move(refreshToken)) { RequireProperties(); }
//       static constexpr auto JsonModel() {
//           using namespace rest::core;
//           return DescribeJson("TokenResponse", DataMember(&TokenResponse::AccessToken, "access_token", Required),
//                               DataMember(&TokenResponse::RefreshToken, "refresh_token"));
//       }
//   private:
//       friend core::ModelAccess;
//       explicit TokenResponse(core::ReadingConstructor) {}  // the JSON reader's; checks nothing
//   };
//
// - The full constructor takes every member, in constructor order, each defaulted to its zero
//   value; RequireProperties() refuses the first required member that can be null and is, with
//   MissingArgumentError naming "<argument> is a required property for <Class> and cannot be null".
// - ToString(): "class <Class> {\n", one "  <Property>: <value>\n" line per member in constructor
//   order, "}\n". Values: texts as they are, "True"/"False", integers and numbers in invariant
//   form, identifiers 8-4-4-4-12, enumerations by their constant's name (a number that names none
//   in decimal), date-times "MM/dd/yyyy HH:mm:ss", a nested model by its own ToString (so an empty
//   line follows it), a list "List" and a map "Map" (never their items), JSON values as JSON text;
//   none gives nothing after the colon.
// - ToJson(): indented JSON under the process-wide defaults.
// - Validate(): no results; the models carry no rules.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/Invariant.h"
#include "rest/core/Decimal.h"
#include "rest/core/EnumMember.h"
#include "rest/core/Errors.h"
#include "rest/core/JsonModel.h"

namespace rest::core {

// Shorthands for field tables.
inline constexpr JsonPresence Required = JsonPresence::Required;
inline constexpr JsonPresence Optional = JsonPresence::Optional;

// What a model's validation hook is given and gives back.
struct ValidationContext {
    const void* ObjectInstance = nullptr;
};
struct ValidationResult {
    std::string ErrorMessage;
    std::vector<std::string> MemberNames;
};

class IValidatableObject {
public:
    virtual ~IValidatableObject() = default;
    virtual std::vector<ValidationResult> Validate(const ValidationContext& validationContext) const = 0;

protected:
    IValidatableObject() = default;
    IValidatableObject(const IValidatableObject&) = default;
    IValidatableObject& operator=(const IValidatableObject&) = default;
};

namespace detail {

template <class T>
concept HasModelToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

// A member's value as ToString shows it.
template <class M>
std::string ModelValueText(const M& value) {
    if constexpr (JsonIsOptional<M>::value || JsonIsSharedPtr<M>::value) {
        return IsJsonNull(value) ? std::string() : ModelValueText(*value);
    } else if constexpr (std::is_same_v<M, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<M, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<M>) {
        if (const auto* member = FindEnumMember(value)) return std::string(member->Name);
        return std::to_string(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<M>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<M>) {
        return base::Invariant::ToString(static_cast<std::conditional_t<std::is_same_v<M, float>, float, double>>(value));
    } else if constexpr (std::is_same_v<M, base::DateTime>) {
        return value.ToString("MM'/'dd'/'yyyy HH':'mm':'ss");
    } else if constexpr (std::is_same_v<M, nlohmann::json>) {
        return value.dump();
    } else if constexpr (JsonIsVector<M>::value) {
        return "List";
    } else if constexpr (JsonTextMap<M>) {
        return "Map";
    } else if constexpr (HasModelToString<M>) {
        return std::string(value.ToString());  // models, identifiers, decimals
    } else {
        static_assert(JsonAlwaysFalse<M>, "this member type has no text form");
    }
}

}  // namespace detail

// The full constructor's refusal for the first required member (in constructor order) that can
// be null and is; nothing when there is none.
template <JsonModelType T>
void RequireProperties(const T& model) {
    if (auto missing = detail::FirstMissingProperty(model)) throw MissingArgumentError(std::move(*missing));
}

template <JsonModelType T>
std::string ModelToString(const T& model) {
    constexpr auto descriptor = T::JsonModel();
    std::string text = "class " + std::string(descriptor.ClassName) + " {\n";
    for (const std::size_t index : descriptor.ConstructorOrder) {
        VisitMember(descriptor, index, [&](const auto& m) {
            text += "  " + PropertyNameOf(m) + ": " + detail::ModelValueText(model.*(m.Pointer)) + "\n";
        });
    }
    return text + "}\n";
}

// The base of a model class: ToString, ToJson and Validate from the field table.
template <class Derived>
class Model : public IValidatableObject {
public:
    std::string ToString() const { return ModelToString(Self()); }
    virtual std::string ToJson() const { return ModelToJson(Self()); }
    std::vector<ValidationResult> Validate(const ValidationContext&) const override { return {}; }

protected:
    Model() = default;
    // For the full constructor's body, once the members are stored.
    void RequireProperties() const { core::RequireProperties(Self()); }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace rest::core
