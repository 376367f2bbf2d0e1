#pragma once
// Number and truth-value text that never depends on the user's locale: '.' decimal point, no
// thousands separators, "True"/"False". Saves, remote values and REST texts all go through here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base::Invariant {

std::string ToString(int value);
std::string ToString(std::int64_t value);
// Shortest text that reads back to the same value: 3 -> "3", 0.5 -> "0.5", 1e20 -> "1E+20",
// 1e-5 -> "1E-05". Plain digits are used while the decimal exponent stays within the digits of the
// shortest form or 17 (double) / 9 (float) places, and down to 0.0001; "-0", "NaN", "Infinity" and
// "-Infinity" as the game's runtime wrote them.
std::string ToString(float value);
std::string ToString(double value);
std::string ToString(bool value);  // "True" / "False"
std::string ToString(const char*) = delete;  // would silently pick the bool overload

// Leading and trailing white space and one leading sign are allowed; anything else fails.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// Also an exponent ("1.5e3"), ".5", "5.", and "NaN"/"Infinity"/"-Infinity" (any case). Values
// beyond the type's range give infinity, as the game's runtime did.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "True"/"False" in any case, white space around allowed.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace base::Invariant
