/*
 * Turns numbers and truth values into text and back. Real numbers are written by Shortest, which
 * takes the digits from std::to_chars and lays them out itself. The integer and real parsers both
 * take the sign off first, work on the unsigned rest and put the sign back last. Refused text
 * gives an empty optional, and no state is kept between calls.
 */
#include "base/Invariant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "base/StringUtil.h"

namespace base::Invariant {
namespace {

bool IsInvariantSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsInvariantDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() && IsInvariantSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsInvariantSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Trims, then takes one leading sign off: true for '-'.
bool TakeSign(std::string_view& text) {
    // Trimming comes before the sign, so " -5" is negative. A space or second sign after the first
    // stays in the text, and the parsers then refuse "- 5" and "+-5".
    text = TrimSpace(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || negative)) text.remove_prefix(1);
    return negative;
}

// Writes the shortest round-trip digits the way the game's runtime laid them out: plain while the
// decimal exponent fits in max(digit count, plainDigits) and is not below 1e-4, else d.dddE+XX.
template <class T>
std::string Shortest(T value, int plainDigits) {
    // Values without ordinary digits leave here, because the code below needs an exponent to find.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";

    char buf[64];
    // Without a precision, to_chars gives the fewest digits that read back to the same value:
    // 123.45 becomes "1.2345e+02".
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<std::size_t>(result.ptr - buf));
    const std::size_t e = sci.find('e');
    std::string digits;
    bool negative = false;
    for (const char c : sci.substr(0, e)) {
        if (c == '-') negative = true;
        else if (IsInvariantDigit(c)) digits += c;
    }
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);

    const int count = static_cast<int>(digits.size());
    // For 123.45 the digits are "12345", the exponent is 2 and the scale is 3.
    const int scale = exponent + 1;  // digits before the decimal point
    std::string out = negative ? "-" : "";
    // For a double, 1e16 has scale 17 and stays plain, while 1e17 has scale 18 and becomes
    // "1E+17". At the low end 0.0001 has scale -3 and stays plain.
    if (scale > std::max(count, plainDigits) || scale < -3) {
        out += digits[0];
        if (count > 1) out.append(".").append(digits, 1);
        const int a = exponent < 0 ? -exponent : exponent;
        out += exponent < 0 ? "E-" : "E+";
        if (a < 10) out += '0';
        out += std::to_string(a);
    } else if (scale <= 0) {
        // 0.05 has scale -1: one zero goes between "0." and the digit 5.
        out.append("0.").append(static_cast<std::size_t>(-scale), '0').append(digits);
    } else if (scale >= count) {
        // 1500 has digits "15" and scale 4, so two zeros are appended.
        out.append(digits).append(static_cast<std::size_t>(scale - count), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(scale)).append(".").append(digits, static_cast<std::size_t>(scale));
    }
    return out;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    const bool negative = TakeSign(text);
    // Blank text and a lone sign end here; without this check they would read as 0.
    if (text.empty()) return std::nullopt;
    using U = std::make_unsigned_t<T>;
    // The negative range reaches one further than the positive: 2147483648 is allowed for an int
    // only after a minus.
    const U limit = negative ? U(std::numeric_limits<T>::max()) + 1 : U(std::numeric_limits<T>::max());
    U value = 0;
    for (const char c : text) {
        if (!IsInvariantDigit(c)) return std::nullopt;
        const U d = static_cast<U>(c - '0');
        // Tests before multiplying, so value * 10 + d never exceeds the limit. For a positive int,
        // 214748364 may be followed by 7 but not by 8, since (2147483647 - 8) / 10 is 214748363.
        if (value > (limit - d) / 10) return std::nullopt;
        value = value * 10 + d;
    }
    if (negative) return static_cast<T>(U(0) - value);  // wraps to the negative value, well defined
    return static_cast<T>(value);
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    const bool negative = TakeSign(text);
    if (StringUtil::EqualsIgnoreCase(text, "infinity"))
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    if (StringUtil::EqualsIgnoreCase(text, "nan")) return std::numeric_limits<T>::quiet_NaN();

    // Check the grammar ourselves: from_chars would also take "inf", hex and the like.
    std::size_t i = 0;
    // Counts digits on both sides of the point, so ".5" and "5." pass while "." and "e5" fail.
    int digits = 0;
    long magnitude = 0;  // rough decimal exponent of the first significant digit
    bool seenSignificant = false;
    while (i < text.size() && IsInvariantDigit(text[i])) {
        if (text[i] != '0') seenSignificant = true;
        if (seenSignificant) ++magnitude;
        ++i, ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsInvariantDigit(text[i])) {
            // Zeros between the point and the first significant digit lower the magnitude: 0.001
            // gives -2, and 12.5 keeps the 2 from its whole part.
            if (!seenSignificant) {
                if (text[i] != '0') seenSignificant = true;
                else --magnitude;
            }
            ++i, ++digits;
        }
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        if (i == text.size() || !IsInvariantDigit(text[i])) return std::nullopt;
        long exponent = 0;
        // The cap keeps a long run of exponent digits from overflowing while the loop still
        // consumes them all.
        for (; i < text.size() && IsInvariantDigit(text[i]); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 100'000'000L);
        magnitude += negativeExponent ? -exponent : exponent;
    }
    if (i != text.size()) return std::nullopt;

    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars reports too large and too small with the same error and leaves value unset, so
    // the magnitude decides: "1e400" gives 401 and infinity, "1e-400" gives -399 and zero.
    if (result.ec == std::errc::result_out_of_range) {
        value = magnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
    } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    // Negating last also keeps the sign of zero, so "-0" reads back as negative zero.
    return negative ? -value : value;
}

}  // namespace

std::string ToString(int value) { return std::to_string(value); }
std::string ToString(std::int64_t value) { return std::to_string(value); }
std::string ToString(float value) { return Shortest(value, 9); }
std::string ToString(double value) { return Shortest(value, 17); }
std::string ToString(bool value) { return value ? "True" : "False"; }

std::optional<int> ParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

// Only the two words count; "1", "yes" and empty text give no value.
std::optional<bool> ParseBool(std::string_view text) {
    text = TrimSpace(text);
    if (StringUtil::EqualsIgnoreCase(text, "true")) return true;
    if (StringUtil::EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace base::Invariant
