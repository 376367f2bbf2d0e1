/*
 * Checks that JSON nested deeper than a limit is refused before it is parsed. Nested builds text
 * of a chosen depth, and FindTooDeep gives the zero-based offset of the first bracket past the
 * limit, or nullopt. Parse and CheckDepth report the same condition as an nlohmann exception.
 * Brackets inside strings do not count.
 */
#include "base/Json.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

namespace {

// Even levels open with a bracket and odd ones with an object and its key, so Nested(2) is
// [{"k":1}]. Two levels take 1 + 5 characters, which puts the first bracket past an even limit at
// three times that limit.
std::string Nested(std::size_t depth, std::string_view inner = "") {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += i % 2 ? "{\"k\":" : "[";
    text += inner.empty() ? "1" : inner;
    // Closes from the innermost level outwards. The test comes before the decrement, so the
    // unsigned index stops at 0 and a depth of 0 adds nothing.
    for (std::size_t i = depth; i-- > 0;) text += i % 2 ? "}" : "]";
    return text;
}

TEST(JsonDepthTest, NestingPastTheLimitIsFoundAtItsBracket) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::size_t> tooDeepAt;
    };
    const std::string deepest = Nested(base::Json::kMaxDepth);
    // In the last row the run of brackets starts at offset 5, already one level deep, so its 64th
    // bracket, at 5 + 63 = 68, is the first too deep.
    const Case cases[] = {
        {"scalar", "42", std::nullopt},
        {"at the limit", deepest, std::nullopt},
        {"one past the limit", Nested(base::Json::kMaxDepth + 1), base::Json::kMaxDepth * 3},
        // Closing brackets bring the depth back down: siblings at the limit are fine.
        {"siblings at the limit", "[" + Nested(base::Json::kMaxDepth - 1) + "," + Nested(base::Json::kMaxDepth - 1) + "]",
         std::nullopt},
        {"brackets in a string", "[\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"]", std::nullopt},
        // An escaped quote does not end the string, so the brackets after it are still text.
        {"escaped quote", "[\"\\\"" + std::string(100, '{') + "\"]", std::nullopt},
        {"escaped backslash ends the string", "[\"\\\\\"" + std::string(100, '[') + "]", 68},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base::Json::FindTooDeep(c.text), c.tooDeepAt);
    }
    EXPECT_EQ(base::Json::FindTooDeep("[[[", 2), 2u);
    EXPECT_EQ(base::Json::FindTooDeep("[[]]", 2), std::nullopt);
}

TEST(JsonDepthTest, ParseRefusesTooDeepTextWithTheParseError) {
    EXPECT_EQ(base::Json::Parse(Nested(base::Json::kMaxDepth)).dump(), nlohmann::json::parse(Nested(base::Json::kMaxDepth)).dump());
    EXPECT_EQ(base::Json::Parse(R"({"a": [1, "[["]})")["a"][1], "[[");

    // Deep enough to overflow the stack in a recursive copy or dump; refused before anything is built.
    const std::string hostile(100000, '[');
    try {
        base::Json::Parse(hostile);
        FAIL() << "no error";
    } catch (const nlohmann::json::parse_error& e) {
        // The exception counts bytes from one, while FindTooDeep counts from zero: offset 64 is
        // byte 65.
        EXPECT_EQ(e.byte, base::Json::kMaxDepth + 1);
        EXPECT_NE(std::string(e.what()).find("deeper than 64"), std::string::npos) << e.what();
    }
    EXPECT_THROW(base::Json::Parse("{\"a\": }"), nlohmann::json::parse_error) << "malformed text fails as before";
    EXPECT_NO_THROW(base::Json::CheckDepth(Nested(base::Json::kMaxDepth)));
    EXPECT_THROW(base::Json::CheckDepth(Nested(3), 2), nlohmann::json::exception);
}

}  // namespace
