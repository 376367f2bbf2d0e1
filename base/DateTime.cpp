/*
 * Implements dates and spans as counts of 100 ns ticks, a date's count starting at 1 January of
 * year 1. Calendar fields are worked out from the ticks on demand and turned back by DateToTicks
 * and TimeToTicks. Conversions between UTC and local time ask the current clock for the offset and
 * clamp at the ends of the range, while ordinary arithmetic throws when it leaves it. Binary form,
 * format strings and parsing build on these same helpers.
 */
#include "base/DateTime.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Clock.h"

namespace base {
namespace {

constexpr std::int64_t TicksPerMs = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t MaxTicks = DateTime::MaxTicks;
// The 719,162 days from 0001-01-01 to 1970-01-01, in ticks.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t MaxMillis = (MaxTicks + 1) / TicksPerMs;  // days to year 10000 in ms

// In the binary form the low 62 bits hold the ticks and the top two hold the kind; with neither
// flag set the kind is Unspecified.
constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t UtcFlag = 0x4000'0000'0000'0000ull;
constexpr std::uint64_t LocalFlag = 0x8000'0000'0000'0000ull;
constexpr std::int64_t TicksCeiling = 0x4000'0000'0000'0000ll;

// Days of the year before each month, so days[m] - days[m - 1] is the length of month m: February
// has 59 - 31 = 28, or 60 - 31 = 29 in a leap year.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

[[noreturn]] void OutOfRange(const char* what) { throw std::out_of_range(what); }

std::int64_t CheckedAdd(std::int64_t a, std::int64_t b, const char* what) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r)) OutOfRange(what);
    return r;
}

// Adds and holds the result within 0 and MaxTicks instead of throwing. When the sum itself
// overflows, the sign of b tells which end was passed.
std::int64_t ClampTicks(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? MaxTicks : 0;
    return r < 0 ? 0 : (r > MaxTicks ? MaxTicks : r);
}

// Rounds value * scale (milliseconds) half away from zero; the game's runtime worked in whole ms here.
std::int64_t RoundedMillis(double value, double scale, double limit, const char* what) {
    if (std::isnan(value)) throw std::invalid_argument(what);
    // The cast below cuts toward zero, so adding a half with the value's own sign rounds: 2.5
    // becomes 3, -2.5 becomes -3 and 0.4 becomes 0.
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // The test comes before the cast, because casting a double that does not fit an int64 is
    // undefined.
    if (!(millis < limit && millis > -limit)) OutOfRange(what);
    return static_cast<std::int64_t>(millis);
}

TimeSpan SpanFrom(double value, double scale) {
    // Keeps the whole milliseconds small enough that the multiplication by TicksPerMs cannot
    // overflow.
    constexpr double limit = static_cast<double>(INT64_MAX / TicksPerMs);
    return TimeSpan(RoundedMillis(value, scale, limit, "TimeSpan overflow") * TicksPerMs);
}

std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) OutOfRange("DateTime: bad year or month");
    const int* days = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) OutOfRange("DateTime: bad day");
    const std::int64_t y = year - 1;
    // Counts the days before the date, with a leap day for every fourth year except centuries not
    // divisible by 400. For 2024-03-01, y is 2023: 738,395 + 505 - 20 + 5 + 60 + 1 - 1 = 738,945.
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        OutOfRange("DateTime: bad time of day");
    return (hour * 3600LL + minute * 60LL + second) * TimeSpan::TicksPerSecond;
}

struct Civil {
    int year, month, day, dayOfYear;  // dayOfYear 0-based
};

// Peels off blocks of 400, 100, 4 and 1 years, whose lengths are 146,097, 36,524, 1,461 and 365
// days, and then finds the month in the table. ticks must not be negative.
Civil CivilFromTicks(std::int64_t ticks) {
    std::int64_t n = ticks / TicksPerDay;
    const std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    // The last day of a 400-year block divides to 4 and belongs to the fourth century. For
    // 2000-12-31 the remainder is 146,096, which gives 4 and is set back to 3; the year below
    // needs the same step, and the result is day 365 (0-based) of 2000.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    // The fourth year of a group is a leap year, except in the last group of a century, unless
    // that century closes the 400 years: 1900 is not one, 2000 is.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? DaysToMonth366 : DaysToMonth365;
    int m = 1;
    while (n >= days[m]) ++m;
    return {static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1), m,
            static_cast<int>(n - days[m - 1] + 1), static_cast<int>(n)};
}

