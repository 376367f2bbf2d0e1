#include "rest/core/Decimal.h"

#include <algorithm>
#include <stdexcept>

namespace rest::core {

namespace {

__extension__ typedef unsigned __int128 Magnitude;

constexpr Magnitude MaxMagnitude = (static_cast<Magnitude>(1) << 96) - 1;

Magnitude PowerOfTen(int exponent) {
    Magnitude p = 1;
    for (int i = 0; i < exponent; ++i) p *= 10;
    return p;
}

// The digits as a magnitude; none when they exceed 96 bits.
std::optional<Magnitude> ToMagnitude(std::string_view digits) {
    Magnitude value = 0;
    for (char c : digits) {
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > MaxMagnitude) return std::nullopt;
    }
    return value;
}

}  // namespace

Decimal::Decimal(std::int64_t value) : negative_(value < 0) {
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    low_ = magnitude;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::string digits;
    int fractionDigits = 0;
    bool anyDigit = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, anyDigit = true) digits += text[i];
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, anyDigit = true) {
            digits += text[i];
            ++fractionDigits;
        }
    }
    if (!anyDigit) return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
        if (i == text.size()) return std::nullopt;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            if (exponent > 10'000) return std::nullopt;  // far beyond anything a decimal holds
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    int scale = fractionDigits - exponent;
    if (digits.empty()) scale = std::clamp(scale, 0, MaxScale);
    if (scale < 0) {
        if (digits.size() + static_cast<std::size_t>(-scale) > 29) return std::nullopt;
        digits.append(static_cast<std::size_t>(-scale), '0');
        scale = 0;
    }
    auto magnitude = ToMagnitude(digits);
    // Trailing fraction zeros carry no value: drop them while the number does not fit.
    while ((scale > MaxScale || !magnitude) && scale > 0 && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
        --scale;
        magnitude = ToMagnitude(digits);
    }
    if (scale > MaxScale || !magnitude) return std::nullopt;

    Decimal result;
    result.low_ = static_cast<std::uint64_t>(*magnitude);
    result.high_ = static_cast<std::uint32_t>(*magnitude >> 64);
    result.scale_ = static_cast<std::uint8_t>(scale);
    result.negative_ = negative;
    return result;
}

Decimal Decimal::Parse(std::string_view text) {
    if (auto value = TryParse(text)) return *value;
    throw std::invalid_argument("'" + std::string(text) + "' is no decimal number that fits 96 bits and 28 decimals.");
}

std::string Decimal::ToString() const {
    Magnitude magnitude = (static_cast<Magnitude>(high_) << 64) | low_;
    std::string digits;
    do {
        digits += static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    while (digits.size() <= scale_) digits += '0';
    std::reverse(digits.begin(), digits.end());
    if (scale_ > 0) digits.insert(digits.size() - scale_, 1, '.');
    return IsNegative() ? "-" + digits : digits;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    const bool aNegative = a.IsNegative();
    if (aNegative != b.IsNegative()) return aNegative ? -1 : 1;
    const Magnitude ma = (static_cast<Magnitude>(a.high_) << 64) | a.low_;
    const Magnitude mb = (static_cast<Magnitude>(b.high_) << 64) | b.low_;
    // Whole parts first, then the fractions brought to one scale (they stay below 10^28).
    const Magnitude pa = PowerOfTen(a.scale_), pb = PowerOfTen(b.scale_);
    const Magnitude wa = ma / pa, wb = mb / pb;
    int order = 0;
    if (wa != wb) {
        order = wa < wb ? -1 : 1;
    } else {
        const int common = std::max(a.scale_, b.scale_);
        const Magnitude fa = (ma % pa) * PowerOfTen(common - a.scale_);
        const Magnitude fb = (mb % pb) * PowerOfTen(common - b.scale_);
        order = fa == fb ? 0 : (fa < fb ? -1 : 1);
    }
    return aNegative ? -order : order;
}

}  // namespace rest::core
