/*
 * Checks that a GUID survives the way from text to bytes and back, that near misses of the
 * accepted forms are refused, and that new GUIDs carry the version 4 marks. For bad text TryParse
 * returns an empty optional, while Parse throws std::invalid_argument.
 */
#include "base/Guid.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace base {
namespace {

// Spelled just as ToString writes it: lower case, with dashes after 8, 12, 16 and 20 digits.
constexpr const char* Text = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(GuidTest, TextRoundTripAndAcceptedForms) {
    const Guid guid = Guid::Parse(Text);
    // Bytes follow the order of the text. A layout that kept the first group as a little-endian
    // number would have 0x5b here.
    EXPECT_EQ(guid.bytes()[0], 0x0f);
    EXPECT_EQ(guid.bytes()[15], 0x0e);
    EXPECT_EQ(guid.ToString(), Text);
    EXPECT_EQ(guid.ToUpperString(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
    for (const char* same : {"0F8FAD5B-D9CB-469F-A165-70867728950E", "0f8fad5bd9cb469fa16570867728950e",
                             "{0f8fad5b-d9cb-469f-a165-70867728950e}", "(0f8fad5b-d9cb-469f-a165-70867728950e)",
                             "  0f8fad5b-d9cb-469f-a165-70867728950e\n"}) {
        // An empty optional is unequal to any Guid, so this one check covers both a refusal and a
        // wrong value.
        EXPECT_EQ(Guid::TryParse(same), guid) << same;
    }
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Guid::Parse("00000000-0000-0000-0000-000000000000"), Guid::Empty());
    EXPECT_TRUE(Guid().IsEmpty());
}

TEST(GuidTest, RejectsMalformedText) {
    // Brackets must match and need the dashed form inside, and dashes must stand in all four
    // places or in none.
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165-70867728950e0",
                            "0f8fad5bd9cb-469f-a165-70867728950e-", "0f8fad5b-d9cb-469f-a165-70867728950g",
                            "{0f8fad5b-d9cb-469f-a165-70867728950e)", "{0f8fad5bd9cb469fa16570867728950e}",
                            "0f8fad5b_d9cb_469f_a165_70867728950e", "+f8fad5b-d9cb-469f-a165-70867728950e"}) {
        EXPECT_FALSE(Guid::TryParse(bad).has_value()) << bad;
    }
    EXPECT_THROW(Guid::Parse("nope"), std::invalid_argument);
}

TEST(GuidTest, NewGuidIsRandomVersion4) {
    std::set<Guid> seen;
    for (int i = 0; i < 200; ++i) {
        const Guid guid = Guid::NewGuid();
        const std::string text = guid.ToString();
        // With dashes at 8 and 13, index 14 is the first digit of the third group, the version.
        // Index 19 starts the fourth group, whose top two bits are 10, which leaves 8, 9, a or b.
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
        EXPECT_EQ(Guid::Parse(text), guid);
        seen.insert(guid);
    }
    // The set drops duplicates, so it reaches 200 only if all the GUIDs differ.
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_NE(Guid::NewGuid(), Guid::Empty());
}

}  // namespace
}  // namespace base
