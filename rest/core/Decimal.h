#pragma once
// An exact decimal number for money values: a 96-bit magnitude, a sign and a scale of 0 to 28
// (value = magnitude / 10^scale), as the services' decimal members are. It travels as text and
// never passes through floating point. The scale is kept: 1.50 stays "1.50", and compares equal
// to 1.5.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rest::core {

class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    Decimal(std::int64_t value);  // NOLINT: implicit, as whole numbers are decimals

    // Plain or exponent notation ("-12.50", "1e3", "2.5E-2"), with no blanks. A value that cannot
    // be held exactly (more than 28 fraction digits, or a magnitude beyond 96 bits) is refused
    // rather than rounded; trailing zeros beyond what fits are dropped, as they change nothing.
    static std::optional<Decimal> TryParse(std::string_view text);
    static Decimal Parse(std::string_view text);  // std::invalid_argument

    // Invariant text with the kept scale: "-12.50", "0.001", "7". Never exponent notation.
    std::string ToString() const;

    int Scale() const { return scale_; }
    bool IsNegative() const { return negative_ && !IsZero(); }
    bool IsZero() const { return high_ == 0 && low_ == 0; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

private:
    static int Compare(const Decimal& a, const Decimal& b);

    std::uint64_t low_ = 0;   // magnitude, low 64 bits
    std::uint32_t high_ = 0;  // magnitude, high 32 bits
    std::uint8_t scale_ = 0;
    bool negative_ = false;
};

}  // namespace rest::core