TimeSpan OffsetAtUtc(std::int64_t utcTicks) {
    return CurrentClock()->LocalOffset(DateTime(ClampTicks(utcTicks, 0), DateTimeKind::Utc));
}

// The offset in force at a local wall-clock time: guess the instant, then read the offset there.
TimeSpan OffsetAtLocal(std::int64_t localTicks) {
    // With a zone at +2 hours, local 12:00 is first looked up as 12:00 UTC, which gives +2, and
    // then the offset is read at 10:00 UTC. The second look matters when the zone changes between
    // the two instants.
    const TimeSpan guess = OffsetAtUtc(localTicks);
    return OffsetAtUtc(ClampTicks(localTicks, -guess.Ticks()));
}

}  // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // The LL factors make the sums 64-bit, so large int arguments cannot overflow before the range
    // test.
    const std::int64_t total = hours * 3600LL + minutes * 60LL + seconds;
    if (total > INT64_MAX / TicksPerSecond || total < INT64_MIN / TicksPerSecond) OutOfRange("TimeSpan overflow");
    ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t ms =
        ((static_cast<std::int64_t>(days) * 3600 * 24 + hours * 3600LL + minutes * 60LL + seconds) * 1000) +
        milliseconds;
    if (ms > INT64_MAX / TicksPerMillisecond || ms < INT64_MIN / TicksPerMillisecond) OutOfRange("TimeSpan overflow");
    ticks_ = ms * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) { return SpanFrom(value, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double value) { return SpanFrom(value, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return SpanFrom(value, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return SpanFrom(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return SpanFrom(value, 1.0); }

double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) * (1.0 / TicksPerDay); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) * (1.0 / TicksPerHour); }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) * (1.0 / TicksPerMinute); }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) * (1.0 / TicksPerSecond); }
double TimeSpan::TotalMilliseconds() const {
    constexpr double maxMs = static_cast<double>(INT64_MAX / TicksPerMillisecond);
    constexpr double minMs = static_cast<double>(INT64_MIN / TicksPerMillisecond);
    const double ms = static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
    // The largest span is 922,337,203,685,477.58 ms and comes back as 922,337,203,685,477, the
    // last whole millisecond in range.
    return ms > maxMs ? maxMs : (ms < minMs ? minMs : ms);
}

TimeSpan TimeSpan::Add(TimeSpan other) const { return TimeSpan(CheckedAdd(ticks_, other.ticks_, "TimeSpan overflow")); }

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t r;
    // Subtracts directly instead of adding the negated span, since the smallest span has no
    // negation.
    if (__builtin_sub_overflow(ticks_, other.ticks_, &r)) OutOfRange("TimeSpan overflow");
    return TimeSpan(r);
}

TimeSpan TimeSpan::Negate() const {
    // INT64_MIN has no positive counterpart in 64 bits, so Duration throws for it as well.
    if (ticks_ == INT64_MIN) OutOfRange("TimeSpan overflow");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }

// ---- DateTime ----

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) OutOfRange("DateTime: ticks out of range");
    if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local)
        throw std::invalid_argument("DateTime: bad kind");
}

// The delegated constructor checks the kind with 0 ticks; the real ticks are set once every field
// has passed its own check.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(0, kind) {
    if (millisecond < 0 || millisecond > 999) OutOfRange("DateTime: bad millisecond");
    ticks_ = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + millisecond * TicksPerMs;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime DateTime::UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

DateTime DateTime::UtcNow() { return DateTime(CurrentClock()->UtcNow().Ticks(), DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) OutOfRange("DateTime: bad year");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) OutOfRange("DateTime: bad month");
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

int DateTime::Year() const { return CivilFromTicks(ticks_).year; }
int DateTime::Month() const { return CivilFromTicks(ticks_).month; }
int DateTime::Day() const { return CivilFromTicks(ticks_).day; }
int DateTime::DayOfYear() const { return CivilFromTicks(ticks_).dayOfYear + 1; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TicksPerMs % 1000); }
// Day 0 was a Monday and the names count from Sunday, hence the + 1. For 2024-03-01, 738,946 % 7
// is 5, a Friday.
base::DayOfWeek DateTime::DayOfWeek() const { return static_cast<base::DayOfWeek>((ticks_ / TicksPerDay + 1) % 7); }
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TicksPerDay); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    const std::int64_t r = CheckedAdd(ticks_, ticks, "DateTime: result out of range");
    if (r < 0 || r > MaxTicks) OutOfRange("DateTime: result out of range");
    return DateTime(r, kind_);
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

