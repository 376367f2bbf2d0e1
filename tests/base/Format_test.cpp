/*
 * Pins down the text made from placeholders of the form {index,width:format}. Format takes its
 * arguments in the call, FormatList takes them as a vector, and FormatValue formats one value with
 * just the part after the colon. They differ on bad input: Format leaves a placeholder it can't
 * use in the result as written, while FormatValue throws std::invalid_argument. The larger tests
 * are tables of format and expected text, so a new case is one more row.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace base {
namespace {

TEST(FormatTest, PlaceholdersAndArgumentKinds) {
    EXPECT_EQ(Format("{0} coins, {1} left", 5, 2), "5 coins, 2 left");
    EXPECT_EQ(Format("{1}{0}{1}", "a", std::string("b")), "bab");
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", 0.5f, 3.0, true, false), "0.5|3|True|False");
    EXPECT_EQ(Format("{0} {1}", std::string_view("x"), 'c'), "x c");
    // A null C string counts as empty text and must not be read.
    EXPECT_EQ(Format("[{0}]", static_cast<const char*>(nullptr)), "[]");
    EXPECT_EQ(Format("{0}", 0.1f), "0.1");  // float digits, not the double's 0.10000000149...
    EXPECT_EQ(Format("{0}", 1e20), "1E+20");
    // Every bit is set, so a detour through a signed 64-bit type would print -1, and one through
    // double would lose the last digits.
    EXPECT_EQ(Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Format("{0:D4}", "text"), "text");  // strings ignore formats
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
    const std::vector<FormatArg> list{1, "two"};
    EXPECT_EQ(FormatList("{0}-{1}", list), "1-two");
}

// Covers letter formats with an optional digit count, and pictures built from 0, #, point, comma
// and percent. Hex follows the width of the argument's type: -1 gives 2 digits as int8, 8 as int
// and 16 as int64. Rounding comes before grouping and sign, so 999.5 with N0 becomes 1,000 and
// -0.04 with F1 becomes 0.0 without a minus. A picture fills from the right: 123456 in 00-00 puts
// 56 after the dash and the remaining 1234 before it.
TEST(FormatTest, NumberFormats) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {Format("{0:D4}", 7), "0007"},
        {Format("{0:D2}:{1:D2}", 3, 45), "03:45"},
        {Format("{0:D4}", -7), "-0007"},
        {Format("{0:d}", 12345), "12345"},
        {Format("{0:X}", 255), "FF"},
        {Format("{0:x4}", 255), "00ff"},
        {Format("{0:X}", -1), "FFFFFFFF"},
        {Format("{0:X}", std::int64_t{-1}), "FFFFFFFFFFFFFFFF"},
        {Format("{0:X}", static_cast<std::int8_t>(-1)), "FF"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N}", -1234.5), "-1,234.50"},
        {Format("{0:N0}", 999.5), "1,000"},
        {Format("{0:F1}", 129.94f), "129.9"},
        {Format("{1:F1}", 0, 2.25), "2.3"},   // exact tie: away from zero
        {Format("{0:F2}", 2.675), "2.67"},    // really 2.67499999...
        {Format("{0:F0}", 0.5), "1"},
        {Format("{0:F}", 3), "3.00"},
        {Format("{0:F1}", -0.04), "0.0"},
        {Format("{0:F3}", 1e-10), "0.000"},
        {Format("{0:F0}", 1e20), "100000000000000000000"},
        {Format("{0:F1}", std::numeric_limits<double>::infinity()), "Infinity"},
        {Format("{0:R}", 0.1), "0.1"},
        {Format("{0:G}", 12), "12"},
        {Format("{0:0.0}", 3), "3.0"},
        {Format("{0:0.0}", 129.96f), "130.0"},
        {Format("{0:0.00}", 2.675), "2.68"},  // through 15 significant digits first
        {Format("{0:00}", 5), "05"},
        {Format("{0:00}", 123), "123"},
        {Format("{0:00}", 4.5f), "05"},
        {Format("{0:0.##}", 1.0), "1"},
        {Format("{0:0.##}", 1.256), "1.26"},
        {Format("{0:#.#}", 0.5), ".5"},
        {Format("{0:.00}", 12.5), "12.50"},
        {Format("{0:#}", 0), ""},
        {Format("{0:#,##0}", 1234567), "1,234,567"},
        {Format("{0:#,##0.00}", -1234.5), "-1,234.50"},
        {Format("{0:0%}", 0.256), "26%"},
        {Format("{0:00-00}", 123456), "1234-56"},
        {Format("{0:x0'#'}", 7), "x7#"},
        {Format("{0:0.0}", -0.01), "0.0"},
    };
    // The calls already ran while the table was built, so a failure here shows the two texts but
    // not the format.
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(FormatTest, AlignmentAndEscapes) {
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", "ab"), "[ab   ]");
    // The format runs before the padding: 1.25 becomes 1.3, three characters, and three spaces
    // fill the width of 6. A text longer than its width is kept whole, as the check on "long"
    // shows.
    EXPECT_EQ(Format("[{0,6:F1}]", 1.25), "[   1.3]");
    EXPECT_EQ(Format("[{0 , 3}]", 1), "[  1]");
    EXPECT_EQ(Format("[{0,2}]", "long"), "[long]");
    // Read from the left, the first two braces give one literal brace, {0} gives 1, and the last
    // two close it.
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("{{0}}", 1), "{0}");
}

TEST(FormatTest, BadPlaceholdersStayAsText) {
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"{2} of {0}", "{2} of 1"},
        {"open { brace {0}", "open { brace 1"},
        {"close } brace {0}", "close } brace 1"},
        {"{0", "{0"},
        {"{0:D4", "{0:D4"},
        {"{a} {0}", "{a} 1"},
        {"{} {-1}", "{} {-1}"},
        {"{0,} {0,x}", "{0,} {0,x}"},
        {"{0:Q} {0:C2} {0:E3}", "{0:Q} {0:C2} {0:E3}"},
        {"{0:0;(0)}", "{0:0;(0)}"},
        {"{0:D999}", "{0:D999}"},
        {"{99999999999}", "{99999999999}"},
        {"{0,99999999}", "{0,99999999}"},
        {"{0:{}", "{0:{}"},
        {"}{", "}{"},
    };
    // Each row is formatted with the single argument 1, so index 2 is out of range. Other
    // placeholders in the same text are still filled, and an oversized index, width or digit count
    // also stays as text.
    for (const auto& c : cases) {
        std::string text;
        EXPECT_NO_THROW(text = Format(c.format, 1)) << c.format;
        EXPECT_EQ(text, c.expected);
    }
    EXPECT_EQ(Format("{1:X}", 1, 2.5), "{1:X}");  // no hex for reals
    EXPECT_EQ(Format("{0}"), "{0}");
}

TEST(FormatTest, FormatValueThrowsForUnsupportedFormats) {
    EXPECT_EQ(FormatValue(12.345f, "F1"), "12.3");
    EXPECT_EQ(FormatValue(9, "00"), "09");
    EXPECT_THROW(FormatValue(1, "Q"), std::invalid_argument);
}

}  // namespace
}  // namespace base
