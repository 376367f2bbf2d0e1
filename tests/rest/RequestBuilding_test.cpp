// The request message an API client builds from one call, checked without a network.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "net/HttpClient.h"
#include "net/HttpErrors.h"
#include "net/HttpRequestMessage.h"
#include "rest/services/BConfigApi/Library.h"
#include "rest/services/BUserApi/Library.h"

namespace rest {
namespace {

using Client = BUserApi::Client;
using testing::ElementsAre;
using testing::HasSubstr;

// A small body model with one required and one optional member. An unset company is left out of
// the JSON, so Tag{"red", std::nullopt} becomes {"tag":"red"}.
struct Tag {
    std::optional<std::string> tag;
    std::optional<std::string> company;
    static constexpr auto JsonModel() {
        return core::DescribeJson("Tag", core::DataMember(&Tag::tag, "tag", core::JsonPresence::Required),
                                  core::DataMember(&Tag::company, "company"));
    }
};

// Opens the request building of a client for the tests.
class Builder : public Client::ApiClient {
public:
    using Client::ApiClient::ApiClient;
    using ApiClientCore::NewRequest;
    using ApiClientCore::PrepareMultipartFormDataContent;

    // Passes the builder's own configuration with each call, so a test can change headers or the
    // user agent after the client exists and see the effect in the next request.
    std::shared_ptr<net::HttpRequestMessage> Build(const core::RequestOptions& options, const net::HttpMethod& method = net::HttpMethod::Post(),
                                                   std::string_view path = "/v1/user-tags") {
        return NewRequest(method, path, options, *configuration);
    }

