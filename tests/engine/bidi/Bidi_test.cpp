#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bidi/Bidi.h"

namespace {

using engine::text::HasRightToLeft;
using engine::text::LogicalFromVisual;
using engine::text::ShapeRightToLeft;
using engine::text::WrapVisualLine;

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < s.size();) {
        std::size_t end = s.find(' ', at);
        if (end == std::string::npos) end = s.size();
        out.push_back(s.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// The code points of a UTF-8 text, each as its own UTF-8 string.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) out.emplace_back();
        out.back().push_back(static_cast<char>(c));
    }
    return out;
}

// One line of a right-to-left text shaped on its own: it stays right to left even where it
// starts with a Latin word (a right-to-left mark leads it, then goes).
std::string ShapeAsRightToLeft(const std::string& line) {
    std::string out = ShapeRightToLeft("\u200F" + line);
    for (std::size_t at; (at = out.find("\u200F")) != std::string::npos;) out.erase(at, 3);
    return out;
}

// "Collect 25 stars with Bubba before the time of this hard level runs out" in Arabic.
const std::string kSentence =
    "\u0627\u062c\u0645\u0639 25 \u0646\u062c\u0645\u0629 \u0645\u0639 Bubba \u0642\u0628\u0644 "
    "\u0623\u0646 \u064a\u0646\u062a\u0647\u064a \u0627\u0644\u0648\u0642\u062a \u0641\u064a "
    "\u0647\u0630\u0647 \u0627\u0644\u0645\u0631\u062d\u0644\u0629 \u0627\u0644\u0635\u0639\u0628\u0629";

TEST(BidiTest, ArabicTakesJoiningFormsInVisualOrder) {
    // "salam": seen, lam, alef, meem. Seen starts the word (initial form), lam+alef join into
    // their final ligature, meem stands alone after alef; drawn left to right the word is reversed.
    EXPECT_EQ(ShapeRightToLeft("\u0633\u0644\u0627\u0645"), "\uFEE1\uFEFC\uFEB3");
}

TEST(BidiTest, LatinTextAndMixedLinesKeepTheirLatinRuns) {
    EXPECT_EQ(ShapeRightToLeft("Level 7"), "Level 7");
    EXPECT_EQ(ShapeRightToLeft(""), "");
    // A number inside Arabic stays left to right; lines are shaped one by one.
    std::string mixed = ShapeRightToLeft("\u0645 12\n\u0645");
    EXPECT_EQ(mixed, "12 \uFEE1\n\uFEE1");
}

TEST(BidiTest, AWrappedArabicSentenceStartsOnTheFirstLineEachLineInVisualOrder) {
    const std::string shaped = ShapeRightToLeft(kSentence);
    const std::vector<std::string> chars = Characters(shaped);
    // Each character one unit wide.
    auto measure = [](const std::vector<std::size_t>& at) { return static_cast<float>(at.size()); };
    for (float width : {18.0f, 30.0f, 3.0f, 1000.0f}) {
        // What the lines must be: the words in logical order, as many a line as fit, each line
        // shaped on its own (a word's shape is the same in the sentence as alone).
        // (A word wider than the line stands alone on its own line, never after an empty one.)
        std::vector<std::string> expected;
        std::string line;
        std::size_t used = 0;
        for (const std::string& word : Words(kSentence)) {
            const std::size_t w = CodePoints(ShapeRightToLeft(word));
            if (!line.empty() && used + 1 + w > width) {
                expected.push_back(ShapeAsRightToLeft(line));
                line.clear();
                used = 0;
            }
            used += line.empty() ? w : w + 1;
            line += line.empty() ? word : " " + word;
        }
        expected.push_back(ShapeAsRightToLeft(line));

        std::vector<std::string> got;
        for (const auto& positions : WrapVisualLine(shaped, width, measure)) {
            got.emplace_back();
            for (std::size_t p : positions) got.back() += chars.at(p);
        }
        EXPECT_EQ(got, expected) << "width " << width;
        ASSERT_FALSE(got.empty());
        // The sentence's first word ends the first line as drawn (its right end), the number and
        // the Latin word read left to right.
        EXPECT_EQ(LogicalFromVisual(got.front()).rfind("\u0627\u062c\u0645\u0639", 0), 0u) << "width " << width;
        std::string all;
        for (const std::string& l : got) all += l + "\n";
        EXPECT_NE(all.find("25"), std::string::npos);
        EXPECT_NE(all.find("Bubba"), std::string::npos);
    }
    EXPECT_GT(WrapVisualLine(shaped, 18.0f, measure).size(), 3u);
    // Spaces that end the text end no line.
    const std::string spaced = ShapeRightToLeft(kSentence + "  ");
    const std::vector<std::string> spacedChars = Characters(spaced);
    for (const auto& positions : WrapVisualLine(spaced, 18.0f, measure))
        for (std::size_t p : {positions.front(), positions.back()}) EXPECT_NE(spacedChars.at(p), " ");
}

TEST(BidiTest, AShapedLineReadsBackInLogicalOrderWithPlainLetters) {
    const struct {
        std::string logical;
    } cases[] = {
        {kSentence},
        {"\u0633\u0644\u0627\u0645"},                    // a lam-alef ligature
        {"\u0627\u0644\u0623\u0648\u0644 \u0644\u0622 \u0625\u0644\u0625"},  // lam with each hamza and madda alef
        {"\u0627\u0644\u0645\u0633\u062a\u0648\u0649 7"},  // a number at the end
        {"Level 7"},
        {"Press \u0627\u0636\u063a\u0637 now"},  // Arabic inside a left-to-right line
        {"\u0645 12\n\u0645"},
        {""},
    };
    for (const auto& c : cases) EXPECT_EQ(LogicalFromVisual(ShapeRightToLeft(c.logical)), c.logical) << c.logical;
}

TEST(BidiTest, DetectsRightToLeftLetters) {
    EXPECT_TRUE(HasRightToLeft("abc \u0633"));
    EXPECT_FALSE(HasRightToLeft("abc 123"));
}

}  // namespace
