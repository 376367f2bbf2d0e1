/*
 * Pins the exact output of the string helpers on small literal inputs, including the edges where
 * implementations tend to differ: empty text, empty separators, overlapping matches and malformed
 * UTF-8. The tests share no state, so each can be read or extended alone. Escaping and excerpts
 * run from tables that pair an input with its expected text, and an excerpt is made of the same
 * escaped form.
 */
#include "base/StringUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace base {
namespace {

using namespace StringUtil;
using List = std::vector<std::string>;

TEST(StringUtilTest, Trim) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(TrimStart("  a "), "a ");
    EXPECT_EQ(TrimEnd("  a "), "  a");
    EXPECT_EQ(Trim(" \n "), "");
    EXPECT_EQ(Trim("xxaxbxx", "x"), "axb");
    EXPECT_EQ(TrimStart("0012", "0"), "12");
    // The second argument is a set of characters, not a suffix: the two zeros of 1.500 go, and
    // trimming stops at the 5, so the inner point stays.
    EXPECT_EQ(TrimEnd("1.500", "0."), "1.5");
    EXPECT_EQ(Trim("\xC2\xA0" "a"), "\xC2\xA0" "a");  // ASCII white space only
}

TEST(StringUtilTest, CaseIsAsciiOnly) {
    EXPECT_EQ(ToLowerInvariant("InitializeScene Ä"), "initializescene Ä");
    EXPECT_EQ(ToUpperInvariant("level_10 i"), "LEVEL_10 I");
    EXPECT_TRUE(EqualsIgnoreCase("NoTouchUI", "notouchui"));
    EXPECT_FALSE(EqualsIgnoreCase("abc", "abcd"));
    // The two brackets are 0x5B and 0x7B, as far apart as a letter's two cases, so a comparison
    // that merely ignored bit 0x20 would call them equal.
    EXPECT_FALSE(EqualsIgnoreCase("a[", "a{"));
}

TEST(StringUtilTest, SplitKeepsOrDropsEmptyEntries) {
    EXPECT_EQ(Split("a,,b,", ','), (List{"a", "", "b", ""}));
    EXPECT_EQ(Split("a,,b,", ',', SplitOptions::RemoveEmptyEntries), (List{"a", "b"}));
    EXPECT_EQ(Split("", ','), (List{""}));
    EXPECT_EQ(Split("", ',', SplitOptions::RemoveEmptyEntries), List{});
    EXPECT_EQ(Split("a::b:c", "::"), (List{"a", "b:c"}));
    // Matching runs left to right without overlap: the first two colons separate, and the third
    // begins the next entry.
    EXPECT_EQ(Split("a:::b", "::"), (List{"a", ":b"}));
    EXPECT_EQ(Split("abc", ""), (List{"abc"}));
}

TEST(StringUtilTest, JoinSearchReplacePad) {
    EXPECT_EQ(Join(", ", List{"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(Join("-", std::array<std::string_view, 1>{"x"}), "x");
    EXPECT_EQ(Join("-", List{}), "");
    EXPECT_TRUE(StartsWith("Level8_BurunPos", "Level"));
    EXPECT_TRUE(EndsWith("strings_en.json", ".json"));
    EXPECT_FALSE(EndsWith("a", "ba"));
    EXPECT_TRUE(Contains("Bubba(Clone)", "(Clone)"));
    // Inserted text is not searched again: three letters become six, where rescanning would find
    // new matches without end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("a-b-c", "-", ""), "abc");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(PadLeft("7", 3, '0'), "007");
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
    EXPECT_EQ(PadLeft("long", 2), "long");
}

TEST(StringUtilTest, EscapeControlLeavesNothingATerminalWouldActOn) {
    // The explicit length 6 keeps the NUL inside its string, which a bare literal would end there.
    // Literals are split before 2J because 2 is a hex digit and would join the escape in front of
    // it.
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, 1.5", "plain text, 1.5"},
        {"\x1B[31mred\x07", "\\x1B[31mred\\x07"},
        {std::string("nul\0in", 6), "nul\\x00in"},
        {"tab\tand\r\nline\x7F", "tab\\x09and\\x0D\\x0Aline\\x7F"},
        {"h\xC3\xA9llo \xE6\x97\xA5 \xF0\x9F\x98\x80", "h\xC3\xA9llo \xE6\x97\xA5 \xF0\x9F\x98\x80"},  // é, 日, an emoji
        {"\xC2\x9B" "2J", "\\xC2\\x9B2J"},  // C1 control sequence introducer, as UTF-8
        {"\x9B" "2J", "\\x9B2J"},           // and as a raw byte
        {"\xC3", "\\xC3"},                  // cut short
        {"\xC0\xAF", "\\xC0\\xAF"},         // overlong '/'
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"}, // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapeControl(text), escaped) << escaped;
}

// A server's body in a log line: escaped, and cut to the limit without splitting a character or
// an escape, with the rest counted.
TEST(StringUtilTest, ExcerptEscapesAndCutsAtAWholeCharacter) {
    // The limit counts bytes of escaped output, while the tail counts source bytes left out. With
    // limit 6, abc takes 3 and the 4-byte escape would make 7, so ESC, [, 2 and J remain: 4 more
    // bytes.
    const struct {
        std::string text;
        std::size_t limit;
        std::string excerpt;
    } cases[] = {
        {"short", 10, "short"},
        {"exactly10!", 10, "exactly10!"},
        {"eleven char", 10, "eleven cha ... (1 more bytes)"},
        {"abc\x1B[2J", 6, "abc ... (4 more bytes)"},           // the escape would pass the limit
        {"abc\x1B[2J", 7, "abc\\x1B ... (3 more bytes)"},
        {"ab\xC3\xA9" "cd", 3, "ab ... (4 more bytes)"},          // é is not split
        {"ab\xC3\xA9" "cd", 4, "ab\xC3\xA9 ... (2 more bytes)"},
        {"\n\n", 8, "\\x0A\\x0A"},
        {"", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Excerpt(c.text, c.limit), c.excerpt) << c.excerpt;

    std::string big;
    for (int i = 0; i < 100000; ++i) big += "\x1B[31m\nline " + std::to_string(i);
    const std::string excerpt = Excerpt(big);
    // The 40 spare bytes are for the tail, which lies outside the limit; here it takes 25, with a
    // seven-digit count.
    EXPECT_LE(excerpt.size(), kExcerptLength + 40);
    EXPECT_EQ(excerpt.find('\x1B'), std::string::npos);
    EXPECT_EQ(excerpt.find('\n'), std::string::npos);
    EXPECT_TRUE(excerpt.starts_with("\\x1B[31m\\x0Aline 0\\x1B")) << excerpt;
    EXPECT_TRUE(excerpt.ends_with(" more bytes)")) << excerpt;
}

}  // namespace
}  // namespace base

TEST(StringUtilUnicodeTest, UpperAndLowerCaseBeyondAscii) {
    using base::StringUtil::ToLowerUnicode;
    using base::StringUtil::ToUpperUnicode;
    // The last letter goes from D1 8F to D0 AF, so the lead byte changes too and mapping single
    // bytes would not do.
    EXPECT_EQ(ToUpperUnicode("\xC3\xA9t\xC3\xA9 \xD1\x8F abc"), "\xC3\x89T\xC3\x89 \xD0\xAF ABC");  // été я abc
    EXPECT_EQ(ToLowerUnicode("\xC3\x9C" "BER"), "\xC3\xBC" "ber");                               // ÜBER
    EXPECT_EQ(ToUpperUnicode("\xFF" "a"), "\xFF" "A") << "invalid bytes pass through";
}
