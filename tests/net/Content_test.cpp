// Requests and bodies built without a network: which headers go where, and the exact bytes of each
// body kind.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "net/HttpContent.h"
#include "net/HttpErrors.h"
#include "net/HttpRequestMessage.h"
#include "net/HttpResponseMessage.h"

namespace {

// Stands "(none)" in for a missing header, so a test can tell "no Content-Type" from one with an
// empty value and a failed comparison prints plainly.
std::string ContentType(const net::HttpContent& content) {
    auto value = content.Headers().GetJoined("Content-Type");
    return value ? *value : "(none)";
}

// Add reports a misplaced header by throwing, TryAddWithoutValidation by returning false. Skipping
// validation does not lift the rule on which side a name belongs to, and the lower-case spelling
// is turned away as well.
TEST(Headers, RequestAndBodyHeadersStayApart) {
    net::HttpRequestMessage request(net::HttpMethod::Post(), "https://api.example.com/v1/x");
    EXPECT_THROW(request.Headers().Add("Content-Type", "application/json"), net::MisplacedHeaderError);
    EXPECT_FALSE(request.Headers().TryAddWithoutValidation("content-type", "application/json"));
    EXPECT_FALSE(request.Headers().Contains("Content-Type"));

    auto body = std::make_unique<net::ByteArrayContent>("x");
    EXPECT_THROW(body->Headers().Add("Accept", "*/*"), net::MisplacedHeaderError);
    // The body comes without a Content-Type of its own. A default would show in the next check,
    // because Add appends to a name that is already there.
    body->Headers().Add("Content-Type", "application/octet-stream");
    EXPECT_EQ(ContentType(*body), "application/octet-stream");
}

// The split goes by a list of names and not by the prefix: "Allow", "expires" and "Last-Modified"
// belong to the body, while "Content", "Contents-Type" and "X-Content-Type" belong to the message.
TEST(Headers, EachNameBelongsToTheBodyOrToTheMessage) {
    const std::vector<std::string> body = {"Allow",         "Content-Disposition", "content-encoding", "Content-Language",
                                           "CONTENT-LENGTH", "Content-Location",   "Content-MD5",      "Content-Range",
                                           "Content-Type",  "expires",             "Last-Modified"};
    const std::vector<std::string> message = {"Accept", "Age", "Cookie", "Connection", "ETag", "Expect", "Location",
                                              "Link",   "If-Modified-Since", "Content", "Contents-Type", "X-Content-Type"};
    for (const auto& name : body) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(net::IsContentHeaderName(name));
        // A new header collection for each call keeps one name's result from depending on the
        // names before it. The value "1" is no valid media type or date, so the adding must go
        // through the unvalidated way.
        EXPECT_FALSE(net::HttpRequestHeaders().TryAddWithoutValidation(name, "1"));
        EXPECT_TRUE(net::HttpContentHeaders().TryAddWithoutValidation(name, "1"));
    }
    for (const auto& name : message) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(net::IsContentHeaderName(name));
        // Response headers take "Cookie" and "Accept" too: the rule separates body from message,
        // not request from response.
        EXPECT_TRUE(net::HttpResponseHeaders().TryAddWithoutValidation(name, "1"));
        EXPECT_FALSE(net::HttpContentHeaders().TryAddWithoutValidation(name, "1"));
    }
    EXPECT_FALSE(net::IsContentHeaderName(""));
}

TEST(Headers, AddValidatesWhatTryAddLetsThrough) {
    net::HttpRequestHeaders headers;
    // An empty name is an argument error, while a name or value that is present but malformed is a
    // HeaderFormatError.
    EXPECT_THROW(headers.Add("", "v"), std::invalid_argument);
    EXPECT_THROW(headers.Add("Bad Name", "v"), net::HeaderFormatError);
    EXPECT_THROW(headers.Add("X-Split", "a\r\nInjected: 1"), net::HeaderFormatError);
    EXPECT_FALSE(headers.TryAddWithoutValidation("Bad Name", "v"));
    // Leaving out validation skips the parsing of the value but not the check for line breaks. A
    // lone line feed is enough to be refused, since it could start a second header line on the
    // wire.
    EXPECT_FALSE(headers.TryAddWithoutValidation("X-Split", "a\nInjected: 1"));
    // Unparsed: a value that means nothing to us still goes out as written.
    EXPECT_TRUE(headers.TryAddWithoutValidation("Accept", "not really ; a media type"));

    net::HttpContentHeaders body;
    EXPECT_THROW(body.Add("Content-Type", "no-slash"), net::HeaderFormatError);
    // The whole value must be a number: a conversion that stops at the first non-digit would take
    // "12a" as 12.
    EXPECT_THROW(body.Add("Content-Length", "12a"), net::HeaderFormatError);
}

