// The engine's web requests against a loopback responder: results, error texts, time-out, aborts,
// downloads to the data folder, and routines awaiting a request.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/Files.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/web/WebRequest.h"
#include "testkit/core/EngineHarness.h"
#include "testkit/net/RawResponder.h"

using namespace engine;
using testkit::RawResponder;

namespace {

// Picks the reply by the start of the target, so a test can add any path or query:
// "/ok/list.txt?lang=EN" still gets the "/ok" answer. Targets with no branch here, such as
// "/missing" or "/gone", fall through to the 404.
std::string Answer(const std::string& request) {
    // For "GET /ok HTTP/1.1" the search from index 4 finds the space at 7, so three characters are
    // taken: "/ok".
    auto target = request.substr(4, request.find(' ', 4) - 4);  // "GET <target> HTTP/1.1"
    if (target.starts_with("/ok")) {
        // X-Id is sent twice on purpose, to show how repeated headers are joined.
        return RawResponder::Response("200 OK", "Content-Type: text/plain; charset=utf-8\r\nX-Id: 7\r\nX-Id: 8\r\n", "h\xC3\xA9llo");
    }
    if (target.starts_with("/bom")) return RawResponder::Response("200 OK", "", "\xEF\xBB\xBF{\"a\":1}");
    // The length 8 (three raw bytes plus "video") is needed because the body starts with a zero
    // byte; without it the string would end there and be empty.
    if (target.starts_with("/clip")) return RawResponder::Response("200 OK", "Content-Type: video/mp4\r\n", std::string("\0\x01\x02video", 8));
    if (target.starts_with("/broken")) return RawResponder::Response("500 Kaput", "", "oops");
    return RawResponder::Response("404 Not Found", "", "no such file");
}

class WebRequestTest : public testing::Test {
protected:
    // Declared before the harness, so it is destroyed after it: the responder is still there while
    // the engine shuts down.
    RawResponder server{Answer};
    testkit::EngineHarness h;

    // Frames until the request is done; the answer comes over real loopback, so at most 10 s of
    // wall-clock time.
    bool StepUntilDone(const WebRequest& request) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
            h.Step();
            std::this_thread::yield();
        }
        // Asks the request again, so running into the deadline gives false and fails the caller's
        // ASSERT_TRUE instead of hanging the test.
        return request.isDone();
    }
    std::filesystem::path Data(const char* name) const { return h.dataPath() / name; }
};

