#pragma once
// Date-time patterns of a configuration's DateTimeFormat, in the invariant culture: "o"/"O" (the
// round-trip form, the default), "s", "u", "r"/"R", or a custom pattern of yyyy, MM, MMM, dd, ddd,
// HH, hh, mm, ss, f..fffffff, F..FFFFFFF, tt, K, z/zz/zzz, quoted literals and \-escapes. Any
// other single-letter pattern throws FormatError.
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "rest/core/DateTimeOffset.h"

namespace rest::core {

// "o": Z for a Utc value, the local offset for a Local one, nothing for an Unspecified one.
std::string FormatDateTime(const base::DateTime& value, std::string_view format);
// "o": always the value's own offset, +00:00 for zero (never Z).
std::string FormatDateTimeOffset(const DateTimeOffset& value, std::string_view format);

}  // namespace rest::core
