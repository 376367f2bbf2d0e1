#include <gtest/gtest.h>

#include "engine/text/Bidi.h"

namespace {

using engine::text::HasRightToLeft;
using engine::text::ShapeRightToLeft;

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

TEST(BidiTest, DetectsRightToLeftLetters) {
    EXPECT_TRUE(HasRightToLeft("abc \u0633"));
    EXPECT_FALSE(HasRightToLeft("abc 123"));
}

}  // namespace