DateTime DateTime::Subtract(TimeSpan span) const {
    // Must come before the negation below, which would overflow for this one value.
    if (span.Ticks() == INT64_MIN) OutOfRange("DateTime: result out of range");
    return AddTicks(-span.Ticks());
}

// Both values lie between 0 and MaxTicks, so the difference cannot overflow. The kinds are not
// looked at: convert both to UTC first if they differ.
TimeSpan DateTime::Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

// Rounds to whole milliseconds, and the seconds to days variants go through it too: AddDays(1.5)
// adds 129,600,000 ms. Use AddTicks for anything finer.
DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(RoundedMillis(value, 1.0, static_cast<double>(MaxMillis), "DateTime: result out of range") *
                    TicksPerMs);
}
DateTime DateTime::AddSeconds(double value) const { return AddMilliseconds(value * 1000.0); }
DateTime DateTime::AddMinutes(double value) const { return AddMilliseconds(value * 60'000.0); }
DateTime DateTime::AddHours(double value) const { return AddMilliseconds(value * 3'600'000.0); }
DateTime DateTime::AddDays(double value) const { return AddMilliseconds(value * 86'400'000.0); }

// An Unspecified value is taken as local time here, while ToLocalTime takes it as UTC, so the same
// value moves in opposite directions in the two.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(ticks_, -OffsetAtLocal(ticks_).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks_, OffsetAtUtc(ticks_).Ticks()), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        // A Local value is stored as its UTC instant, so a reader in another time zone gets that
        // same instant in its own local time.
        std::int64_t stored = ticks_ - OffsetAtLocal(ticks_).Ticks();
        if (stored < 0) stored += TicksCeiling;  // just before year 1 in UTC wraps below the ceiling
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(stored) & TicksMask) | LocalFlag);
    }
    const std::uint64_t flag = kind_ == DateTimeKind::Utc ? UtcFlag : 0;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | flag);
}