    std::shared_ptr<Client::Configuration> configuration = std::make_shared<Client::Configuration>();
};

std::shared_ptr<std::istream> Bytes(std::string text) { return std::make_shared<std::istringstream>(std::move(text)); }

// TryGetValues gives a null pointer for an absent header. Turning that into an empty list makes a
// missing header a failed comparison instead of a null dereference.
std::vector<std::string> Values(const net::HttpHeaders& headers, std::string_view name) {
    const auto* values = headers.TryGetValues(name);
    return values ? *values : std::vector<std::string>{};
}

// The request must have a content with a content type, since both are dereferenced unchecked.
// Where a body might be missing, assert on Content() first.
std::string BodyType(const net::HttpRequestMessage& request) { return request.Content()->Headers().ContentType()->ToString(); }

// The framework makes a new fixture object for each test, so headers and options set in one do not
// reach the next.
class RequestBuildingTest : public testing::Test {
protected:
    Builder client{std::string("https://user.example")};
    core::RequestOptions options;
};

TEST_F(RequestBuildingTest, AddressStartsWithTheClientsOwnBase) {
    // Set to another host on purpose: the address must come from the base given to the client's
    // constructor, not from the configuration passed with the call.
    client.configuration->SetBasePath("https://elsewhere.example");
    // Values are escaped for their place: the blank in the path becomes %20, and the ampersand in
    // d&1 becomes %26 so that it does not split the query. The repeated deviceId gives two pairs
    // in the order added.
    options.PathParameters.Set("id", "a b");
    options.QueryParameters.Add("deviceId", "d&1");
    options.QueryParameters.Add("deviceId", "d2");
    const auto request = client.Build(options, net::HttpMethod::Get(), "/v3/users/{id}");
    EXPECT_EQ(request->Method(), net::HttpMethod::Get());
    EXPECT_EQ(request->RequestUri()->ToString(), "https://user.example/v3/users/a%20b?deviceId=d%261&deviceId=d2");
    // An empty path adds no slash before the question mark. The id parameter is still set, but
    // without a placeholder it has no effect.
    EXPECT_EQ(client.Build(options, net::HttpMethod::Get(), "")->RequestUri()->ToString(),
              "https://user.example?deviceId=d%261&deviceId=d2");
}

TEST_F(RequestBuildingTest, HeadersFromConfigurationAndOptions) {
    client.configuration->SetUserAgent(std::nullopt);
    EXPECT_FALSE(client.Build(options)->Headers().Contains("User-Agent")) << "none configured";
    // The value holds a product and a comment in parentheses, yet it must come out as one header
    // value, unsplit.
    client.configuration->SetUserAgent("Game/1.0 (test)");
    // The same name is also added as an option below. Default headers go in first and options add
    // to them instead of replacing them, hence t1 before t2.
    client.configuration->DefaultHeaders()->Set("X-Trace", "t1");
    options.HeaderParameters.Add("X-GAME-ID", "game ");
    options.HeaderParameters.Add("Accept", "a");
    options.HeaderParameters.Add("Accept", "b");
    options.HeaderParameters.Add("Accept", "c");
    options.HeaderParameters.Add("X-Trace", "t2");
    // A header name cannot contain a blank. Among the options such an entry is dropped and the
    // request is still built; as a default header it raises an error, as the next test shows.
    options.HeaderParameters.Add("Bad Name", "x");
    const auto request = client.Build(options);
    EXPECT_THAT(Values(request->Headers(), "User-Agent"), ElementsAre("Game/1.0 (test)"));
    EXPECT_THAT(Values(request->Headers(), "Accept"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(Values(request->Headers(), "X-GAME-ID"), ElementsAre("game "));
    EXPECT_THAT(Values(request->Headers(), "X-Trace"), ElementsAre("t1", "t2"));
    EXPECT_FALSE(request->Headers().Contains("Bad Name")) << "a refused header parameter is left out";
}

TEST_F(RequestBuildingTest, DefaultHeadersAreValidated) {
    // Content-Type is a header of the content, not of the request, so it is refused as a default
    // header although name and value are well formed.
    client.configuration->DefaultHeaders()->Set("Content-Type", "application/json");
    EXPECT_THROW(client.Build(options), net::MisplacedHeaderError);
    // Removed first, so that the second error can come from the bad name alone.
    client.configuration->DefaultHeaders()->Remove("Content-Type");
    client.configuration->DefaultHeaders()->Set("Bad Name", "x");
    EXPECT_THROW(client.Build(options), net::HeaderFormatError);
}

TEST_F(RequestBuildingTest, JsonBodyCarriesItsOwnContentType) {
    options.HeaderParameters.Add("Content-Type", "application/json");
    options.Data = Tag{"red", std::nullopt};
    const auto request = client.Build(options);
    // The option selects the body and ends up on the content, where the charset is added; it must
    // not appear among the request's own headers as well.
    EXPECT_FALSE(request->Headers().Contains("Content-Type"));
    EXPECT_EQ(BodyType(*request), "application/json; charset=utf-8");
    EXPECT_EQ(request->Content()->ReadAsBytes(), R"({"tag":"red"})");

    // With no Content-Type given at all, the body is still JSON with the same type.
    core::RequestOptions plain;
    plain.Data = Tag{"Grün", "acme"};
    const auto withoutType = client.Build(plain);
    EXPECT_EQ(BodyType(*withoutType), "application/json; charset=utf-8");
    EXPECT_EQ(withoutType->Content()->ReadAsBytes(), "{\"tag\":\"Gr\xc3\xbcn\",\"company\":\"acme\"}") << "UTF-8, no BOM";

    core::RequestOptions text;
    text.Data = "say \"hi\"";
    EXPECT_EQ(client.Build(text)->Content()->ReadAsBytes(), R"("say \"hi\"")") << "text is a JSON string, never a raw body";
}

TEST_F(RequestBuildingTest, ContentTypeChoosesTheBody) {
    // Form fields, a file and Data are all set at once, so the content type alone decides which of
    // them is sent.
    options.FormParameters.Set("name", "a b&c");
    options.FormParameters.Set("empty", "");
    options.FileParameters.Add("file", Client::FileParameter("f.txt", "text/plain", Bytes("file")));
    options.Data = Tag{"t", std::nullopt};
    struct Case {
        std::optional<std::string> contentType;
        std::string bodyType;
        std::string body;
    };
    // The form types are matched exactly: other capitals or an added boundary parameter lead to
    // the JSON body. In the URL-encoded row a blank becomes +, the ampersand becomes %26, and an
    // empty field keeps its name and equals sign.
    const Case cases[] = {
        {"application/x-www-form-urlencoded", "application/x-www-form-urlencoded", "name=a+b%26c&empty="},
        {"Multipart/Form-Data", "application/json; charset=utf-8", R"({"tag":"t"})"},
        {"multipart/form-data; boundary=x", "application/json; charset=utf-8", R"({"tag":"t"})"},
        {"application/json", "application/json; charset=utf-8", R"({"tag":"t"})"},
    };
    for (const auto& c : cases) {
        // Each case needs its own copy. Add appends, and the first Content-Type value decides, so
        // a shared object would repeat the first case in all rounds.
        core::RequestOptions call = options;
        call.HeaderParameters.Add("Content-Type", c.contentType);
        const auto request = client.Build(call);
        // Stops the test before BodyType and ReadAsBytes would dereference a missing body.
        ASSERT_NE(request->Content(), nullptr) << *c.contentType;
        EXPECT_EQ(BodyType(*request), c.bodyType) << *c.contentType;
        EXPECT_EQ(request->Content()->ReadAsBytes(), c.body) << *c.contentType;
    }
    core::RequestOptions noneAtAll;
    // Data is assigned here, but with an optional that holds no value, which must count the same
    // as not setting it.
    noneAtAll.Data = std::optional<Tag>();
    EXPECT_EQ(client.Build(noneAtAll)->Content(), nullptr) << "an empty optional is no body";
    core::RequestOptions formOnly;
    formOnly.FormParameters.Set("name", "x");
    EXPECT_EQ(client.Build(formOnly)->Content(), nullptr) << "form fields count only in the form bodies";

    core::RequestOptions multipart = options;
    multipart.HeaderParameters.Add("Content-Type", "multipart/form-data");
    // The boundary differs from one build to the next, so the test looks for fragments instead of
    // comparing the whole body.
    const std::string bytes = client.Build(multipart)->Content()->ReadAsBytes();
    EXPECT_THAT(bytes, HasSubstr("name=file; filename=f.txt"));
    EXPECT_THAT(bytes, testing::Not(HasSubstr("\"tag\""))) << "Data is not sent with a form";

    core::RequestOptions twoTypes = options;  // the first value decides
    twoTypes.HeaderParameters.Add("Content-Type", "application/x-www-form-urlencoded");
    twoTypes.HeaderParameters.Add("Content-Type", "application/json");
    EXPECT_EQ(BodyType(*client.Build(twoTypes)), "application/x-www-form-urlencoded");
}

TEST_F(RequestBuildingTest, FileAsTheWholeBody) {
    options.Data = Client::FileParameter("a.png", "image/png", Bytes("\x89PNG"));
    auto request = client.Build(options);
    EXPECT_EQ(BodyType(*request), "application/octet-stream") << "the file's own type is not used";
    EXPECT_EQ(request->Content()->ReadAsBytes(), "\x89PNG");

    // A Content-Type given with the call replaces the general octet-stream type, which the file's
    // own image/png did not do.
    options.HeaderParameters.Add("Content-Type", "image/png");
    EXPECT_EQ(BodyType(*client.Build(options)), "image/png");

    core::RequestOptions withCharset;
    withCharset.Data = Client::FileParameter("a.txt", Bytes("x"));
    // The type for a file body has to be a bare media type; with a charset parameter it is
    // refused.
    withCharset.HeaderParameters.Add("Content-Type", "text/plain; charset=utf-8");
    EXPECT_THROW(client.Build(withCharset), net::HeaderFormatError);
    core::RequestOptions noContent;
    // A file without a stream is an error, unlike the empty optional above, which just means no
    // body.
    noContent.Data = Client::FileParameter("a.txt", nullptr);
    EXPECT_THROW(client.Build(noContent), core::MissingArgumentError);
}

TEST_F(RequestBuildingTest, MultipartPartsInOrderWithAFreshBoundary) {
    options.FormParameters.Set("first", "1");
    options.FormParameters.Set("second", "zwei \xc3\xbc");
    options.FileParameters.Add("file", Client::FileParameter("a.json", "application/json", Bytes("{}")));
    options.FileParameters.Add("file", Client::FileParameter("r\xc3\xa9sum\xc3\xa9 1.txt", "text/plain", Bytes("cv")));
    const auto body = Builder::PrepareMultipartFormDataContent(options);
    const std::string boundary = body->Boundary();
    // Nine hyphens, then an upper-case GUID: 8-4-4-4-12 hexadecimal digits.
    ASSERT_EQ(boundary.size(), 45u);
    for (std::size_t i = 0; i < boundary.size(); ++i) {
        // The 45 characters are 9 hyphens and a GUID of 36. The GUID's own hyphens follow its
        // first 8 digits, at 9 + 8 = 17, and then come every fifth place: 22, 27 and 32.
        const bool hyphen = i < 9 || i == 17 || i == 22 || i == 27 || i == 32;
        const char c = boundary[i];
        EXPECT_TRUE(hyphen ? c == '-' : ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) << boundary;
    }
    // The same options give a new boundary on each call, so a body and its header must come from
    // one and the same content object.
    EXPECT_NE(Builder::PrepareMultipartFormDataContent(options)->Boundary(), boundary);
    EXPECT_EQ(body->Headers().ContentType()->ToString(), "multipart/form-data; boundary=\"" + boundary + "\"");
    // A delimiter is two hyphens plus the boundary, so with the boundary's nine each of these
    // lines starts with eleven. The header above quotes the boundary; the delimiters do not.
    const std::string d = "--" + boundary + "\r\n";
    // Form fields come before files, each group in the order added, and two files may share a
    // name. A name beyond ASCII is sent twice: as an encoded word in filename and percent-encoded
    // in filename*. The last delimiter has two more hyphens at its end.
    EXPECT_EQ(body->ReadAsBytes(),
              d + "Content-Disposition: form-data; name=first\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n1\r\n" +
              d + "Content-Disposition: form-data; name=second\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nzwei \xc3\xbc\r\n" +
              d + "Content-Disposition: form-data; name=file; filename=a.json; filename*=utf-8''a.json\r\n"
                  "Content-Type: application/json\r\n\r\n{}\r\n" +
              d + "Content-Disposition: form-data; name=file; filename=\"=?utf-8?B?csOpc3Vtw6kgMS50eHQ=?=\"; "
                  "filename*=utf-8''r%C3%A9sum%C3%A9%201.txt\r\nContent-Type: text/plain\r\n\r\ncv\r\n" +
              "--" + boundary + "--\r\n");

    // No fields and no files give a content without parts, not an error.
    const core::RequestOptions empty;
    EXPECT_EQ(Builder::PrepareMultipartFormDataContent(empty)->Count(), 0u);
}

TEST_F(RequestBuildingTest, MultipartRefusals) {
    // Fills fresh options and returns the name of the refused argument, which shows which check
    // stopped the call.
    const auto refuse = [](auto fill) {
        core::RequestOptions call;
        fill(call);
        try {
            Builder::PrepareMultipartFormDataContent(call);
        } catch (const core::ArgumentError& e) {
            return e.ParamName();
        }
        return std::string("no error");
    };
    // A name made up of blanks is refused just like an empty one, for fields and files alike.
    EXPECT_EQ(refuse([](auto& o) { o.FormParameters.Set(" ", "v"); }), "name");
    EXPECT_EQ(refuse([](auto& o) { o.FileParameters.Add("", Client::FileParameter("a", Bytes("x"))); }), "name");
    EXPECT_EQ(refuse([](auto& o) { o.FileParameters.Add("f", Client::FileParameter(" ", Bytes("x"))); }), "fileName");
    EXPECT_EQ(refuse([](auto& o) { o.FileParameters.Add("f", Client::FileParameter(std::nullopt, Bytes("x"))); }), "fileName");
    EXPECT_EQ(refuse([](auto& o) { o.FileParameters.Add("f", Client::FileParameter("a", nullptr)); }), "content");
    // The stream is present here, so it is the missing content type that is refused. A part has no
    // fallback type, while a file sent as the whole body does.
    EXPECT_EQ(refuse([](auto& o) { o.FileParameters.Add("f", Client::FileParameter("a", std::nullopt, Bytes("x"))); }), "contentType");
}

TEST_F(RequestBuildingTest, MultipartNamesCannotWriteHeadersOfTheirOwn) {
    // A line break inside a name would end the part's Content-Disposition line and start a header
    // of its own. The last case below shows that a bare \n in a file name is refused too.
    const std::string injected = "a\r\nContent-Type: text/html";
    const std::vector<std::function<void(core::RequestOptions&)>> fills = {
        [&](auto& o) { o.FormParameters.Set(injected, "v"); },
        [&](auto& o) { o.FileParameters.Add(injected, Client::FileParameter("a.txt", "text/plain", Bytes("x"))); },
        [&](auto& o) { o.FileParameters.Add("file", Client::FileParameter("a\nb.txt", "text/plain", Bytes("x"))); },
    };
    for (const auto& fill : fills) {
        core::RequestOptions call;
        // Without this type the form fields and files would be ignored, and the build would end
        // without the expected error.
        call.HeaderParameters.Add("Content-Type", "multipart/form-data");
        fill(call);
        EXPECT_THROW(client.Build(call), net::HeaderFormatError);
    }
}

TEST_F(RequestBuildingTest, CookiesTravelAsARequestProperty) {
    // With no cookies the property is left out altogether, so code that reads it has to check for
    // the key first.
    EXPECT_FALSE(client.Build(options)->Properties().contains("CookieContainer"));
    options.Cookies.push_back({"session", "abc", "", ""});
    const auto request = client.Build(options);
    // The cast must name the stored type exactly, or std::any_cast throws. Changing the container
    // type in the client means changing it here and wherever the property is read.
    EXPECT_EQ(std::any_cast<std::vector<core::Cookie>>(request->Properties().at("CookieContainer")), options.Cookies);
}

TEST(ApiClientConstructionTest, ChecksAndOwnership) {
    // Joins the error's text and its parameter name with a bar, so one comparison checks both.
    const auto message = [](auto make) {
        try {
            make();
        } catch (const core::ArgumentError& e) {
            return std::string(e.what()) + "|" + e.ParamName();
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { (void)Client::ApiClient(std::string()); }), "basePath cannot be empty|basePath");
    EXPECT_EQ(message([] { (void)Client::ApiClient(std::nullopt); }), "basePath cannot be empty|basePath");
    EXPECT_EQ(message([] { (void)Client::ApiClient(std::string(" ")); }), "no error") << "only an empty one is refused here";
    // The HTTP client is checked before the base path: both are bad here and the client is
    // reported. The sentence "client cannot be null" stands where a parameter name would be.
    EXPECT_EQ(message([] { Client::ApiClient(nullptr, std::string(), nullptr); }), "Value cannot be null.|client cannot be null");
    auto http = std::make_shared<net::HttpClient>();
    // The same call with a real HTTP client gets past the first check and fails on the empty base
    // path.
    EXPECT_EQ(message([&] { Client::ApiClient(http, std::string(), nullptr); }), "basePath cannot be empty|basePath");

    // Without a base path the global configuration's is read at construction.
    const Client::ApiClient global;
    EXPECT_EQ(global.BaseUrl(), *Client::GlobalConfiguration::Instance()->BasePath());
    // A client built on an HTTP client from outside has no handler to show, while one that makes
    // its own does, as checked further down.
    const Client::ApiClient borrowed(http);
    EXPECT_EQ(borrowed.ClientHandler(), nullptr);
    EXPECT_EQ(borrowed.BaseUrl(), global.BaseUrl());

    // Both have the same address, so the difference in settings below cannot come from the base
    // path. The comparison is of pointers, not of contents.
    Client::ApiClient a(std::string("https://a.example")), b(std::string("https://a.example"));
    EXPECT_NE(a.SerializerSettings(), b.SerializerSettings()) << "each client has its own settings";
    EXPECT_NE(a.ClientHandler(), nullptr);
    // Clearing the settings of one client must leave the other's in place, which would fail if
    // they shared them.
    a.SetSerializerSettings(nullptr);
    EXPECT_NE(b.SerializerSettings(), nullptr);
}

TEST(ApiClientConstructionTest, LibrariesKeepTheirOwnClientTypes) {
    // Checked at compile time: a client of one library cannot be passed where the other's
    // interface is expected. The second line shows that the conversion works within one library,
    // so the first does not hold merely because the base is inaccessible.
    static_assert(!std::is_convertible_v<BUserApi::Client::ApiClient*, BConfigApi::Client::ISynchronousClient*>);
    static_assert(std::is_convertible_v<BUserApi::Client::ApiClient*, BUserApi::Client::IAsynchronousClient*>);
    static_assert(!std::is_same_v<BUserApi::Client::CustomJsonCodec, BConfigApi::Client::CustomJsonCodec>);
}

}  // namespace
}  // namespace rest
