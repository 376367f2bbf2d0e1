#pragma once
// Composite formatting of the game's texts ("{0} coins", "{0:D2}:{1:D2}", "{0,5}"), always in the
// invariant culture. Format texts are data: a placeholder that is malformed, names a missing
// argument or asks for a format we do not support is kept as literal text rather than throwing,
// as are stray braces; "{{" and "}}" give single braces.
//
// Supported per argument:
//   integers: none/G, D[n], X[n]/x[n], F[n], N[n], custom ("00", "#,##0", "0.0")
//   float/double: none/G/R (shortest round trip, see base/Invariant.h), F[n], N[n], custom
//   strings, bool ("True"/"False") and char: formats ignored, as the game's runtime did
// Rounding is half away from zero; F and N round the exact binary value, custom formats first
// round to 15 (double) or 7 (float) significant digits, so 2.675 gives "2.67" with F2 but
// "2.68" with "0.00". With F, N and custom formats a value that rounds to zero has no minus sign.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace base {

class FormatArg {
public:
    enum class Type { Signed, Unsigned, Float, Double, Bool, Char, String };

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : bits_(static_cast<int>(sizeof(T) * 8)) {
        if constexpr (std::is_signed_v<T>) {
            type_ = Type::Signed;
            signed_ = value;
        } else {
            type_ = Type::Unsigned;
            unsigned_ = value;
        }
    }
    FormatArg(bool value) : type_(Type::Bool), signed_(value) {}
    FormatArg(char value) : type_(Type::Char), signed_(value) {}
    FormatArg(float value) : type_(Type::Float), double_(value) {}
    FormatArg(double value) : type_(Type::Double), double_(value) {}
    FormatArg(std::string_view value) : type_(Type::String), string_(value) {}
    FormatArg(const std::string& value) : type_(Type::String), string_(value) {}
    FormatArg(const char* value) : type_(Type::String), string_(value ? value : "") {}

    Type type() const { return type_; }
    std::int64_t AsSigned() const { return signed_; }
    std::uint64_t AsUnsigned() const { return unsigned_; }
    double AsDouble() const { return double_; }
    std::string_view AsString() const { return string_; }
    int Bits() const { return bits_; }

private:
    Type type_ = Type::String;
    int bits_ = 0;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double double_ = 0;
    std::string_view string_;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return FormatList(format, list);
}

// One value with one format, as value.ToString("F1") in the game's code. The format is code, not
// data, so an unsupported one throws std::invalid_argument.
std::string FormatValue(const FormatArg& value, std::string_view format);

}  // namespace base
