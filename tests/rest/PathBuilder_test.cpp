#include "rest/core/WebRequestPathBuilder.h"

#include <gtest/gtest.h>

#include "rest/core/Errors.h"

namespace rest::core {
namespace {

TEST(EscapeDataStringTest, Rfc3986UnreservedSetOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a/b", "a%2Fb"},
        {"a b+c", "a%20b%2Bc"},
        {"p&q=r", "p%26q%3Dr"},
        {"{x}", "%7Bx%7D"},
        {"?#%", "%3F%23%25"},
        {"\xC3\xA9", "%C3%A9"},
        {"a,b", "a%2Cb"},
    };
    for (const auto& [value, escaped] : cases) EXPECT_EQ(EscapeDataString(value), escaped) << value;
}

TEST(EscapeDataStringTest, RefusesValuesNoAddressCanCarry) {
    EXPECT_NO_THROW(EscapeDataString(std::string(65'519, 'a')));
    EXPECT_THROW(EscapeDataString(std::string(65'520, 'a')), UriFormatError);
    std::string astral;  // four-byte characters count as two UTF-16 units: 32,760 of them reach the limit
    for (int i = 0; i < 32'760; ++i) astral += "\xF0\x9F\x98\x80";
    EXPECT_THROW(EscapeDataString(astral), UriFormatError);
}

TEST(WebRequestPathBuilderTest, BuildsAddresses) {
    struct Case {
        std::string base, path;
        StringMap pathParameters;
        std::vector<std::pair<std::string, std::vector<std::string>>> query;
        std::string expected;
    };
    const Case cases[] = {
        {"https://h", "/v1/items", {}, {}, "https://h/v1/items"},
        {"https://h", "/v1/items", {}, {{"name", {"value"}}}, "https://h/v1/items?name=value"},
        {"https://h", "/v1/{missing}/x", {{"other", "1"}}, {}, "https://h/v1/{missing}/x"},
        {"https://h", "/v1/profiles/public/{userIds}", {{"userIds", "a b"}}, {}, "https://h/v1/profiles/public/a%20b"},
        {"https://h", "/v1/{id}/{id}", {{"id", "a/b"}}, {}, "https://h/v1/a%2Fb/a%2Fb"},
        {"https://h", "/v1/{id}/end", {{"id", ""}}, {{"k", {""}}}, "https://h/v1//end?k="},
        {"https://h/", "/v1", {}, {}, "https://h//v1"},
        {"https://h", "", {}, {{"k", {"1", "2"}}, {"j", {"x y"}}}, "https://h?k=1&k=2&j=x%20y"},
        {"B", "/v1/messages/{roomId}/get-messages", {{"roomId", "a b/c"}}, {{"tag", {"red", "x y"}}, {"company", {"p&q"}}},
         "B/v1/messages/a%20b%2Fc/get-messages?tag=red&tag=x%20y&company=p%26q"},
        // Names are escaped like values, so a name cannot add pairs of its own.
        {"https://h", "/q", {}, {{"a b", {"c"}}, {"x&admin=1", {"v"}}}, "https://h/q?a%20b=c&x%26admin%3D1=v"},
        // A whole "." or ".." value is a segment name, never a step up the path.
        {"https://h", "/v1/users/{id}/tags", {{"id", ".."}}, {}, "https://h/v1/users/%2E%2E/tags"},
        {"https://h", "/v1/users/{id}", {{"id", "."}}, {}, "https://h/v1/users/%2E"},
        {"https://h", "/v1/files/{name}", {{"name", "a..b"}}, {{"p", {".."}}}, "https://h/v1/files/a..b?p=.."},
        // A substituted value never forms a placeholder for a later pair.
        {"https://h", "/{a}/{b}", {{"a", "{b}"}, {"b", "2"}}, {}, "https://h/%7Bb%7D/2"},
    };
    for (const Case& c : cases) {
        WebRequestPathBuilder builder(c.base, c.path);
        builder.AddPathParameters(c.pathParameters);
        Multimap<std::string, std::string> query;
        for (const auto& [name, values] : c.query) query.Add(name, values);
        builder.AddQueryParameters(query);
        EXPECT_EQ(builder.GetFullUri(), c.expected) << c.path;
        EXPECT_EQ(builder.GetFullUri(), c.expected) << "a second call changes nothing";
    }
}

TEST(WebRequestPathBuilderTest, RepeatedAddsFillOpenPlaceholdersAndAppendPairs) {
    WebRequestPathBuilder builder("https://h", "/{a}/{b}");
    builder.AddPathParameters(StringMap{{"a", "1"}});
    builder.AddPathParameters(StringMap{{"a", "x"}, {"b", "2"}});
    Multimap<std::string, std::string> first, second;
    first.Add("k", "1");
    second.Add("k", "2");
    builder.AddQueryParameters(first);
    builder.AddQueryParameters(second);
    EXPECT_EQ(builder.GetFullUri(), "https://h/1/2?k=1&k=2");
}

}  // namespace
}  // namespace rest::core