TEST_F(WebRequestTest, SuccessGivesTextBytesHeadersAndCode) {
    auto request = WebRequest::Get(server.Url("/ok/list.txt?lang=EN"));
    request.SetRequestHeader("Accept", "application/json");
    auto operation = request.SendWebRequest();
    // Sending only starts the request. No frame has been stepped yet, so the operation must still
    // be open.
    EXPECT_FALSE(operation.isDone());
    EXPECT_EQ(request.result(), WebRequestResult::InProgress);

    ASSERT_TRUE(StepUntilDone(request));

    EXPECT_TRUE(operation.isDone());
    EXPECT_EQ(request.result(), WebRequestResult::Success);
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.downloadHandler().text(), "héllo");
    EXPECT_EQ(request.downloadHandler().data(), "h\xC3\xA9llo");
    EXPECT_TRUE(request.downloadHandler().isDone());
    // The name is matched without regard to case, and the two X-Id lines come back as one value in
    // the order they were sent.
    EXPECT_EQ(request.GetResponseHeader("x-id"), "7, 8");
    EXPECT_EQ(request.GetResponseHeader("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_FALSE(request.GetResponseHeader("X-Missing"));
    auto received = server.Requests();
    // An ASSERT, because received[0] below would be out of range on an empty list.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].starts_with("GET /ok/list.txt?lang=EN HTTP/1.1\r\n")) << received[0];
    // The line breaks on both sides make sure that a whole header line matches, not part of
    // another one.
    EXPECT_NE(received[0].find("\r\nAccept: application/json\r\n"), std::string::npos) << received[0];

    auto bom = WebRequest::Get(server.Url("/bom"));
    bom.SendWebRequest();
    ASSERT_TRUE(StepUntilDone(bom));
    // The three-byte UTF-8 byte order mark that "/bom" sends first is dropped from the text.
    EXPECT_EQ(bom.downloadHandler().text(), "{\"a\":1}");
}

TEST_F(WebRequestTest, FailuresHaveAResultAndATextWithoutTheQuery) {
    struct Case {
        std::string url;
        WebRequestResult result;
        long code;
        std::string error;  // exact, or the start of it
        std::string body;
    };
    // Kept without a query because the expected error repeats this address, while the request
    // itself adds "?key=secret".
    const std::string refused = "http://127.0.0.1:" + std::to_string(testkit::UnusedPort()) + "/list";
    // When the server answers with an error status, the code and body stay readable. When no
    // answer arrives, the code is 0 and the text is empty.
    std::vector<Case> cases = {
        {server.Url("/missing?key=secret"), WebRequestResult::ProtocolError, 404, "HTTP/1.1 404 Not Found", "no such file"},
        {server.Url("/broken"), WebRequestResult::ProtocolError, 500, "HTTP/1.1 500 Kaput", "oops"},
        {refused + "?key=secret", WebRequestResult::ConnectionError, 0, "GET " + refused + " failed: ", ""},
        {"not a url", WebRequestResult::ConnectionError, 0, "Invalid address 'not a url'", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url);
        request.SendWebRequest();
        ASSERT_TRUE(StepUntilDone(request));
        EXPECT_EQ(request.result(), c.result);
        EXPECT_EQ(request.responseCode(), c.code);
        EXPECT_TRUE(request.error().starts_with(c.error)) << request.error();
        // Queries can carry keys, so they must not show up in error texts, which tend to end up in
        // logs.
        EXPECT_EQ(request.error().find("secret"), std::string::npos) << request.error();
        EXPECT_EQ(request.downloadHandler().text(), c.body);
    }
}

TEST_F(WebRequestTest, ATimeOutIsAConnectionError) {
    server.Hold();
    auto request = WebRequest::Get(server.Url("/slow?token=secret"));
    request.timeout = 0.2f;
    request.SendWebRequest();

    ASSERT_TRUE(StepUntilDone(request));

    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    // The whole text is compared: the address appears without "?token=secret", and the limit is
    // printed in seconds.
    EXPECT_EQ(request.error(), "The request GET " + server.Url("/slow") + " timed out after 0.2 s.");
    EXPECT_EQ(request.responseCode(), 0);
}

TEST_F(WebRequestTest, AbortEndsTheRequestAtOnce) {
    server.Hold();
    auto request = WebRequest::Get(server.Url("/ok"));
    auto operation = request.SendWebRequest();
    // Waits until the request has reached the server, so that Abort hits one that is truly in
    // flight.
    ASSERT_TRUE(server.WaitForRequests(1));

    request.Abort();

    // No frame is stepped between Abort and these checks, so the abort has to take effect within
    // the call itself.
    EXPECT_TRUE(operation.isDone());
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.error(), "Request aborted");
    server.Release();
    h.Steps(3);
    EXPECT_EQ(request.error(), "Request aborted");  // a late answer changes nothing
    // A request object can be sent only once, even when its first run was aborted.
    EXPECT_THROW(request.SendWebRequest(), std::logic_error);
}

// The parts build on each other: the first leaves clips/intro.mp4 behind, the later ones rely on
// that file and its folder, and the last counts the requests of all of them.
TEST_F(WebRequestTest, DownloadsToAFileOnlyWhenComplete) {
    auto request = WebRequest::Get(server.Url("/clip/intro.mp4"));
    request.SetDownloadHandler(std::make_unique<DownloadHandlerFile>("clips/intro.mp4"));
    request.SendWebRequest();
    ASSERT_TRUE(StepUntilDone(request));

    EXPECT_EQ(request.result(), WebRequestResult::Success);
    EXPECT_EQ(base::Files::ReadAllText(Data("clips/intro.mp4")), std::string("\0\x01\x02video", 8));
    // The body went to the file, so the handler keeps no copy in memory.
    EXPECT_EQ(request.downloadHandler().data(), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Data("clips")), {}), 1) << "a temporary file was left";

    // An error answer writes nothing: the clip already there stays as it was.
    auto missing = WebRequest::Get(server.Url("/gone"));
    missing.SetDownloadHandler(std::make_unique<DownloadHandlerFile>("clips/intro.mp4"));
    missing.SendWebRequest();
    ASSERT_TRUE(StepUntilDone(missing));
    EXPECT_EQ(missing.result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(base::Files::ReadAllText(Data("clips/intro.mp4")), std::string("\0\x01\x02video", 8));

    // A body that cannot be stored (the name is a folder) is a DataProcessingError.
    auto blocked = WebRequest::Get(server.Url("/clip/x"));
    blocked.SetDownloadHandler(std::make_unique<DownloadHandlerFile>("clips"));
    blocked.SendWebRequest();
    ASSERT_TRUE(StepUntilDone(blocked));
    EXPECT_EQ(blocked.result(), WebRequestResult::DataProcessingError);
    EXPECT_TRUE(blocked.error().starts_with("Cannot write the download to 'clips': ")) << blocked.error();

    // An aborted download leaves no file at all.
    server.Hold();
    auto aborted = WebRequest::Get(server.Url("/clip/outro.mp4"));
    aborted.SetDownloadHandler(std::make_unique<DownloadHandlerFile>("clips/outro.mp4"));
    aborted.SendWebRequest();
    // The responder's count covers the whole test: intro, gone and x came before, so the fourth
    // request is this one.
    ASSERT_TRUE(server.WaitForRequests(4));
    aborted.Abort();
    server.Release();
    h.Steps(3);
    EXPECT_FALSE(base::Files::Exists(Data("clips/outro.mp4")));
}

