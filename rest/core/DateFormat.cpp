#include "rest/core/DateFormat.h"

#include <cstdlib>
#include <optional>

#include "rest/core/Errors.h"

namespace rest::core {

namespace {

constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

constexpr std::string_view RoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
constexpr std::string_view SortablePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view UniversalPattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
constexpr std::string_view Rfc1123Pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";

// What a pattern is applied to: the clock time, and the offset that K and z print.
struct Moment {
    base::DateTime clock;
    base::TimeSpan offset;
    enum class Zone { None, Utc, Offset } kZone = Zone::None;  // what K prints
};

std::string Padded(long long value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string OffsetText(base::TimeSpan offset, int letters) {
    const std::int64_t minutesTotal = offset.Ticks() / base::TimeSpan::TicksPerMinute;
    const char sign = minutesTotal < 0 ? '-' : '+';
    const std::int64_t abs = std::llabs(minutesTotal);
    const std::int64_t hours = abs / 60;
    const std::int64_t minutes = abs % 60;
    if (letters == 1) return sign + std::to_string(hours);
    if (letters == 2) return sign + Padded(hours, 2);
    return sign + Padded(hours, 2) + ":" + Padded(minutes, 2);
}

int RunLength(std::string_view pattern, std::size_t pos) {
    std::size_t end = pos;
    while (end < pattern.size() && pattern[end] == pattern[pos]) ++end;
    return static_cast<int>(end - pos);
}

std::string Apply(const Moment& m, std::string_view pattern) {
    const base::DateTime& t = m.clock;
    const std::int64_t fraction = t.Ticks() % base::TimeSpan::TicksPerSecond;
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const int n = RunLength(pattern, i);
        switch (c) {
            case 'y':
                out += n <= 2 ? Padded(t.Year() % 100, n) : Padded(t.Year(), n);
                break;
            case 'M':
                if (n <= 2) out += Padded(t.Month(), n);
                else out += n == 3 ? MonthNames[t.Month() - 1].substr(0, 3) : MonthNames[t.Month() - 1];
                break;
            case 'd':
                if (n <= 2) out += Padded(t.Day(), n);
                else {
                    const auto day = DayNames[static_cast<int>(t.DayOfWeek())];
                    out += n == 3 ? day.substr(0, 3) : day;
                }
                break;
            case 'H': out += Padded(t.Hour(), n > 1 ? 2 : 1); break;
            case 'h': out += Padded(t.Hour() % 12 == 0 ? 12 : t.Hour() % 12, n > 1 ? 2 : 1); break;
            case 'm': out += Padded(t.Minute(), n > 1 ? 2 : 1); break;
            case 's': out += Padded(t.Second(), n > 1 ? 2 : 1); break;
            case 't': out += (t.Hour() < 12 ? std::string_view("AM") : std::string_view("PM")).substr(0, n > 1 ? 2 : 1); break;
            case 'f':
            case 'F': {
                if (n > 7) throw FormatError("Input string was not in a correct format.");
                std::string digits = Padded(fraction, 7).substr(0, static_cast<std::size_t>(n));
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 'K':
                if (m.kZone == Moment::Zone::Utc) out += 'Z';
                else if (m.kZone == Moment::Zone::Offset) out += OffsetText(m.offset, 3);
                break;
            case 'z': out += OffsetText(m.offset, n > 3 ? 3 : n); break;
            case 'g': out += "A.D."; break;
            case '\'':
            case '"': {
                const std::size_t close = pattern.find(c, i + 1);
                if (close == std::string_view::npos) throw FormatError("Input string was not in a correct format.");
                out += pattern.substr(i + 1, close - i - 1);
                i = close + 1;
                continue;
            }
            case '\\':
                if (i + 1 >= pattern.size()) throw FormatError("Input string was not in a correct format.");
                out += pattern[i + 1];
                i += 2;
                continue;
            case '%':
                ++i;  // "%d" is the custom "d" alone
                continue;
            default:
                out += c;
                i += 1;
                continue;
        }
        i += static_cast<std::size_t>(n);
    }
    return out;
}

base::TimeSpan LocalOffsetAt(const base::DateTime& value) {
    const base::DateTime local(value.Ticks(), base::DateTimeKind::Local);
    return local - local.ToUniversalTime();
}

std::string Format(const Moment& m, const Moment& universal, std::string_view format) {
    if (format.size() == 1) {
        switch (format[0]) {
            case 'o':
            case 'O': return Apply(m, RoundTripPattern);
            case 's': return Apply(m, SortablePattern);
            case 'u': return Apply(universal, UniversalPattern);
            case 'r':
            case 'R': return Apply(universal, Rfc1123Pattern);
            default: throw FormatError("Input string was not in a correct format.");
        }
    }
    return Apply(m, format);
}

}  // namespace

std::string FormatDateTime(const base::DateTime& value, std::string_view format) {
    Moment m{value, base::TimeSpan::Zero()};
    switch (value.Kind()) {
        case base::DateTimeKind::Utc: m.kZone = Moment::Zone::Utc; break;
        case base::DateTimeKind::Local:
            m.offset = LocalOffsetAt(value);
            m.kZone = Moment::Zone::Offset;
            break;
        case base::DateTimeKind::Unspecified: m.offset = LocalOffsetAt(value); break;
    }
    return Format(m, m, format);  // "u" and "r" print a date-time as it stands
}

std::string FormatDateTimeOffset(const DateTimeOffset& value, std::string_view format) {
    const Moment m{value.DateTime(), value.Offset(), Moment::Zone::Offset};
    const Moment universal{value.UtcDateTime(), base::TimeSpan::Zero(), Moment::Zone::Utc};
    return Format(m, universal, format);
}

}  // namespace rest::core
