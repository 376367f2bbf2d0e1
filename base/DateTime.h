#pragma once
// Calendar dates and durations in 100 ns ticks, as the game's save data and REST models hold them.
// "Now" comes only through the injectable clock (base/Clock.h).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// A signed duration in ticks of 100 ns. Overflowing arithmetic throws std::out_of_range.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    // Fractional values are rounded to the nearest millisecond, as the game's runtime did;
    // NaN throws std::invalid_argument, values beyond the range std::out_of_range.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components truncate toward zero and carry the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;
    TimeSpan Duration() const;  // absolute value

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Ticks since 0001-01-01 00:00 plus a kind. Equality and order compare ticks only and ignore
// the kind, as the game's runtime did. Results outside MinValue..MaxValue throw std::out_of_range.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch();  // 1970-01-01 00:00 Utc

    // Through the current clock (base/Clock.h).
    static DateTime UtcNow();
    static DateTime Now();    // local kind
    static DateTime Today();  // local kind, midnight

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    base::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const;

    DateTime Add(TimeSpan span) const;
    DateTime Subtract(TimeSpan span) const;
    TimeSpan Subtract(DateTime other) const;  // plain tick difference, kinds not converted
    DateTime AddTicks(std::int64_t ticks) const;
    // Rounded to the nearest millisecond, like TimeSpan::From*.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;

    friend DateTime operator+(DateTime d, TimeSpan s) { return d.Add(s); }
    friend DateTime operator-(DateTime d, TimeSpan s) { return d.Subtract(s); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan s) { return *this = Add(s); }
    DateTime& operator-=(TimeSpan s) { return *this = Subtract(s); }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

    // Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime, as the game's
    // runtime did. Results beyond the range clamp to MinValue/MaxValue.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The 64-bit packed form kept in the settings store: ticks in the low 62 bits, 0x4000... for
    // Utc; a local time as its UTC instant with the top bit set (negative as signed), read back as
    // local time under the current clock. FromBinary throws std::out_of_range for values no date has.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);

    // Round-trip text: "2024-03-05T07:08:09.1234567Z" (Utc), "...+03:00" (Local), no suffix
    // (Unspecified).
    std::string ToString() const;
    // "o"/"O" as above, or a pattern of the usual letters in the invariant culture: yyyy, yy, MM, M,
    // MMM, MMMM, dd, d, ddd, dddd, HH, H, hh, h, mm, m, ss, s, f.. and F.. (up to 7), tt, K, zzz, zz,
    // z, with '...' or \ for literal text ("yyyy-MM-dd" gives the date alone). Other one-letter
    // formats throw std::invalid_argument.
    std::string ToString(std::string_view format) const;

    // ISO 8601 dates "yyyy-MM-dd", optionally with "THH:mm[:ss[.fraction]]" ('T' or a space) and a
    // zone: 'Z' gives a Utc value, "+hh:mm"/"+hhmm"/"+hh" the local time of that instant, no zone
    // an Unspecified value. White space around the text is allowed.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);  // throws std::invalid_argument

    // Whole seconds since 1970-01-01 00:00 UTC (floored). A local time is converted to UTC
    // first; an unspecified one is taken as UTC.
    std::int64_t ToUnixTimeSeconds() const;
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);  // Utc kind

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace base
