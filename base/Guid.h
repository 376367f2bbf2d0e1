#pragma once
// 128-bit identifiers (user ids, stored device keys) in their standard 36-character text.
#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;  // in text order

    constexpr Guid() = default;  // the all-zero Empty value
    constexpr explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

    static constexpr Guid Empty() { return Guid(); }
    // Random version 4 from the operating system's random source.
    static Guid NewGuid();

    // "0f8fad5b-d9cb-469f-a165-70867728950e" as well as the 32 digits alone or the hyphenated form
    // in {} or (); any case, white space around allowed.
    static std::optional<Guid> TryParse(std::string_view text);
    static Guid Parse(std::string_view text);  // throws std::invalid_argument

    std::string ToString() const;       // hyphenated, lower case
    std::string ToUpperString() const;  // hyphenated, upper case
    const Bytes& bytes() const { return bytes_; }
    bool IsEmpty() const { return *this == Guid(); }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

private:
    Bytes bytes_{};
};

}  // namespace base