TEST(Headers, NamesIgnoreCaseAndKeepTheirFirstSpellingAndOrder) {
    net::HttpRequestHeaders headers;
    headers.Add("X-B", "1");
    headers.Add("X-A", "2");
    // Finds the entry made by "X-B" and appends to it, so three calls leave two entries, and that
    // entry keeps its first spelling and its place ahead of "X-A".
    headers.Add("x-b", "3");
    ASSERT_EQ(headers.Count(), 2u);
    EXPECT_EQ(headers.Entries()[0].name, "X-B");
    EXPECT_EQ(headers.Entries()[0].values, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(headers.Entries()[1].name, "X-A");
    // GetJoined puts a bare comma between values. The wire form is another matter: the transport
    // tests expect a comma and a blank there.
    EXPECT_EQ(headers.GetJoined("X-B"), "1,3");
    EXPECT_TRUE(headers.Remove("X-B"));
    EXPECT_FALSE(headers.Contains("x-b"));
}

// Parsing drops the blanks around the semicolons but keeps letter case, parameter order and
// quotes, so writing the value back gives nearly the text that came in.
TEST(MediaType, ParsesAndWritesParameters) {
    auto type = net::MediaTypeHeaderValue::Parse("Text/HTML ; Charset=\"UTF-8\"; q=1");
    EXPECT_EQ(type.mediaType, "Text/HTML");
    // The look-up ignores the case of "Charset" and takes the quotes off, while ToString below
    // still writes them.
    EXPECT_EQ(type.CharSet(), "UTF-8");
    EXPECT_EQ(type.ToString(), "Text/HTML; Charset=\"UTF-8\"; q=1");
    // A blank cannot stand in an unquoted parameter value, so SetParameter adds the quotes itself.
    type.SetParameter("title", "a b");
    EXPECT_EQ(type.ToString(), "Text/HTML; Charset=\"UTF-8\"; q=1; title=\"a b\"");
    // In turn: nothing at all, no slash, no subtype, a parameter without a value, and a quote that
    // is not closed.
    for (const char* bad : {"", "text", "text/", "text/plain; charset", "text/plain; a=\"open"}) {
        EXPECT_FALSE(net::MediaTypeHeaderValue::TryParse(bad)) << bad;
    }
}

// The text is taken as UTF-8 and converted to the named charset, which is also written into the
// Content-Type so that the reader can undo it. With no charset named it is utf-8.
TEST(Bodies, StringContentEncodesInItsCharset) {
    net::StringContent utf8("héllo", "application/json");
    EXPECT_EQ(utf8.ReadAsBytes(), "h\xC3\xA9llo");
    EXPECT_EQ(ContentType(utf8), "application/json; charset=utf-8");

    net::StringContent utf16("héllo", "text/plain", "utf-16le");
    // The length is given because the literal holds zero bytes and would otherwise end after the
    // "h". Five characters of two bytes each make 10.
    EXPECT_EQ(utf16.ReadAsBytes(), std::string("h\0\xE9\0l\0l\0o\0", 10));
    EXPECT_EQ(ContentType(utf16), "text/plain; charset=utf-16le");
    EXPECT_EQ(utf16.ReadAsString(), "héllo");

    EXPECT_THROW(net::StringContent("x", "text/plain", "klingon"), std::invalid_argument);
    // ISO-8859-1 ends at U+00FF and the euro sign is U+20AC. Text that does not fit is refused
    // rather than sent with a substitute character.
    EXPECT_THROW(net::StringContent("€", "text/plain", "iso-8859-1"), std::invalid_argument);

    // The caller's media type is checked as any header value is; its parameters stay as written.
    EXPECT_EQ(ContentType(net::StringContent("{}", "application/json; v=\"a b\"")), "application/json; v=\"a b\"; charset=utf-8");
    EXPECT_EQ(ContentType(net::StringContent("{}", "application/json", "UTF-8")), "application/json; charset=UTF-8");
    EXPECT_EQ(ContentType(net::StringContent("{}", "application/problem+json")), "application/problem+json; charset=utf-8");
    // A type without a slash, a line break inside a quoted parameter, and a zero byte inside one.
    // The 17 counts that zero byte, at which a plain literal would end.
    for (const std::string& bad : {std::string("json"), std::string("application/json; v=\"a\r\nX-Evil: 1\""),
                                   std::string("text/plain; v=\"\0\"", 17)}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(net::StringContent("x", bad), net::HeaderFormatError);
    }
}

TEST(Bodies, StreamContentReadsFromWhereTheStreamStandsOnce) {
    auto stream = std::make_shared<std::istringstream>("skip:payload");
    // Offset 5 is just past "skip:", so the content must start at the stream's position and not
    // rewind to its beginning.
    stream->seekg(5);
    net::StreamContent content(stream);
    EXPECT_EQ(ContentType(content), "(none)");
    EXPECT_EQ(content.ReadAsBytes(), "payload");
    EXPECT_EQ(content.ReadAsBytes(), "payload");  // kept: a retried request sends it again
    // A null stream is refused on construction, not at the first read, when a send would already
    // be under way.
    EXPECT_THROW(net::StreamContent(nullptr), std::invalid_argument);
}

// Works on bytes, not characters: "é" is C3 A9 in UTF-8 and becomes %C3%A9. A blank becomes "+",
// and a real "+" must therefore go out as %2B to stay distinct.
TEST(Bodies, FormUrlEncodingEscapesAsRfc3986WithPlusForSpace) {
    struct Case {
        std::vector<net::FormUrlEncodedContent::Pair> pairs;
        std::string wire;
    };
    // In the second case the "&" and "=" inside a value become %26 and %3D; left alone they would
    // start another pair. A pair without a value still writes its "=", and no pairs at all give an
    // empty body.
    std::vector<Case> cases = {
        {{}, ""},
        {{{"a", "1"}, {"b", "x y&z=w"}}, "a=1&b=x+y%26z%3Dw"},
        {{{"unreserved", "-._~AZaz09"}, {"reserved", "!*'();:@+$,/?#[]%"}},
         "unreserved=-._~AZaz09&reserved=%21%2A%27%28%29%3B%3A%40%2B%24%2C%2F%3F%23%5B%5D%25"},
        {{{"name with space", std::nullopt}, {"utf8", "é"}}, "name+with+space=&utf8=%C3%A9"},
    };
    for (const auto& c : cases) {
        net::FormUrlEncodedContent content(c.pairs);
        EXPECT_EQ(content.ReadAsBytes(), c.wire);
        EXPECT_EQ(ContentType(content), "application/x-www-form-urlencoded");
    }
}

TEST(Bodies, MultipartWireForm) {
    const std::string boundary = "---------0F8FAD5B-D9CB-469F-A165-70867728950E";
    net::MultipartFormDataContent content(boundary);
    content.Add(std::make_unique<net::StringContent>("hello"), "greeting");
    auto png = std::make_unique<net::ByteArrayContent>("\x89PNG");
    // Set before the part is moved into the form. In the wire form below it still comes after the
    // Content-Disposition, which Add puts first.
    png->Headers().Add("Content-Type", "image/png");
    // A file name goes out twice: as a plain filename, and as filename* in percent form, where a
    // blank is %20 and not the "+" of form encoding.
    content.Add(std::move(png), "file", "report 1.png");
    // Quotes around the name are taken off before it is written, giving name=doc. A file name
    // beyond ASCII goes into filename as a Base64 encoded word and into filename* as
    // percent-escaped UTF-8.
    content.Add(std::make_unique<net::ByteArrayContent>("bytes"), "\"doc\"", "Grüße.txt");

    EXPECT_EQ(ContentType(content), "multipart/form-data; boundary=\"" + boundary + "\"");
    // Each delimiter is "--" plus the boundary, and the last one has "--" after it as well. The
    // line break before a delimiter belongs to the delimiter, so "hello" is five bytes long for
    // the receiver. The third part set no Content-Type and none is made up for it.
    EXPECT_EQ(content.ReadAsBytes(),
              "--" + boundary + "\r\n"
              "Content-Disposition: form-data; name=greeting\r\n"
              "Content-Type: text/plain; charset=utf-8\r\n"
              "\r\n"
              "hello\r\n"
              "--" + boundary + "\r\n"
              "Content-Disposition: form-data; name=file; filename=\"report 1.png\"; filename*=utf-8''report%201.png\r\n"
              "Content-Type: image/png\r\n"
              "\r\n"
              "\x89PNG\r\n"
              "--" + boundary + "\r\n"
              "Content-Disposition: form-data; name=doc; filename=\"=?utf-8?B?R3LDvMOfZS50eHQ=?=\"; "
              "filename*=utf-8''Gr%C3%BC%C3%9Fe.txt\r\n"
              "\r\n"
              "bytes\r\n"
              "--" + boundary + "--\r\n");
}

TEST(Bodies, MultipartEdges) {
    net::MultipartFormDataContent empty("b");
    // Even without parts the closing delimiter is written, so the body is still a finished
    // multipart message.
    EXPECT_EQ(empty.ReadAsBytes(), "--b--\r\n");

    // Without a boundary argument each object makes its own, so a form nested in another would not
    // share its delimiter.
    net::MultipartFormDataContent a, b;
    EXPECT_NE(a.Boundary(), b.Boundary());

    // MIME allows 1 to 70 characters from a small set and no blank at the end. The last entry has
    // 71.
    for (const char* bad : {"", "ends with space ", "semi;colon",
                            "0123456789012345678901234567890123456789012345678901234567890123456789X"}) {
        EXPECT_THROW(net::MultipartFormDataContent{std::string(bad)}, std::invalid_argument) << bad;
    }
    // A name of blanks counts as no name, and on the next line an empty file name is refused
    // instead of being read as "no file name".
    EXPECT_THROW(a.Add(std::make_unique<net::StringContent>("v"), "  "), std::invalid_argument);
    EXPECT_THROW(a.Add(std::make_unique<net::StringContent>("v"), "n", ""), std::invalid_argument);
    EXPECT_THROW(a.Add(nullptr, "n"), std::invalid_argument);
}

TEST(Bodies, MultipartNamesCannotBreakOutOfTheirHeaderLine) {
    // A name or file name from outside must not write a header, or a part, of its own.
    const std::string injected = "x\"\r\nContent-Type: text/html\r\n\r\n<script>";
    // A carriage return, a line feed and a zero byte are each enough on their own. The length 3
    // keeps the zero byte and the "b" in the string.
    for (const std::string& bad : {injected, std::string("a\rb"), std::string("a\nb"), std::string("a\0b", 3)}) {
        net::MultipartFormDataContent content("b");
        EXPECT_THROW(content.Add(std::make_unique<net::StringContent>("v"), bad), net::HeaderFormatError);
        EXPECT_THROW(content.Add(std::make_unique<net::StringContent>("v"), "file", bad), net::HeaderFormatError);
        // A refused part leaves nothing behind, so the form can still be used: count and bytes are
        // those of an empty form.
        EXPECT_EQ(content.Count(), 0u);
        EXPECT_EQ(content.ReadAsBytes(), "--b--\r\n");
    }
}

// The charset in the Content-Type decides first, then a byte order mark, then UTF-8. The mark is
// dropped from the text either way.
TEST(Bodies, ResponseTextIsDecodedByCharsetOrByteOrderMark) {
    struct Case {
        const char* name;
        std::string contentType;  // empty: none
        std::string bytes;
        std::string text;
    };
    // FF FE 68 00 E9 00 shows the path: the mark says UTF-16LE, and the two units left are "h" and
    // U+00E9. The byte E9 on its own is "é" only because the charset says iso-8859-1; as UTF-8 it
    // would be malformed. "a\xFF" and "b" are separate literals because \xFFb would be read as one
    // escape.
    std::vector<Case> cases = {
        {"utf-8 bom, no charset", "", "\xEF\xBB\xBFhi", "hi"},
        {"utf-16le bom", "text/plain", std::string("\xFF\xFEh\0\xE9\0", 6), "hé"},
        {"utf-16be bom", "", std::string("\xFE\xFF\0h\0\xE9", 6), "hé"},
        {"charset wins over sniffing", "text/plain; charset=iso-8859-1", "\xE9t\xE9", "été"},
        {"charset utf-16le, its bom dropped", "text/plain; charset=UTF-16LE", std::string("\xFF\xFEo\0k\0", 6), "ok"},
        {"charset utf-8, its bom dropped", "application/json; charset=\"utf-8\"", "\xEF\xBB\xBF{}", "{}"},
        {"unknown charset falls back", "text/plain; charset=x-unknown", "\xEF\xBB\xBFok", "ok"},
        {"malformed utf-8 replaced", "", "a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        {"empty", "text/plain; charset=utf-16", "", ""},
    };
    for (const auto& c : cases) {
        net::ByteArrayContent content(c.bytes);
        // An empty field leaves the header out altogether, which is a different case from a header
        // that names no charset.
        if (!c.contentType.empty()) content.Headers().Add("Content-Type", c.contentType);
        EXPECT_EQ(content.ReadAsString(), c.text) << c.name;
    }
}

TEST(Messages, RequestAndResponseDefaults) {
    net::HttpRequestMessage request(net::HttpMethod::Get(), "/relative?q=1");
    EXPECT_FALSE(request.RequestUri()->IsAbsolute());
    // A request without a body gives a null pointer, while a response below has a body object even
    // when nothing was received, so its Content() can be read without a check.
    EXPECT_EQ(request.Content(), nullptr);
    EXPECT_EQ(request.Version(), net::HttpVersion::Version11());
    // A URL that cannot be parsed fails when the message is built, before a client is involved.
    EXPECT_THROW(net::HttpRequestMessage(net::HttpMethod::Get(), "http://host/a b"), net::HttpRequestError);
    EXPECT_THROW(net::HttpMethod("GE T"), net::HeaderFormatError);

    net::HttpResponseMessage response(503);
    // No phrase was given, so it is derived from the status code.
    EXPECT_EQ(response.ReasonPhrase(), "Service Unavailable");
    EXPECT_EQ(response.Content().ReadAsString(), "");
}

}  // namespace