TEST_F(WebRequestTest, DownloadFileNamesCannotLeaveTheDataFolder) {
    // Names such as "./x" and "a//b" would stay inside the folder but are refused too: a name has
    // to be in plain relative form, with forward slashes and no empty or dot parts.
    for (const char* bad : {"", "/etc/passwd", "../outside.txt", "clips/../../outside.txt", "./x", "a//b", "clips/",
                            "..", "a\\..\\b", "tab\tname"}) {
        EXPECT_THROW(DownloadHandlerFile{bad}, std::invalid_argument) << bad;
    }
    EXPECT_EQ(DownloadHandlerFile("clips/a.mp4").path(), Data("clips/a.mp4"));
    // The folder exists although no request was sent, so preparing the handler is enough to create
    // it.
    EXPECT_TRUE(base::Files::DirectoryExists(Data("clips")));
}

TEST_F(WebRequestTest, RequestHeadersAreChecked) {
    auto request = WebRequest::Get(server.Url("/ok"));
    EXPECT_THROW(request.SetRequestHeader("Bad Name", "x"), std::invalid_argument);
    // A line break in a value would let it start a second header line in the request.
    EXPECT_THROW(request.SetRequestHeader("X-Split", "a\r\nInjected: 1"), std::invalid_argument);
    EXPECT_THROW(request.SetRequestHeader("Content-Type", "text/plain"), std::invalid_argument);
    request.SetRequestHeader("Accept", "text/plain");
    // Names are compared without case, so this replaces "Accept"; the later spelling is the one
    // sent, as the check for "accept:" below shows.
    request.SetRequestHeader("accept", "application/json");  // replaces
    request.SendWebRequest();
    EXPECT_THROW(request.SetRequestHeader("X-Late", "1"), std::logic_error);
    ASSERT_TRUE(StepUntilDone(request));
    auto received = server.Requests().at(0);
    EXPECT_NE(received.find("\r\naccept: application/json\r\n"), std::string::npos) << received;
    EXPECT_EQ(received.find("text/plain"), std::string::npos) << received;
}

// Loads a url in a routine and copies the outcome into fields, since the request is local to the
// routine and gone once it ends.
class Loader : public Behaviour {
public:
    std::string url;
    std::string text;
    // InProgress also tells the waiting test that the routine has not finished.
    WebRequestResult result = WebRequestResult::InProgress;

    void Start() override { StartCoroutine(Load()); }

private:
    Routine Load() {
        auto request = WebRequest::Get(url);
        co_await request.SendWebRequest();
        // No await stands between this and the next assignment, so a test that sees the new result
        // between frames also finds the text set.
        result = request.result();
        text = request.downloadHandler().text();
    }
};

TEST_F(WebRequestTest, ARoutineAwaitsTheRequest) {
    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    // Set after AddComponent, which works because Start, and with it the routine that reads url,
    // runs only in a later step.
    loader->url = server.Url("/ok");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (loader->result == WebRequestResult::InProgress && std::chrono::steady_clock::now() < deadline) {
        h.Step();
        std::this_thread::yield();
    }
    EXPECT_EQ(loader->result, WebRequestResult::Success);
    EXPECT_EQ(loader->text, "héllo");
}

// Uses no fixture because the engine has to end in the middle of the test, while the request
// object lives on.
TEST(WebRequestEngineEnd, ARequestStillRunningWhenTheEngineEndsIsAborted) {
    RawResponder server(Answer);
    server.Hold();
    auto harness = std::make_unique<testkit::EngineHarness>();
    auto request = WebRequest::Get(server.Url("/ok"));
    request.SendWebRequest();
    // Destroys the harness with the answer still held back, so the request can only end by being
    // aborted.
    harness.reset();
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.error(), "Request aborted");
}

}  // namespace
