#include "rest/core/OpenAPIDateConverter.h"

#include <cctype>

#include "rest/core/DateFormat.h"

namespace rest::core {

std::string OpenAPIDateConverter::Write(const base::DateTime& value) { return FormatDateTime(value, DateTimeFormat); }

std::optional<base::DateTime> OpenAPIDateConverter::Read(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](std::size_t from, std::size_t count) -> std::optional<int> {
        int n = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
        *day > base::DateTime::DaysInMonth(*year, *month))
        return std::nullopt;
    return base::DateTime(*year, *month, *day);
}

}  // namespace rest::core
