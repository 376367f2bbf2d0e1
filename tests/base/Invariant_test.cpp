/*
 * Checks number and bool text that uses a point as the decimal mark and no grouping. ToString
 * gives the fewest digits that still read back as the same value, and the Parse functions return
 * an empty optional for text they refuse. Float and double have tables of their own because the
 * digits needed depend on the type. Integers out of range are refused, whereas reals out of range
 * become infinity or zero.
 */
#include "base/Invariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace base {
namespace {

// Among these rows, plain digits reach from 0.0001 to 1e16, while 1e-5 and 1e17 take an exponent
// of at least two digits with its sign.
TEST(InvariantTest, DoubleTextIsShortestRoundTrip) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {3, "3"},
        {0.5, "0.5"},
        {-60, "-60"},
        {0.1 + 0.2, "0.30000000000000004"},
        {3.141592653589793, "3.141592653589793"},
        {129.9, "129.9"},
        {1e14, "100000000000000"},
        {1e16, "10000000000000000"},
        {1234567890123456789.0, "1.2345678901234568E+18"},
        {1e17, "1E+17"},
        {1e20, "1E+20"},
        {1.5e300, "1.5E+300"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {1e-5, "1E-05"},
        {-2.5e-7, "-2.5E-07"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {5e-324, "5E-324"},
        {0.0, "0"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Invariant::ToString(c.value), c.text);
        // NaN is unequal to itself, so reading it back can't be checked with ==; it and the
        // infinities are parsed in a later test. Negative zero does pass through here, but ==
        // ignores its sign, so only the text check above proves the minus.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(Invariant::ParseDouble(c.text), c.value) << c.text;
        }
    }
}

TEST(InvariantTest, FloatTextUsesFloatDigits) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {3.0f, "3"},
        {0.1f, "0.1"},
        {129.9f, "129.9"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        {123456789.0f, "123456790"},
        {1e9f, "1E+09"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {1.4e-45f, "1E-45"},
        {0.0001f, "0.0001"},
        {-1e-5f, "-1E-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Invariant::ToString(c.value), c.text);
        EXPECT_EQ(Invariant::ParseFloat(c.text), c.value) << c.text;
    }
}

TEST(InvariantTest, ParsesInvariantNumbersOnly) {
    // White space around the number and a leading plus are accepted; white space inside it is not.
    EXPECT_EQ(Invariant::ParseInt(" -42 "), -42);
    EXPECT_EQ(Invariant::ParseInt("+7"), 7);
    EXPECT_EQ(Invariant::ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(Invariant::ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(Invariant::ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Invariant::ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    // The rows 2147483648 and -2147483649 lie one past either end of int and must be refused, not
    // wrapped round.
    for (const char* bad : {"", " ", "-", "+-1", "1.0", "1,000", "12a", "0x10", "2147483648", "-2147483649", "1 2"})
        EXPECT_FALSE(Invariant::ParseInt(bad).has_value()) << bad;
    EXPECT_FALSE(Invariant::ParseInt64("9223372036854775808").has_value());

    EXPECT_EQ(Invariant::ParseDouble("\t1.5e3\n"), 1500.0);
    EXPECT_EQ(Invariant::ParseDouble("-.5"), -0.5);
    EXPECT_EQ(Invariant::ParseDouble("5."), 5.0);
    EXPECT_EQ(Invariant::ParseDouble("1E-2"), 0.01);
    EXPECT_EQ(Invariant::ParseDouble("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Invariant::ParseDouble("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Invariant::ParseDouble("1e-400"), 0.0);
    EXPECT_EQ(Invariant::ParseFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Invariant::ParseDouble("-infinity"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(*Invariant::ParseDouble("NaN")));
    // Rounded once from the decimal text, not through double.
    EXPECT_EQ(Invariant::ParseFloat("1.00000005960464477539062500001"), 1.00000012f);
    // An exponent needs digits and the mantissa at least one. The word infinity is accepted in
    // lower case above, but its short form is not, nor is anything after a complete number.
    for (const char* bad : {"", ".", "e5", "1e", "1e+", "1,5", "1.000,5", "1.2.3", "inf", "0x1p3", "- 1", "1f", "Infinityx"})
        EXPECT_FALSE(Invariant::ParseDouble(bad).has_value()) << bad;
}

TEST(InvariantTest, BoolText) {
    EXPECT_EQ(Invariant::ToString(true), "True");
    EXPECT_EQ(Invariant::ToString(false), "False");
    EXPECT_EQ(Invariant::ParseBool(" TRUE "), true);
    EXPECT_EQ(Invariant::ParseBool("false"), false);
    for (const char* bad : {"", "1", "yes", "tru", "True1"}) EXPECT_FALSE(Invariant::ParseBool(bad).has_value()) << bad;
    EXPECT_EQ(Invariant::ToString(-12), "-12");
    // Written as a subtraction because 9223372036854775808 doesn't fit the signed type, so the
    // minimum can't be a plain literal.
    EXPECT_EQ(Invariant::ToString(std::int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
}

}  // namespace
}  // namespace base