DateTime DateTime::FromBinary(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    std::int64_t ticks = static_cast<std::int64_t>(bits & TicksMask);
    if (bits & LocalFlag) {
        // Undoes the wrap made in ToBinary: a count within a day of the ceiling stands for a
        // negative one. The test below then leaves a day of room at both ends for the offset.
        if (ticks > TicksCeiling - TicksPerDay) ticks -= TicksCeiling;
        if (ticks < -TicksPerDay || ticks > MaxTicks + TicksPerDay) OutOfRange("DateTime: bad binary form");
        // A zone change since writing may push an edge value just past the range: clamp, the instant is sound.
        return DateTime(ClampTicks(ticks, OffsetAtUtc(ticks).Ticks()), DateTimeKind::Local);
    }
    if (ticks > MaxTicks) OutOfRange("DateTime: bad binary form");
    return DateTime(ticks, (bits & UtcFlag) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

namespace {

constexpr const char* MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Width 1 gives "+5", 2 gives "+05" and 3 gives "+05:30". The sign is taken first and the rest
// works on the absolute value, so -330 minutes reads "-05:30".
std::string OffsetText(std::int64_t offsetTicks, int width) {
    const std::int64_t minutes = offsetTicks / TimeSpan::TicksPerMinute;
    const std::int64_t a = minutes < 0 ? -minutes : minutes;
    const char sign = minutes < 0 ? '-' : '+';
    if (width == 1) return fmt::format("{}{}", sign, a / 60);
    if (width == 2) return fmt::format("{}{:02}", sign, a / 60);
    return fmt::format("{}{:02}:{:02}", sign, a / 60, a % 60);
}

// "Z", "+hh:mm" or nothing, by kind.
std::string KindSuffix(DateTimeKind kind, std::int64_t ticks) {
    if (kind == DateTimeKind::Utc) return "Z";
    if (kind == DateTimeKind::Local) return OffsetText(OffsetAtLocal(ticks).Ticks(), 3);
    return {};
}

}  // namespace

std::string DateTime::ToString() const {
    const Civil c = CivilFromTicks(ticks_);
    // The fraction is printed with all seven digits, as in "2024-03-01T09:05:07.0000000Z".
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", c.year, c.month, c.day, Hour(), Minute(),
                       Second(), ticks_ % TimeSpan::TicksPerSecond) +
           KindSuffix(kind_, ticks_);
}

// Walks the format in runs of one repeated character; the length of the run picks the form, so
// "MM" gives 03 and "MMM" gives Mar. Each case leaves in n the number of characters it used up.
std::string DateTime::ToString(std::string_view format) const {
    if (format == "o" || format == "O") return ToString();
    // A lone letter other than o is refused here; written with a percent sign, as "%d", it prints
    // that single field.
    if (format.size() == 1) throw std::invalid_argument("DateTime: unsupported format " + std::string(format));
    const Civil c = CivilFromTicks(ticks_);
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char ch = format[i];
        std::size_t n = 1;
        while (i + n < format.size() && format[i + n] == ch) ++n;
        auto number = [&](std::int64_t value, std::size_t digits) { out += fmt::format("{:0{}}", value, digits); };
        switch (ch) {
            case 'y':
                // One or two letters give the year within its century, so 2005 prints as 5 or 05.
                // More letters give the full year, padded to at least that width.
                number(n <= 2 ? c.year % 100 : c.year, n);
                break;
            case 'M':
                if (n <= 2) number(c.month, n);
                else out += n == 3 ? std::string(MonthNames[c.month - 1], 3) : MonthNames[c.month - 1];
                break;
            case 'd':
                if (n <= 2) number(c.day, n);
                else {
                    const char* name = DayNames[static_cast<int>(DayOfWeek())];
                    out += n == 3 ? std::string(name, 3) : name;
                }
                break;
            case 'H': number(Hour(), std::min<std::size_t>(n, 2)); break;
            // Midnight and noon both show as 12, and 15 shows as 3.
            case 'h': number(Hour() % 12 == 0 ? 12 : Hour() % 12, std::min<std::size_t>(n, 2)); break;
            case 'm': number(Minute(), std::min<std::size_t>(n, 2)); break;
            case 's': number(Second(), std::min<std::size_t>(n, 2)); break;
            case 't': out += n == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM"); break;
            case 'f':
            case 'F': {
                if (n > 7) throw std::invalid_argument("DateTime: too many fraction digits in " + std::string(format));
                // Takes the first n of the seven digits, so the fraction is cut and not rounded:
                // .1239999 with "fff" prints 123.
                std::string digits = fmt::format("{:07}", ticks_ % TimeSpan::TicksPerSecond).substr(0, n);
                if (ch == 'F') {
                    // If every digit is a zero, find_last_not_of returns npos and npos + 1 is 0,
                    // so the whole text is erased. The dot printed before it then goes too:
                    // "ss.FFF" at exactly 7 seconds prints "07".
                    digits.erase(digits.find_last_not_of('0') + 1);
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 'K':
                out += KindSuffix(kind_, ticks_);
                // Uses up one letter whatever the length of the run, so each K prints the suffix
                // again.
                n = 1;
                break;
            case 'z':
                out += OffsetText(kind_ == DateTimeKind::Utc ? 0 : OffsetAtLocal(ticks_).Ticks(), std::min<int>(static_cast<int>(n), 3));
                break;
            case '\\':
                if (i + 1 >= format.size()) throw std::invalid_argument("DateTime: format ends in an escape");
                out += format[i + 1];
                n = 2;
                break;
            case '\'':
            case '"': {
                const auto end = format.find(ch, i + 1);
                if (end == std::string_view::npos) throw std::invalid_argument("DateTime: unclosed quote in format");
                out.append(format.substr(i + 1, end - i - 1));
                // Covers the text and both quotes: in "yyyy'T'HH" the quote is at 4 and its end at
                // 6, which makes 3 characters.
                n = end - i + 1;
                break;
            }
            case '%': n = 1; break;  // marks a lone specifier, prints nothing
            default: out.append(n, ch); break;
        }
        i += n;
    }
    return out;
}

namespace {

bool IsDateSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDateDigit(char c) { return c >= '0' && c <= '9'; }

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    // Yields a zero character at the end, which matches no digit or separator, so Take and Digits
    // fail there without a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }
    void Skip() { ++pos_; }
    // Exactly n digits.
    bool Digits(int n, int& out) {
        out = 0;
        for (int i = 0; i < n; ++i) {
            // Digits read before the failure stay consumed; TryParse gives up on the whole text in
            // that case.
            if (!IsDateDigit(Peek())) return false;
            out = out * 10 + (text_[pos_++] - '0');
        }
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    while (!text.empty() && IsDateSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsDateSpace(text.back())) text.remove_suffix(1);
    Cursor in(text);
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (!in.Digits(4, year) || !in.Take('-') || !in.Digits(2, month) || !in.Take('-') || !in.Digits(2, day))
        return std::nullopt;
    // DaysInMonth and DateToTicks throw on bad fields, so everything is tested here first, the
    // month before the day that depends on it.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    std::int64_t ticks = DateToTicks(year, month, day);
    if (in.AtEnd()) return DateTime(ticks);

    if (!(in.Take('T') || in.Take('t') || in.Take(' '))) return std::nullopt;
    if (!in.Digits(2, hour) || !in.Take(':') || !in.Digits(2, minute)) return std::nullopt;
    std::int64_t fraction = 0;
    if (in.Take(':')) {
        if (!in.Digits(2, second)) return std::nullopt;
        if (in.Take('.') || in.Take(',')) {
            if (!IsDateDigit(in.Peek())) return std::nullopt;
            int count = 0;
            bool roundUp = false;
            for (; IsDateDigit(in.Peek()); in.Skip(), ++count) {
                const int d = in.Peek() - '0';
                // Seven digits make whole ticks, the eighth decides the rounding and later ones
                // are read past: ".12345678" becomes 1,234,568.
                if (count < 7) fraction = fraction * 10 + d;
                else if (count == 7) roundUp = d >= 5;
            }
            // Fills short fractions up to seven digits, so ".5" becomes 5,000,000 ticks.
            for (; count < 7; ++count) fraction *= 10;
            // May reach 10,000,000, as for ".99999995". Added to the ticks below, it carries into
            // the next second, and at the very end of year 9999 past MaxTicks, which is why that
            // limit is tested again.
            if (roundUp) ++fraction;
        }
    }
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    ticks += TimeToTicks(hour, minute, second) + fraction;

    if (in.AtEnd()) {
        if (ticks > MaxTicks) return std::nullopt;
        return DateTime(ticks);
    }
    if (in.Take('Z') || in.Take('z')) {
        if (!in.AtEnd() || ticks > MaxTicks) return std::nullopt;
        return DateTime(ticks, DateTimeKind::Utc);
    }
    const char sign = in.Peek();
    if (sign != '+' && sign != '-') return std::nullopt;
    in.Skip();
    int offHours = 0, offMinutes = 0;
    if (!in.Digits(2, offHours)) return std::nullopt;
    if (!in.AtEnd()) {
        // The colon is optional, so "+05:30", "+0530" and "+05" are all accepted.
        in.Take(':');
        if (!in.Digits(2, offMinutes) || !in.AtEnd()) return std::nullopt;
    }
    // Offsets up to 14:00 either way are accepted; 14:01 is not.
    if (offMinutes > 59 || offHours * 60 + offMinutes > 14 * 60) return std::nullopt;
    const std::int64_t offset = (offHours * 60LL + offMinutes) * TimeSpan::TicksPerMinute;
    // A plus sign means ahead of UTC, so 12:00+02:00 is 10:00 UTC.
    const std::int64_t utc = sign == '+' ? ticks - offset : ticks + offset;
    if (utc < 0 || utc > MaxTicks) return std::nullopt;
    // The result is in this machine's local time, not in the offset written in the text, which is
    // not kept.
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

DateTime DateTime::Parse(std::string_view text) {
    if (auto parsed = TryParse(text)) return *parsed;
    throw std::invalid_argument("DateTime: not a date: " + std::string(text));
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    // Unspecified counts as UTC here, unlike in ToUniversalTime.
    const std::int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().Ticks() : ticks_;
    // Both sides are divided before the subtraction. Ticks are not negative, so this rounds down
    // before 1970 as well: half a second before the epoch gives -1 and not 0.
    return utc / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t minSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t maxSeconds = MaxTicks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
    // Tested before the multiplication below, which could otherwise overflow. The lowest value,
    // -62,135,596,800, is the start of year 1.
    if (seconds < minSeconds || seconds > maxSeconds) OutOfRange("DateTime: unix seconds out of range");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

}  // namespace base
