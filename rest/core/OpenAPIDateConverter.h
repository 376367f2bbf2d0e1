#pragma once
// Calendar dates as "yyyy-MM-dd" strings, for models whose fields are dates without a time.
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace rest::core {

class OpenAPIDateConverter {
public:
    static constexpr std::string_view DateTimeFormat = "yyyy-MM-dd";

    static std::string Write(const base::DateTime& value);
    // Exactly four-digit year, two-digit month and day joined by "-"; none for anything else.
    static std::optional<base::DateTime> Read(std::string_view text);
};

}  // namespace rest::core
