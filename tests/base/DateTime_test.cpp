/*
 * Pins down the date and duration types: calendar fields, arithmetic, the stored binary form, text
 * output and parsing, and Unix seconds. Both types count ticks of 100 ns, and a date also carries
 * a kind that decides how conversions, text and the binary form treat it. Local conversions take
 * their offset from the globally installed clock, so the date tests install a fixed one and remove
 * it afterwards. Equality looks at ticks alone, which is why tests that care about the kind check
 * it separately.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>

#include "base/Clock.h"

namespace base {

// GoogleTest finds these printers by argument-dependent lookup, so they must stand in base itself
// and not in the unnamed namespace below. The kind is printed because it does not take part in
// equality.
void PrintTo(DateTime d, std::ostream* os) { *os << d.ToString() << " (kind " << static_cast<int>(d.Kind()) << ")"; }
void PrintTo(TimeSpan s, std::ostream* os) { *os << s.Ticks() << " ticks"; }

namespace {

constexpr std::int64_t Hour = TimeSpan::TicksPerHour;

// Every test runs under a clock three hours east of UTC, so local conversions are exact.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { SetClock(clock); }
    void TearDown() override { ResetClock(); }

    // The starting instant reads as 07:08:09 local time. The fixture is built anew for each test,
    // so advancing the clock or changing its offset does not carry over.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(
        DateTime(2024, 3, 5, 4, 8, 9, DateTimeKind::Utc), TimeSpan::FromHours(3));
};

TEST_F(DateTimeTest, CalendarFieldsMatchTicks) {
    const DateTime d(2024, 3, 5, 7, 8, 9, 123);
    EXPECT_EQ(d.Ticks(), 638452192891230000);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 3);
    EXPECT_EQ(d.Day(), 5);
    EXPECT_EQ(d.Hour(), 7);
    EXPECT_EQ(d.Minute(), 8);
    EXPECT_EQ(d.Second(), 9);
    EXPECT_EQ(d.Millisecond(), 123);
    EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Tuesday);
    // 2024 is a leap year: 31 + 29 + 5 = 65.
    EXPECT_EQ(d.DayOfYear(), 65);
    EXPECT_EQ(d.Date(), DateTime(2024, 3, 5));
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 7, 8, 9, 123));

    const DateTime max = DateTime::MaxValue();
    EXPECT_EQ(max.Year(), 9999);
    EXPECT_EQ(max.Month(), 12);
    EXPECT_EQ(max.Day(), 31);
    EXPECT_EQ(max.DayOfYear(), 365);
    EXPECT_EQ(max.Millisecond(), 999);
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2000, 2, 29).Day(), 29);
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 has one.
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
}

TEST_F(DateTimeTest, ArithmeticRoundsToMillisecondsAndThrowsOutOfRange) {
    const DateTime d(2024, 2, 28, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(d.AddDays(1), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(d.AddDays(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.AddHours(-12.5), DateTime(2024, 2, 27, 23, 30, 0));
    // Fractional amounts go to the nearest millisecond, away from zero as well: 1000.4 ms becomes
    // 1000 and -0.6 ms becomes -1. Adding a TimeSpan, as two lines further down, keeps single
    // ticks.
    EXPECT_EQ(d.AddSeconds(1.0004) - d, TimeSpan::FromMilliseconds(1000));
    EXPECT_EQ(d.AddSeconds(-0.0006) - d, TimeSpan::FromMilliseconds(-1));
    EXPECT_EQ((d + TimeSpan(1)) - d, TimeSpan(1));
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_LT(d, d.AddTicks(1));

    EXPECT_THROW((void)DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW((void)(DateTime::MinValue() - TimeSpan(1)), std::out_of_range);
    EXPECT_THROW((void)d.AddDays(1e9), std::out_of_range);
    EXPECT_THROW((void)d.Add(TimeSpan::MinValue()), std::out_of_range);
    // The smallest TimeSpan has no positive counterpart in 64 bits, so Subtract cannot simply
    // negate its argument and add it; it must still report the range error.
    EXPECT_THROW((void)d.Subtract(TimeSpan::MinValue()), std::out_of_range);
}

TEST_F(DateTimeTest, ComparisonIgnoresKind) {
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
    EXPECT_LT(DateTime(4, DateTimeKind::Local), DateTime(5, DateTimeKind::Utc));
}

TEST_F(DateTimeTest, ClockDrivesNowAndKindConversions) {
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 5, 4, 8, 9));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    clock->Advance(TimeSpan::FromHours(20));
    // 20 hours on, the clock stands at 00:08:09 UTC on 6 March, or 03:08:09 local, and Today cuts
    // the time of day off.
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 6));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);

    const DateTime local(2024, 3, 5, 7, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), DateTime(2024, 3, 5, 4, 0, 0));
    EXPECT_EQ(local.ToUniversalTime().ToLocalTime(), local);
    // Unspecified counts as local going to UTC and as UTC going to local.
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 0, 0).ToUniversalTime(), DateTime(2024, 3, 5, 4, 0, 0));
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 0, 0).ToLocalTime(), DateTime(2024, 3, 5, 10, 0, 0));
    // Shifting either end of the range by three hours would leave it, so these conversions stop at
    // the limit instead of throwing as the arithmetic does.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
}

TEST_F(DateTimeTest, BinaryFormRoundTripsEveryKind) {
    const DateTime utc(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc);
    const DateTime local(2024, 3, 5, 7, 8, 9, DateTimeKind::Local);
    const DateTime localAtStart(0, DateTimeKind::Local);  // its UTC instant is before year 1
    // The top two bits hold the kind. Unspecified is the bare tick count. Utc adds 2^62:
    // 638452192890000000 + 4611686018427387904 = 5250138211317387904. Local sets the sign bit and
    // stores the UTC ticks: three hours are 108000000000 ticks, so 638452084890000000 - 2^63 =
    // -8584919951964775808.
    struct Case {
        DateTime value;
        std::int64_t binary;
    } cases[] = {
        {DateTime::MinValue(), 0},
        {DateTime::MaxValue(), DateTime::MaxTicks},
        {DateTime(2024, 3, 5, 7, 8, 9), 638452192890000000},
        {utc, 5250138211317387904},
        {local, -8584919951964775808},
        {localAtStart, static_cast<std::int64_t>(0x8000000000000000ull | (0x4000000000000000ull - 3 * Hour))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(c.value.ToBinary(), c.binary);
        // For localAtStart the lower 62 bits hold 2^62 minus three hours. Reading must take that
        // as minus three hours, not as a huge count, so that adding the offset gives tick 0 again.
        const DateTime back = DateTime::FromBinary(c.binary);
        EXPECT_EQ(back.Ticks(), c.value.Ticks());
        EXPECT_EQ(back.Kind(), c.value.Kind());
    }
    EXPECT_LT(local.ToBinary(), 0);

    // A local time read under another zone keeps its instant.
    const std::int64_t stored = local.ToBinary(), storedAtStart = localAtStart.ToBinary();
    clock->SetLocalOffset(TimeSpan::FromHours(-5));
    // The stored instant is 04:08:09 UTC, which is 23:08:09 on the previous day at -5 hours. The
    // second value would land eight hours before year 1 and is held at the minimum.
    EXPECT_EQ(DateTime::FromBinary(stored), DateTime(2024, 3, 4, 23, 8, 9));
    EXPECT_EQ(DateTime::FromBinary(storedAtStart), DateTime::MinValue());

    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), std::out_of_range);
    // With the local bit set, the remaining bits are too large for a date and, read as a negative
    // count, thousands of years before year 1, so no zone offset can explain them.
    EXPECT_THROW(DateTime::FromBinary(static_cast<std::int64_t>(0x8000000000000000ull | 0x3000000000000000ull)),
                 std::out_of_range);
}

TEST_F(DateTimeTest, RoundTripTextPerKind) {
    const std::int64_t ticks = 638452192891234567;  // 2024-03-05 07:08:09.1234567
    EXPECT_EQ(DateTime(ticks, DateTimeKind::Utc).ToString(), "2024-03-05T07:08:09.1234567Z");
    EXPECT_EQ(DateTime(ticks, DateTimeKind::Local).ToString(), "2024-03-05T07:08:09.1234567+03:00");
    EXPECT_EQ(DateTime(ticks).ToString(), "2024-03-05T07:08:09.1234567");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01T00:00:00.0000000");
    clock->SetLocalOffset(TimeSpan(-5, -30, 0));
    EXPECT_EQ(DateTime(ticks, DateTimeKind::Local).ToString(), "2024-03-05T07:08:09.1234567-05:30");
    // A local time at offset zero prints +00:00 and not Z, so the text still tells Local from Utc.
    clock->SetLocalOffset(TimeSpan::Zero());
    EXPECT_EQ(DateTime(ticks, DateTimeKind::Local).ToString(), "2024-03-05T07:08:09.1234567+00:00");
}

TEST_F(DateTimeTest, CustomPatterns) {
    const DateTime utc(638452192891234567, DateTimeKind::Utc);  // Tuesday 2024-03-05 07:08:09.1234567
    const DateTime evening(2024, 3, 5, 19, 5, 0, DateTimeKind::Local);
    // K gives Z for Utc, the offset for Local and nothing for Unspecified. F drops trailing zeros,
    // and with no digits left the dot goes too, so .500 prints as .5 and .000 as nothing. Quotes
    // and the backslash keep letters literal, and % lets a single letter stand as a custom
    // pattern.
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    } cases[] = {
        {utc, "yyyy-MM-dd", "2024-03-05"},
        {utc, "O", "2024-03-05T07:08:09.1234567Z"},
        {utc, "yyyy-MM-ddTHH:mm:ss.fffK", "2024-03-05T07:08:09.123Z"},
        {utc, "d/M/yy H:m:s", "5/3/24 7:8:9"},
        {utc, "dddd, dd MMMM yyyy", "Tuesday, 05 March 2024"},
        {utc, "ddd MMM", "Tue Mar"},
        {evening, "hh:mm tt zzz", "07:05 PM +03:00"},
        {evening, "h t z zz K", "7 P +3 +03 +03:00"},
        {DateTime(2024, 3, 5, 0, 0, 0, 500), "HH:mm:ss.FFF", "00:00:00.5"},
        {DateTime(2024, 3, 5), "ss.FFF", "00"},
        {DateTime(2024, 3, 5), "'Day' d \\d \"at\" %H", "Day 5 d at 0"},
        {DateTime(2024, 3, 5), "yyyy-MM-ddK", "2024-03-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
    // Refused in turn: a lone d without %, more fraction digits than the seven a tick can hold,
    // and a quote that is not closed.
    EXPECT_THROW((void)utc.ToString("d"), std::invalid_argument);
    EXPECT_THROW((void)utc.ToString("ffffffff"), std::invalid_argument);
    EXPECT_THROW((void)utc.ToString("'open"), std::invalid_argument);
}

TEST_F(DateTimeTest, ParsesIsoTextWithAndWithoutZones) {
    // Text with a numeric offset comes back as Local in the clock's zone: 07:08:09+01:00 is
    // 06:08:09 UTC and so 09:08:09 at +3, two hours more than written. An eighth fraction digit
    // rounds the seventh, so .12345675 ends in 568.
    struct Case {
        const char* text;
        std::int64_t ticks;
        DateTimeKind kind;
    } cases[] = {
        {"2024-03-05T07:08:09.1234567Z", 638452192891234567, DateTimeKind::Utc},
        {"2024-03-05T07:08:09.1234567", 638452192891234567, DateTimeKind::Unspecified},
        {"2024-03-05T07:08:09.1234567+03:00", 638452192891234567, DateTimeKind::Local},
        {"2024-03-05T07:08:09+01:00", 638452192890000000 + 2 * Hour, DateTimeKind::Local},
        {"2024-03-05T07:08:09-0100", 638452192890000000 + 4 * Hour, DateTimeKind::Local},
        {"2024-03-05T07:08:09+01", 638452192890000000 + 2 * Hour, DateTimeKind::Local},
        {"  2024-03-05 07:08z\n", 638452192800000000, DateTimeKind::Utc},
        {"2024-03-05", 638451936000000000, DateTimeKind::Unspecified},
        {"2024-03-05T07:08:09.5", 638452192895000000, DateTimeKind::Unspecified},
        {"2024-03-05T07:08:09.12345675Z", 638452192891234568, DateTimeKind::Utc},
        {"9999-12-31T23:59:59.9999999", DateTime::MaxTicks, DateTimeKind::Unspecified},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::TryParse(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->Ticks(), c.ticks);
        EXPECT_EQ(parsed->Kind(), c.kind);
    }
    // Some of these look valid but leave the range: eight nines round up past the last tick of
    // year 9999, and midnight of year 1 at +01:00 is an instant before year 1, although it would
    // fit in the clock's own zone.
    for (const char* bad : {"", "2024", "2024-3-5", "2024-02-30", "0000-01-01", "2024-03-05T", "2024-03-05T24:00",
                            "2024-03-05T07:60", "2024-03-05T07:08:09.", "2024-03-05T07:08:09+15:00",
                            "2024-03-05T07:08:09+03:60", "2024-03-05T07:08:09Zx", "2024-03-05T07:08:09 Z",
                            "9999-12-31T23:59:59.99999999", "0001-01-01T00:00:00+01:00", "x2024-03-05"}) {
        EXPECT_FALSE(DateTime::TryParse(bad).has_value()) << bad;
    }
    EXPECT_THROW(DateTime::Parse("soon"), std::invalid_argument);

    for (const DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        const DateTime d(638452192891234567, kind);
        // Local survives the round trip with equal ticks because the clock's offset is the same
        // for writing and reading.
        const DateTime back = DateTime::Parse(d.ToString());
        EXPECT_EQ(back.Ticks(), d.Ticks());
        EXPECT_EQ(back.Kind(), kind);
    }
}

TEST_F(DateTimeTest, UnixSeconds) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1709622489), DateTime(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1709622489).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9, 999, DateTimeKind::Utc).ToUnixTimeSeconds(), 1709622489);
    EXPECT_EQ(DateTime(2024, 3, 5, 10, 8, 9, DateTimeKind::Local).ToUnixTimeSeconds(), 1709622489);
    // Seconds round down, not toward zero: half a second before the epoch gives -1. Unspecified
    // counts as UTC here, unlike in ToUniversalTime; as local time the result would be 10800
    // lower.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(253402300799), DateTime(9999, 12, 31, 23, 59, 59));
    // These two are one second past the end of year 9999 and one second before the start of year
    // 1.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62135596801), std::out_of_range);
}

TEST(TimeSpanTest, ConstructionComponentsAndTotals) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(1.23456).Ticks(), 12'350'000);  // whole milliseconds
    EXPECT_EQ(TimeSpan::FromMinutes(-0.5), TimeSpan(0, 0, -30));
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan::FromHours(24));
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.4), TimeSpan::Zero());

    // Negating the whole span makes every component negative, so the parts still add up to the
    // total.
    const TimeSpan span = -TimeSpan(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    EXPECT_EQ(span.Milliseconds(), -5);
    EXPECT_EQ(span.Duration(), TimeSpan(1, 2, 3, 4, 5));
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0).TotalMinutes(), 90);
    EXPECT_DOUBLE_EQ(TimeSpan(12).TotalSeconds(), 1.2e-6);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    // Dividing the largest tick count by 10000 gives 922337203685477.58; the total is held at
    // whole milliseconds there.
    EXPECT_DOUBLE_EQ(TimeSpan::MaxValue().TotalMilliseconds(), 922337203685477.0);
    EXPECT_LT(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(2));
}

TEST(TimeSpanTest, OverflowAndNaNThrow) {
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::out_of_range);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(-TimeSpan::MinValue(), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::out_of_range);
    // NaN is a bad argument, while infinity counts as a number that is merely too large.
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::out_of_range);
}

}  // namespace
}  // namespace base
