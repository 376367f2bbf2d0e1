// Addresses: what parses, what is kept exactly, and what the safe form leaves out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/HttpErrors.h"
#include "net/Uri.h"

namespace {

TEST(Uri, ParsesTheParts) {
    auto uri = net::Uri::Parse("https://user:pw@Api.Example.com:8443/a/./b%2F?x=1&y=%20#top");
    EXPECT_TRUE(uri.IsAbsolute());
    EXPECT_EQ(uri.Scheme(), "https");
    EXPECT_EQ(uri.UserInfo(), "user:pw");
    EXPECT_EQ(uri.Host(), "Api.Example.com");
    EXPECT_EQ(uri.Port(), 8443);
    EXPECT_EQ(uri.Path(), "/a/./b%2F");
    EXPECT_EQ(uri.Query(), "x=1&y=%20");
    EXPECT_EQ(uri.Fragment(), "top");
    EXPECT_EQ(uri.PathAndQuery(), "/a/./b%2F?x=1&y=%20");
    EXPECT_EQ(uri.ToString(), "https://user:pw@Api.Example.com:8443/a/./b%2F?x=1&y=%20#top");
    EXPECT_EQ(uri.ToStringWithoutQuery(), "https://Api.Example.com:8443/a/./b%2F");

    auto plain = net::Uri::Parse("http://[::1]");
    EXPECT_EQ(plain.Host(), "[::1]");
    EXPECT_EQ(plain.Port(), 80);
    EXPECT_EQ(plain.PathAndQuery(), "/");
    EXPECT_FALSE(plain.Query());
    EXPECT_EQ(net::Uri::Parse("http://h/p?").Query(), "");
}

TEST(Uri, RefusesWhatRfc3986DoesNotAllow) {
    for (const char* bad : {"", "http://host/a b", "http://host/%zz", "http://host/%4", "http://host/é",
                            "http://host:99999/", "http://host:8x/", "http://[::1/", "http:///path", "1http://h/",
                            "http://h/\x01", "http://h/a\"b", "ht tp://h/"}) {
        EXPECT_FALSE(net::Uri::TryParse(bad)) << bad;
    }
    try {
        net::Uri::Parse("http://user:secret@host/a b?token=secret");
        FAIL();
    } catch (const net::HttpRequestError& e) {
        EXPECT_EQ(e.kind(), net::HttpRequestErrorKind::InvalidUri);
        EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
    }
}

TEST(Uri, ResolvesReferencesAgainstABase) {
    auto base = net::Uri::Parse("https://h:1/api/v1/items?page=2");
    struct Case {
        const char* reference;
        const char* resolved;
    };
    std::vector<Case> cases = {
        {"other", "https://h:1/api/v1/other"},
        {"/root?x", "https://h:1/root?x"},
        {"?q=1", "https://h:1/api/v1/items?q=1"},
        {"#f", "https://h:1/api/v1/items?page=2#f"},
        {"../up", "https://h:1/api/v1/../up"},  // kept as written
        {"//other.host/p", "https://other.host/p"},
        {"http://abs/x", "http://abs/x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base.Resolve(net::Uri::Parse(c.reference)).ToString(), c.resolved) << c.reference;
    }
    EXPECT_EQ(net::Uri::Parse("http://h").Resolve(net::Uri::Parse("x")).ToString(), "http://h/x");
}

TEST(Uri, EscapesDataOutsideTheUnreservedSet) {
    EXPECT_EQ(net::Uri::EscapeDataString("aZ09-._~ /?&=%+é"), "aZ09-._~%20%2F%3F%26%3D%25%2B%C3%A9");
}

}  // namespace
