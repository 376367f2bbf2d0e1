/*
 * Checks the response, exception and file-upload value types of the BLevelApi client without
 * sending a request. Responses are built by hand, read back through the typed class or its
 * interface view, and handed to exception factories, which return either a null exception pointer
 * or an error carrying the response's status, raw text and headers. The factories run directly on
 * such responses, so status rules can be tested at their exact boundaries. The file-upload test
 * uses an in-memory stream and one short-lived file in the test's temporary directory.
 */
#include "rest/core/ApiResponse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "rest/services/BLevelApi/Library.h"

namespace rest {
namespace {

using Client = BLevelApi::Client;

TEST(ApiResponseTest, ConstructorsLeaveOutWhatTheyAreNotGiven) {
    auto headers = std::make_shared<core::HeaderMap>();
    headers->Add("X-A", "1");

    // Parts that were not passed read back as null pointers or nullopt, so a caller can tell an
    // absent part from an empty one.
    const Client::ApiResponse<int> plain(200, 7);
    EXPECT_EQ(plain.StatusCode(), 200);
    EXPECT_EQ(plain.Headers(), nullptr);
    EXPECT_EQ(plain.RawContent(), std::nullopt);
    EXPECT_EQ(plain.ErrorText(), std::nullopt);
    EXPECT_EQ(plain.Cookies(), nullptr);
    EXPECT_EQ(plain.ResponseType(), typeid(int));
    EXPECT_EQ(std::any_cast<int>(plain.Content()), 7);

    const Client::ApiResponse<int> withHeaders(201, headers, 8);
    EXPECT_EQ(withHeaders.Headers(), headers);
    EXPECT_EQ(withHeaders.RawContent(), std::nullopt);
    // The third argument decides the overload: here it is the raw text, while in the call above
    // the headers stood second and pushed the data to third place.
    const Client::ApiResponse<int> withRaw(202, 9, std::string("{}"));
    EXPECT_EQ(withRaw.Headers(), nullptr);
    EXPECT_EQ(withRaw.RawContent(), "{}");
    const Client::ApiResponse<std::string> full(404, headers, "data", std::string(""));
    EXPECT_EQ(full.Data(), "data");
    // An empty raw text was given, so it must stay an empty string and not collapse into nullopt.
    EXPECT_EQ(full.RawContent(), "");
}

TEST(ApiResponseTest, ErrorTextAndCookiesAreOneStateThroughBothViews) {
    Client::ApiResponse<int> response(200, 1);
    // The interface reference and the typed object are one object. A write through either must be
    // visible through the other, which would fail if the class kept its own copy of these fields.
    Client::IApiResponse& view = response;
    view.SetErrorText("OK");
    EXPECT_EQ(response.ErrorText(), "OK");
    response.SetCookies(std::make_shared<core::CookieList>());
    // The list is changed through the shared pointer the view returns, so the size of 1 below
    // shows that both views hand out the same list and no copy.
    view.Cookies()->push_back({"session", "abc", "h", "/"});
    EXPECT_EQ(response.Cookies()->size(), 1u);
    view.SetErrorText(std::nullopt);
    EXPECT_EQ(response.ErrorText(), std::nullopt);
}

TEST(ApiExceptionTest, Constructors) {
    const Client::ApiException none;
    EXPECT_EQ(none.ErrorCode(), 0);
    EXPECT_STREQ(none.what(), "Exception of type 'Drovik.BLevelApi.Client.ApiException' was thrown.");
    EXPECT_EQ(none.ErrorContent(), std::nullopt);
    EXPECT_EQ(none.Headers(), nullptr);

    // Given a code and a message, the exception leaves error content and headers unset, just as
    // the default constructor does.
    Client::ApiException missing(400, "Missing required parameter 'data' when calling ProgressLogRestControllerV2Api->SubmitProgress");
    EXPECT_EQ(missing.ErrorCode(), 400);
    EXPECT_EQ(missing.ErrorContent(), std::nullopt);
    EXPECT_EQ(missing.Headers(), nullptr);
    EXPECT_EQ(missing.ToString(), std::string("Drovik.BLevelApi.Client.ApiException: ") + missing.what());
    missing.SetErrorCode(401);
    EXPECT_EQ(missing.ErrorCode(), 401);
}

TEST(DefaultExceptionFactoryTest, StatusBoundaries) {
    const auto& factory = Client::Configuration::DefaultExceptionFactory();
    // Comparing addresses shows that repeated calls return a reference to one object.
    EXPECT_EQ(&factory, &Client::Configuration::DefaultExceptionFactory()) << "made once";
    auto headers = std::make_shared<core::HeaderMap>();
    headers->Add("Content-Type", "text/plain");
    struct Case {
        int status;
        std::optional<std::string> raw;
        std::string method;
        std::string message;  // empty: no error
    };
    // The pair 399 and 400 marks the boundary: 399 gives no error and 400 does. Zero and -1 lie
    // below it and give none either. The last two rows have the same message, since both missing
    // and empty raw text add nothing after the colon.
    const Case cases[] = {
        {0, "x", "Save", ""},
        {200, "x", "Save", ""},
        {399, "x", "Save", ""},
        {-1, "x", "Save", ""},
        {400, "bad", "Save", "Error calling Save: bad"},
        {404, "B", "Get", "Error calling Get: B"},
        {503, "", "SubmitProgress", "Error calling SubmitProgress: "},
        {500, std::nullopt, "Get", "Error calling Get: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const Client::ApiResponse<int> response(c.status, headers, 0, c.raw);
        const std::exception_ptr error = factory(c.method, response);
        if (c.message.empty()) {
            EXPECT_EQ(error, nullptr);
            continue;
        }
        // Rethrowing a null exception pointer is undefined, so the test must stop here if the
        // factory returned none.
        ASSERT_NE(error, nullptr);
        try {
            std::rethrow_exception(error);
        } catch (const Client::ApiException& e) {
            EXPECT_EQ(e.ErrorCode(), c.status);
            EXPECT_EQ(e.what(), c.message);
            // The message cannot tell empty from missing text, but this comparison of optionals
            // can: the 503 row must keep "" and the 500 row nullopt.
            EXPECT_EQ(e.ErrorContent(), c.raw);
            EXPECT_EQ(e.Headers(), headers) << "the response's very headers";
        }
    }
}

// A target whose member function can be bound to a factory. It notes the arguments it was called
// with and returns null, meaning no error.
struct Recorder {
    std::string seen;
    std::exception_ptr Handle(const std::string& methodName, const core::IApiResponse& response) {
        seen = methodName + ":" + std::to_string(response.StatusCode());
        return nullptr;
    }
};

TEST(ExceptionFactoryTest, BindsOneTargetFunction) {
    auto recorder = std::make_shared<Recorder>();
    const Client::ExceptionFactory bound(recorder, &Recorder::Handle);
    EXPECT_EQ(bound("Get", Client::ApiResponse<int>(500, 0)), nullptr);
    EXPECT_EQ(recorder->seen, "Get:500");
    // A null target is refused when the factory is built, not at its first call.
    EXPECT_THROW(Client::ExceptionFactory(std::shared_ptr<Recorder>(), &Recorder::Handle), core::MissingArgumentError);

    // A callable may replace the default rules entirely: this one reports an error for status 418
    // alone.
    const Client::ExceptionFactory lambda([](const std::string&, const core::IApiResponse& r) {
        return r.StatusCode() == 418 ? std::make_exception_ptr(std::runtime_error("teapot")) : nullptr;
    });
    EXPECT_NE(lambda("Get", Client::ApiResponse<int>(418, 0)), nullptr);

    // A factory without a target tests as false, and calling it throws instead of returning null,
    // which would read as success.
    const Client::ExceptionFactory empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty("Get", Client::ApiResponse<int>(500, 0)), core::InvalidOperationError);
}

TEST(FileParameterTest, NamesAndMediaTypes) {
    auto memory = std::make_shared<std::istringstream>("bytes");
    const Client::FileParameter fromMemory = core::FileParameter::Stream(memory);
    EXPECT_EQ(fromMemory.Name(), "no_name_provided");
    EXPECT_EQ(fromMemory.ContentType(), "application/octet-stream");
    EXPECT_EQ(fromMemory.Content(), memory);

    const auto path = std::filesystem::path(testing::TempDir()) / "restcore-upload.png";
    { std::ofstream(path) << "png"; }
    // The writer above was a temporary in its own block, so its bytes are flushed and the file
    // closed before this stream reads it. The full path, not just the last component, becomes the
    // name.
    const Client::FileParameter fromFile(std::make_shared<core::FileStream>(path));
    EXPECT_EQ(fromFile.Name(), path.string());
    EXPECT_EQ(fromFile.ContentType(), "application/octet-stream");
    std::string read;
    *fromFile.Content() >> read;
    EXPECT_EQ(read, "png");
    std::filesystem::remove(path);

    EXPECT_EQ(Client::FileParameter("a.txt", memory).ContentType(), "application/octet-stream");
    // An explicit nullopt name is kept. The placeholder name seen above belongs to the Stream
    // helper.
    EXPECT_EQ(Client::FileParameter(std::nullopt, memory).Name(), std::nullopt);
    const Client::FileParameter all("a.png", "image/png", memory);
    EXPECT_EQ(all.Name(), "a.png");
    EXPECT_EQ(all.ContentType(), "image/png");

    Client::RequestOptions options;
    options.FileParameters.Add("file", all);
    // One key can hold several files, so indexing yields a list and the test takes its first
    // entry.
    EXPECT_EQ(options.FileParameters["file"].front().Name(), "a.png");
}

}  // namespace
}  // namespace rest
