// The transport over real HTTP on loopback: what goes on the wire, what comes back, and how a send
// ends (answer, error, time-out, cancellation).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/Cancellation.h"
#include "base/StringUtil.h"
#include "net/CurlHandler.h"
#include "net/HttpClient.h"
#include "net/HttpErrors.h"
#include "net/HttpRequestMessage.h"
#include "net/detail/CurlLoop.h"
#include "testkit/core/ScopedEnv.h"
#include "testkit/net/HttpServer.h"
#include "testkit/net/RawResponder.h"

namespace {

using namespace std::chrono_literals;
using testkit::RawResponder;

std::shared_ptr<net::HttpRequestMessage> Request(const net::HttpMethod& method, const std::string& url) {
    return std::make_shared<net::HttpRequestMessage>(method, url);
}

// The answer a fresh client gets to a GET of a responder that always sends `answer`.
net::HttpResponseMessage GetAnswered(std::string answer) {
    // The callback owns its copy of the answer and gives the same one to each request. The
    // returned response is complete before the responder and the client go away at the end of this
    // function.
    RawResponder responder([answer = std::move(answer)](const std::string&) { return answer; });
    return net::HttpClient().GetAsync(responder.Url("/")).Result();
}

// Lists the names in stored order and first spelling, so a test can check order and the absence of
// extra headers in one comparison.
std::vector<std::string> NamesOf(const net::HttpHeaders& headers) {
    std::vector<std::string> names;
    for (const auto& e : headers) names.push_back(e.name);
    return names;
}

// The bytes one request that `fill` sets up goes out as, its Host line written "Host: loopback".
std::string SentBytes(const net::HttpMethod& method, std::string_view pathAndQuery,
                      const std::function<void(net::HttpRequestMessage&)>& fill) {
    RawResponder responder([](const std::string&) { return RawResponder::Response("200 OK", "", "ok"); });
    auto request = Request(method, responder.Url(pathAndQuery));
    // Runs after the request has its URL, so a test sets only headers and body and need not know
    // the port.
    fill(*request);
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function that
    // returns a string does not allow.
    EXPECT_EQ(net::HttpClient().SendAsync(request).Result().StatusCode(), 200);
    const auto requests = responder.Requests();
    // With another number of requests the count is returned in place of the bytes, so the caller's
    // comparison fails with a text that says why.
    if (requests.size() != 1) return std::to_string(requests.size()) + " requests";
    // The port changes from run to run; with a fixed Host line the expected bytes can be written
    // as constants.
    return base::StringUtil::Replace(requests[0], "Host: 127.0.0.1:" + std::to_string(responder.port()) + "\r\n", "Host: loopback\r\n");
}

TEST(Transport, SendsTheRequestByteForByte) {
    // The path must go out untouched: the dot segments stay, %2F is not decoded and the empty "z="
    // is kept. Only the fragment is cut off, since it is not part of a request. Message headers
    // come first in the order added, then the body's, with the computed length of 7 last.
    EXPECT_EQ(SentBytes(net::HttpMethod::Post(), "/a/./b/../c%2Fd?x=%2F&y=a+b&z=#frag",
                        [](net::HttpRequestMessage& request) {
                            request.Headers().Add("X-Trace", "1");
                            request.Headers().Add("X-Trace", "2");
                            request.Headers().TryAddWithoutValidation("Authorization", "Bearer abc");
                            request.SetContent(std::make_unique<net::StringContent>("{\"a\":1}", "application/json"));
                        }),
              "POST /a/./b/../c%2Fd?x=%2F&y=a+b&z= HTTP/1.1\r\n"
              "Host: loopback\r\n"
              "X-Trace: 1, 2\r\n"
              "Authorization: Bearer abc\r\n"
              "Content-Type: application/json; charset=utf-8\r\n"
              "Content-Length: 7\r\n"
              "\r\n"
              "{\"a\":1}");
}

// The length line depends on the method when there is no body: POST and PATCH say "Content-Length:
// 0", DELETE says nothing.
TEST(Transport, BodylessMethodsAddNothingOfTheirOwn) {
    RawResponder responder([](const std::string&) { return RawResponder::Response("204 No Content", "", ""); });
    net::HttpClient client;
    const std::string host = "Host: 127.0.0.1:" + std::to_string(responder.port()) + "\r\n";

    client.SendAsync(Request(net::HttpMethod::Post(), responder.Url("/empty"))).Wait();
    client.SendAsync(Request(net::HttpMethod::Delete(), responder.Url("/item/7"))).Wait();
    client.SendAsync(Request(net::HttpMethod("PATCH"), responder.Url("/item/7"))).Wait();
    auto upload = Request(net::HttpMethod::Put(), responder.Url("/big"));
    const std::string big(2 * 1024 * 1024, 'x');  // libcurl asks for 100-continue above 1 MB
    // A plain byte body has no type, so a Content-Type in this request could only have come from
    // libcurl, which adds a form type to posts by default.
    upload->SetContent(std::make_unique<net::ByteArrayContent>(big));
    client.SendAsync(upload).Wait();

    auto requests = responder.Requests();
    ASSERT_EQ(requests.size(), 4u);
    // Whole-request comparisons, so an Accept or User-Agent added by libcurl on its own would fail
    // here.
    EXPECT_EQ(requests[0], "POST /empty HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n");
    EXPECT_EQ(requests[1], "DELETE /item/7 HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[2], "PATCH /item/7 HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n");
    // A large body goes out at once: no "Expect: 100-continue" round trip, no made-up Content-Type.
    auto headEnd = requests[3].find("\r\n\r\n") + 4;
    EXPECT_EQ(requests[3].substr(0, headEnd), "PUT /big HTTP/1.1\r\n" + host + "Content-Length: 2097152\r\n\r\n");
    // Compares inside EXPECT_TRUE, because EXPECT_EQ would print both strings of two megabytes on
    // a mismatch.
    EXPECT_TRUE(requests[3].substr(headEnd) == big);
}

// The separator goes with the header: "; " for Cookie, a blank for User-Agent, and ", " for others
// such as X-Trace above. A body on a DELETE is sent like that of a POST.
TEST(Transport, EachHeaderJoinsItsValuesItsOwnWayAndABodyGoesWithAnyMethod) {
    EXPECT_EQ(SentBytes(net::HttpMethod::Delete(), "/item/7",
                        [](net::HttpRequestMessage& request) {
                            request.Headers().Add("Cookie", "a=1");
                            request.Headers().Add("Cookie", "b=2");
                            request.Headers().Add("User-Agent", "Puzzle/1.0");
                            request.Headers().Add("User-Agent", "(phone)");
                            // A header with an empty value still goes out, as a bare "X-Empty:".
                            // libcurl drops a custom header written that way unless it gets a
                            // special form, so this case does not work by itself.
                            request.Headers().TryAddWithoutValidation("X-Empty", "");
                            auto body = std::make_unique<net::StringContent>("gone");
                            body->Headers().Add("Content-Length", "1");  // a wrong length of the caller's never reaches the wire
                            request.SetContent(std::move(body));
                        }),
              "DELETE /item/7 HTTP/1.1\r\n"
              "Host: loopback\r\n"
              "Cookie: a=1; b=2\r\n"
              "User-Agent: Puzzle/1.0 (phone)\r\n"
              "X-Empty:\r\n"
              "Content-Type: text/plain; charset=utf-8\r\n"
              "Content-Length: 4\r\n"
              "\r\n"
              "gone");
}

TEST(Transport, ASendCarriesNothingOverFromTheSendBefore) {
    // The handler reuses its libcurl handles: each send must go out as if on a fresh one.
    RawResponder responder([](const std::string&) { return RawResponder::Response("200 OK", "", "ok"); });
    net::HttpClient client;
    const std::string host = "Host: 127.0.0.1:" + std::to_string(responder.port()) + "\r\n";
    // Comes first with a method, headers and a body that the three plain requests after it must
    // not show.
    auto put = Request(net::HttpMethod::Put(), responder.Url("/a"));
    put->Headers().Add("X-Once", "1");
    put->Headers().Add("Cookie", "own=1");
    put->SetContent(std::make_unique<net::StringContent>("body"));

    client.SendAsync(put).Wait();
    client.SendAsync(Request(net::HttpMethod::Get(), responder.Url("/b"))).Wait();
    // A HEAD between two GETs: the handle must be told to expect no body, and the GET after it
    // must be a GET again.
    client.SendAsync(Request(net::HttpMethod::Head(), responder.Url("/c"))).Wait();
    client.SendAsync(Request(net::HttpMethod::Get(), responder.Url("/d"))).Wait();

    auto requests = responder.Requests();
    ASSERT_EQ(requests.size(), 4u);
    // The PUT is only checked for its start and its cookie, to be sure there was something to
    // carry over. The others are compared whole.
    EXPECT_TRUE(requests[0].starts_with("PUT /a HTTP/1.1\r\n")) << requests[0];
    EXPECT_NE(requests[0].find("\r\nCookie: own=1\r\n"), std::string::npos) << requests[0];
    EXPECT_EQ(requests[1], "GET /b HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[2], "HEAD /c HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[3], "GET /d HTTP/1.1\r\n" + host + "\r\n");
}

TEST(Transport, KeepsTheReasonPhraseAndTheHeadersAsSent) {
    // The answer gathers the awkward cases: a code without a standard phrase, two blanks inside
    // the phrase, one name in two spellings, a line with a comma in it, and a folded line.
    const auto response = GetAnswered(
        "HTTP/1.1 299 Quite  Fine, Thanks\r\n"
        "X-Multi: a\r\n"
        "Content-Type: text/plain\r\n"
        "x-multi: b, c\r\n"
        "X-Folded: one\r\n"
        "  two\r\n"
        "Content-Length: 2\r\n"
        "Connection: close\r\n"
        "\r\n"
        "hi");

    EXPECT_EQ(response.StatusCode(), 299);
    EXPECT_EQ(response.ReasonPhrase(), "Quite  Fine, Thanks");
    // The joined form "a,b, c" has a comma added between the two lines and keeps the one with a
    // blank that the server wrote.
    EXPECT_EQ(response.Headers().GetJoined("X-MULTI"), "a,b, c");
    ASSERT_NE(response.Headers().TryGetValues("X-Multi"), nullptr);
    // Each line gives one value: "b, c" is not split at its comma.
    EXPECT_EQ(*response.Headers().TryGetValues("X-Multi"), (std::vector<std::string>{"a", "b, c"}));
    // The line break and the two blanks that open the continuation shrink to a single blank.
    EXPECT_EQ(response.Headers().GetJoined("X-Folded"), "one two");
    // Body headers live on the body, response headers on the response, each in the order sent.
    EXPECT_EQ(NamesOf(response.Headers()), (std::vector<std::string>{"X-Multi", "X-Folded", "Connection"}));
    EXPECT_EQ(NamesOf(response.Content().Headers()), (std::vector<std::string>{"Content-Type", "Content-Length"}));
    EXPECT_EQ(response.Content().ReadAsString(), "hi");
}

// What a chunked body's trailer says comes after the answer was given: it adds no header to it.
TEST(Transport, AChunkedBodysTrailerAddsNoHeaders) {
    RawResponder responder([](const std::string&) {
        // The trailer names one header of each kind, X-Trailer for the response and Content-Type
        // for the body, since the two are stored in different places and either could pick up a
        // stray line.
        return std::string(
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nX-Head: h\r\nConnection: close\r\n\r\n"
            "2\r\nok\r\n0\r\nX-Trailer: t\r\nContent-Type: text/html\r\n\r\n");
    });
    net::HttpClient client;
    auto response = client.GetAsync(responder.Url("/")).Result();
    EXPECT_EQ(response.Content().ReadAsString(), "ok");
    EXPECT_EQ(response.Headers().GetJoined("X-Head"), "h");
    EXPECT_EQ(response.Headers().TryGetValues("X-Trailer"), nullptr);
    EXPECT_EQ(response.Content().Headers().TryGetValues("Content-Type"), nullptr);
}

TEST(Transport, GivesTheStandardPhraseWhenTheServerSentNone) {
    // The status line stops after the code, so the phrase has to come from the code.
    RawResponder responder([](const std::string&) { return RawResponder::Response("404", "", "missing"); });
    net::HttpClient client;

    auto response = client.GetAsync(responder.Url("/")).Result();

    EXPECT_EQ(response.StatusCode(), 404);
    EXPECT_EQ(response.ReasonPhrase(), "Not Found");
    // A 404 is an answer and not an error: nothing is thrown, and the body can be read as usual.
    EXPECT_FALSE(response.IsSuccessStatusCode());
    EXPECT_EQ(response.Content().ReadAsString(), "missing");
}

// Two things are checked for each failure: its kind, and a message that names method, host and
// path but not the query, which may hold secrets.
TEST(Transport, ReportsFailuresWithoutTheQuery) {
    struct Case {
        const char* name;
        std::function<std::string()> answer;  // null: nothing listens
        net::HttpRequestErrorKind kind;
    };
    // The kinds divide by what went wrong. Bytes that break the rules of HTTP are an
    // InvalidResponse, while a connection that cannot be made or ends too early is a
    // ConnectionFailure, even if what did arrive was well formed.
    std::vector<Case> cases = {
        {"refused", nullptr, net::HttpRequestErrorKind::ConnectionFailure},
        {"not http", [] { return std::string("SSH-2.0-nope\r\n\r\n"); }, net::HttpRequestErrorKind::InvalidResponse},
        {"bad header", [] { return std::string("HTTP/1.1 200 OK\r\nno colon here\r\n\r\n"); },
         net::HttpRequestErrorKind::InvalidResponse},
        {"cut short", [] { return std::string("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"); },
         net::HttpRequestErrorKind::ConnectionFailure},
        // An answer is whole only once its head has ended: these are no 200s without a body.
        {"ends after the status line", [] { return std::string("HTTP/1.1 200 OK\r\n"); },
         net::HttpRequestErrorKind::ConnectionFailure},
        {"ends inside the headers", [] { return std::string("HTTP/1.1 201 Created\r\nContent-Type: text/plain\r\nX-Half: "); },
         net::HttpRequestErrorKind::ConnectionFailure},
        {"ends after a header line", [] { return std::string("HTTP/1.1 201 Created\r\nContent-Length: 0\r\n"); },
         net::HttpRequestErrorKind::ConnectionFailure},
        {"ends inside the status line", [] { return std::string("HTTP/1.1 20"); },
         net::HttpRequestErrorKind::ConnectionFailure},
        {"four-digit status", [] { return std::string("HTTP/1.1 2000 OK\r\nContent-Length: 0\r\n\r\n"); },
         net::HttpRequestErrorKind::InvalidResponse},
        {"header name with a blank", [] { return std::string("HTTP/1.1 200 OK\r\nX Bad: 1\r\nContent-Length: 0\r\n\r\n"); },
         net::HttpRequestErrorKind::InvalidResponse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<RawResponder> responder;
        // Used as it is only in the "refused" case; the others replace it with their responder's
        // port.
        int port = testkit::UnusedPort();
        if (c.answer) {
            responder = std::make_unique<RawResponder>([&](const std::string&) { return c.answer(); });
            port = responder->port();
        }
        net::HttpClient client;
        auto task = client.GetAsync("http://127.0.0.1:" + std::to_string(port) + "/p?token=secret");
        try {
            task.Wait();
            // Reached only if Wait did not throw. Without this line a send that wrongly succeeded
            // would skip the checks in the handler below.
            ADD_FAILURE() << "no error";
        } catch (const net::HttpRequestError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("GET http://127.0.0.1:" + std::to_string(port) + "/p"), std::string::npos)
                << e.what();
        }
        // The error is kept in the task, which stays faulted after Wait has thrown it.
        EXPECT_TRUE(task.IsFaulted());
    }
}

TEST(Transport, OnlyTheFinalAnswersHeadCounts) {
    // An interim 1xx answer's headers, and the trailers after a chunked body, are not the answer's.
    const auto response = GetAnswered(
        "HTTP/1.1 100 Continue\r\nX-Interim: 1\r\n\r\n"
        "HTTP/1.1 200 OK\r\nX-Final: 2\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
        "2\r\nok\r\n0\r\nX-Trailer: 3\r\n\r\n");

    EXPECT_EQ(response.StatusCode(), 200);
    EXPECT_EQ(response.Content().ReadAsString(), "ok");
    // Exactly the final head's three names, in order, with neither X-Interim before nor X-Trailer
    // after them.
    EXPECT_EQ(NamesOf(response.Headers()), (std::vector<std::string>{"X-Final", "Transfer-Encoding", "Connection"}));
}

TEST(Transport, AFoldedFirstHeaderLineAfterAnEarlierAnswerIsRefused) {
    // The pair a hostile server once crashed the game with: an ordinary answer, then one whose first
    // header line starts with a blank, on the same client. The second is refused, the client lives on.
    std::atomic<int> answers{0};
    RawResponder responder([&](const std::string&) {
        // Counts requests from zero, so only the second one, number 1, gets the folded answer; the
        // third checks that the client still works.
        if (answers++ != 1) return RawResponder::Response("200 OK", "X-First: one\r\nX-Second: two\r\n", "ok");
        return std::string("HTTP/1.1 200 OK\r\n  folded\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    });
    net::HttpClient client;

    EXPECT_EQ(client.GetAsync(responder.Url("/first")).Result().Headers().GetJoined("X-Second"), "two");
    try {
        client.GetAsync(responder.Url("/folded")).Wait();
        ADD_FAILURE() << "a folded first header line was taken";
    } catch (const net::HttpRequestError& e) {
        EXPECT_EQ(e.kind(), net::HttpRequestErrorKind::InvalidResponse) << e.what();
    }
    // The same client as before: the refused answer must leave nothing in it that spoils the next
    // send.
    EXPECT_EQ(client.GetAsync(responder.Url("/after")).Result().Content().ReadAsString(), "ok");
}

// A first header line that starts with white space, with or without a colon in it: libcurl may
// refuse it before we see it, in words of its own. Either way it is the server's malformed head,
// on a fresh connection and on one kept from an earlier answer.
TEST(Transport, AFoldedFirstHeaderIsAMalformedAnswerOnAFreshOrAReusedConnection) {
    for (const bool reused : {false, true}) {
        // A blank and a tab, each without and with a colon. With the colon the line could pass for
        // an ordinary header if its first character were not looked at.
        for (const char* line : {"  folded", "\tfolded", " folded: x", "\tX-Folded: x"}) {
            SCOPED_TRACE(std::string(reused ? "reused: " : "fresh: ") + line);
            std::atomic<int> answers{0};
            RawResponder responder(
                [&](const std::string&) {
                    // The count matters only in the reused rounds, where the first answer is
                    // ordinary and has a length, so its end is known and the connection can stay
                    // open. In the fresh rounds the first request already gets the folded line.
                    if (reused && answers++ == 0) return std::string("HTTP/1.1 200 OK\r\nX-First: one\r\nContent-Length: 2\r\n\r\nok");
                    return "HTTP/1.1 200 OK\r\n" + std::string(line) + "\r\nContent-Length: 2\r\n\r\nok";
                },
                RawResponder::KeepAlive{});
            net::HttpClient client;
            if (reused) {
                // Reads the first answer whole, so its connection is free to be used again for the
                // next request.
                ASSERT_EQ(client.GetAsync(responder.Url("/first")).Result().Content().ReadAsString(), "ok");
            }
            try {
                client.GetAsync(responder.Url("/folded")).Wait();
                ADD_FAILURE() << "taken";
            } catch (const net::HttpRequestError& e) {
                EXPECT_EQ(e.kind(), net::HttpRequestErrorKind::InvalidResponse) << e.what();
                const std::string what = e.what();
                // The wording may be libcurl's or our own, so only the word both must contain is
                // looked for, without regard to case.
                EXPECT_TRUE(base::StringUtil::Contains(base::StringUtil::ToLowerInvariant(what), "header")) << what;
                // libcurl's general text for a bad function argument would blame the caller for
                // what the server sent.
                EXPECT_FALSE(base::StringUtil::Contains(what, "argument")) << what;
            }
        }
    }
}

TEST(Transport, HeadLinesAreCheckedAsTheyArrive) {
    // Our own reading of the head, behind libcurl's: what it refuses, what it folds, what it resets.
    struct Case {
        std::vector<std::string> lines;
        std::string problem;  // empty: none
    };
    // The fourth case has a folded line in an interim head. Once the final answer's head has
    // followed, no problem is left, so the state of one head does not reach into the next.
    const std::vector<Case> cases = {
        {{"HTTP/1.1 200 OK\r\n", "  folded\r\n"}, "a header line starts with white space"},
        {{"HTTP/1.1 200 OK\r\n", "no colon\r\n"}, "a header line is malformed"},
        {{"HTTP/1.1 2x0 OK\r\n"}, "the status line is malformed"},
        {{"HTTP/1.1 100 Continue\r\n", "  x\r\n", "\r\n", "HTTP/1.1 200 OK\r\n", "A: b\r\n", "\r\n"}, ""},
    };
    for (const auto& c : cases) {
        // A new Transfer for each case, because the problem and the headers stay in it from line
        // to line.
        net::detail::Transfer transfer;
        for (const auto& line : c.lines) net::detail::HeaderLine(transfer, line);
        EXPECT_EQ(transfer.protocolError, c.problem) << c.lines.front() << c.lines.back();
    }
    net::detail::Transfer folded;
    // A fold after a real header is joined to that header's value: "one" and "\t two" give "one
    // two". Only a fold with no header before it is an error.
    for (const char* line : {"HTTP/1.1 200 OK\r\n", "A: one\r\n", "\t two\r\n", "\r\n"}) net::detail::HeaderLine(folded, line);
    ASSERT_EQ(folded.headers.size(), 1u);
    EXPECT_EQ(folded.headers[0].second, "one two");
    // Set by the empty line. Until then an answer that breaks off is not taken as whole.
    EXPECT_TRUE(folded.headersComplete);
}

// A body is held whole in memory, so a server that sends without end must not fill it: past the
// limit the answer is refused (before reading it when its length says so), and its connection goes
// with it, so what is left of the body can never be read as the next answer.
TEST(Transport, ABodyPastTheLimitIsRefusedAndItsConnectionDropped) {
    constexpr std::size_t kLimit = 1000;
    testkit::HttpServer server;
    std::mutex portsMutex;
    std::vector<int> ports;  // the client's port of each /small answer
    testkit::Gate promisedBody;
    server.server().Get("/small", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(portsMutex);
        // The client's port identifies its connection: the same number twice means the connection
        // was kept, a new one means it was opened afresh.
        ports.push_back(request.remote_port);
        response.set_content("ok", "text/plain");
    });
    server.server().Get(R"(/sized/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        // Sent with a Content-Length, so the client knows the size before the first byte of the
        // body.
        response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
    });
    server.server().Get(R"(/chunked/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        const std::size_t size = std::stoul(request.matches[1]);
        response.set_chunked_content_provider("text/plain", [size](std::size_t offset, httplib::DataSink& sink) {
            // Sends pieces of at most 100 bytes. For 1001 that is ten full ones and a last one of
            // 1, so the limit of 1000 is passed by the final byte alone, and no length announces
            // it.
            const std::string chunk(std::min<std::size_t>(100, size - offset), 'x');
            if (!sink.write(chunk.data(), chunk.size())) return false;
            if (offset + chunk.size() >= size) sink.done();
            return true;
        });
    });
    server.server().Get("/endless", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            const std::string chunk(4096, 'x');
            // Bounded all the same, so a client that takes it all still ends.
            if (offset > (64u << 20)) sink.done();
            return sink.write(chunk.data(), chunk.size());
        });
    });
    // A length far past the limit, and the body only once the test lets it go.
    server.server().Get("/promised", [&](const httplib::Request&, httplib::Response& response) {
        // Promises 1 GiB and then waits at the gate, so a refusal in time can rest only on the
        // length in the head.
        response.set_content_provider(std::size_t{1} << 30, "text/plain", [&](std::size_t, std::size_t, httplib::DataSink&) {
            promisedBody.Wait();
            return false;
        });
    });
    server.Start();
    net::HttpClient client(std::make_shared<net::CurlHandler>(net::CurlHandlerOptions{.maxResponseContentBufferSize = kLimit}));
    // Bounds the wait, so a client that sat waiting for the promised body would end in a time-out,
    // which is reported below as a failure.
    client.SetTimeout(5s);
    // Makes a small request and returns the port it came from, or -1 if none was recorded. It also
    // shows that the client still gets proper answers after each refusal.
    const auto smallPort = [&] {
        EXPECT_EQ(client.GetAsync(server.Url("/small")).Result().Content().ReadAsString(), "ok");
        std::lock_guard lock(portsMutex);
        return ports.empty() ? -1 : ports.back();
    };

    // Up to the limit, with a length or in chunks, the body is taken whole.
    for (const char* path : {"/sized/1000", "/chunked/1000", "/sized/0"}) {
        SCOPED_TRACE(path);
        const auto body = client.GetAsync(server.Url(path)).Result().Content().ReadAsString();
        // The path is compared as a std::string, since comparing two char pointers would compare
        // addresses and not text.
        EXPECT_EQ(body, std::string(path == std::string("/sized/0") ? 0 : kLimit, 'x'));
    }
    int port = smallPort();
    // Shows first that connections are reused at all; without this, a changed port further down
    // would prove nothing.
    ASSERT_EQ(smallPort(), port) << "the connection is kept between answers";
    // Over by one byte with a length, over by one in chunks, without end, and a length whose body
    // does not come.
    for (const char* path : {"/sized/1001", "/chunked/1001", "/endless", "/promised"}) {
        SCOPED_TRACE(path);
        try {
            client.GetAsync(server.Url(std::string(path) + "?token=secret")).Wait();
            ADD_FAILURE() << "the body was taken";
        } catch (const net::HttpTimeoutError& e) {
            ADD_FAILURE() << e.what();
        } catch (const net::HttpRequestError& e) {
            EXPECT_EQ(e.kind(), net::HttpRequestErrorKind::InvalidResponse) << e.what();
            // The whole message is fixed: the limit is named and the query with its token is left
            // out.
            EXPECT_EQ(std::string(e.what()), "GET " + server.Url(path) + " failed: the answer's body is larger than the "
                                                                         "limit of 1000 bytes");
        }
        const int next = smallPort();
        EXPECT_NE(next, port) << "the connection of the refused answer was used again";
        // Remembers the new connection, so the next round is compared with the one it would have
        // reused.
        port = next;
    }
    // Lets the /promised handler go, which would otherwise still be waiting when the server is to
    // stop.
    promisedBody.Open();
}

// The default: far past any answer of our services, and a limit all the same.
TEST(Transport, AHandlerTakesEightMegabytesByDefault) {
    testkit::HttpServer server;
    server.server().Get(R"(/sized/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "application/octet-stream");
    });
    server.Start();
    net::HttpClient client;
    constexpr std::size_t kEight = 8 * 1024 * 1024;
    // The limit itself is allowed: 8388608 bytes pass, and one more on the next line is refused.
    EXPECT_EQ(client.GetAsync(server.Url("/sized/" + std::to_string(kEight))).Result().Content().ReadAsBytes().size(), kEight);
    EXPECT_THROW(client.GetAsync(server.Url("/sized/" + std::to_string(kEight + 1))).Wait(), net::HttpRequestError);
}

// What carries no body is never refused for the length it names.
TEST(Transport, ALengthWithoutABodyIsNoBodyPastTheLimit) {
    struct Case {
        net::HttpMethod method;
        const char* status;
    };
    // By the rules of HTTP these three have no body, though their head may name the length one
    // would have had.
    const Case cases[] = {{net::HttpMethod::Head(), "200 OK"},
                          {net::HttpMethod::Get(), "304 Not Modified"},
                          {net::HttpMethod::Get(), "204 No Content"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        RawResponder responder("HTTP/1.1 " + std::string(c.status) + "\r\nContent-Length: 5000\r\nConnection: close\r\n\r\n");
        // The limit of 10 is far below the 5000 in the head, so a check on the length alone would
        // refuse these answers.
        net::HttpClient client(std::make_shared<net::CurlHandler>(net::CurlHandlerOptions{.maxResponseContentBufferSize = 10}));
        const auto response = client.SendAsync(Request(c.method, responder.Url("/"))).Result();
        // stoi stops at the first character that is no digit, so "304 Not Modified" gives 304.
        EXPECT_EQ(response.StatusCode(), std::stoi(c.status));
        EXPECT_EQ(response.Content().ReadAsString(), "");
    }
    // An interim answer's length is no body either: the final answer after it is taken.
    {
        // The 100 names 5000 bytes and the 200 names 2. Only the final answer's length may be held
        // against the limit.
        RawResponder interim("HTTP/1.1 100 Continue\r\nContent-Length: 5000\r\n\r\n"
                             "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
        net::HttpClient client(std::make_shared<net::CurlHandler>(net::CurlHandlerOptions{.maxResponseContentBufferSize = 10}));
        EXPECT_EQ(client.GetAsync(interim.Url("/")).Result().Content().ReadAsString(), "ok");
    }
    // A length past every number is past the limit too.
    RawResponder responder("HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\nConnection: close\r\n\r\nabc");
    net::HttpClient client(std::make_shared<net::CurlHandler>(net::CurlHandlerOptions{.maxResponseContentBufferSize = 10}));
    // The number is beyond 64 bits, and the three bytes that follow would fit in the limit of 10.
    // A length that cannot be represented must not be mistaken for a small or a missing one.
    EXPECT_THROW(client.GetAsync(responder.Url("/")).Wait(), net::HttpRequestError);
}

TEST(Transport, IgnoresProxiesFromTheEnvironment) {
    RawResponder proxy([](const std::string&) { return RawResponder::Response("200 OK", "", "intercepted"); });
    // libcurl reads the variable for plain HTTP in lower case only, so http_proxy is the spelling
    // that counts here; ALL_PROXY would apply where no other did.
    const testkit::ScopedEnv http("http_proxy", proxy.Base()), https("HTTPS_PROXY", proxy.Base()), all("ALL_PROXY", proxy.Base());
    net::HttpClient client;

    // Nothing resolves this name, and only a proxy taken from the environment could answer.
    auto task = client.GetAsync("http://service.invalid/path");
    EXPECT_THROW(task.Wait(), net::HttpRequestError);
    // The error alone would not be enough, as a failing proxy could cause one too. That the proxy
    // heard nothing is the proof.
    EXPECT_TRUE(proxy.Requests().empty());
}

TEST(Transport, TimesOutWithAMessageThatLeavesTheQueryOut) {
    RawResponder responder([](const std::string&) { return RawResponder::Response("200 OK", "", "late"); });
    // The request is taken in but its answer held back, so the send can end only through the
    // time-out.
    responder.Hold();
    net::HttpClient client;
    client.SetTimeout(200ms);

    auto task = client.GetAsync(responder.Url("/slow?token=secret&password=hunter2"));

    try {
        task.Wait();
        FAIL() << "no time-out";
    } catch (const net::HttpTimeoutError& e) {
        // The 200 ms appear as 0.2 s, and the URL stops at the path, without token and password.
        EXPECT_EQ(std::string(e.what()),
                  "The request GET http://127.0.0.1:" + std::to_string(responder.port()) + "/slow timed out after 0.2 s.");
        EXPECT_EQ(e.kind(), net::HttpRequestErrorKind::Timeout);
    }
    // A time-out is a failure and not a cancellation, so code that asks IsCanceled does not
    // mistake it for the caller's own wish.
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(task.IsCanceled());
}

TEST(Transport, CallerCancellationIsNoTimeout) {
    RawResponder responder([](const std::string&) { return RawResponder::Response("200 OK", "", "late"); });
    responder.Hold();
    net::HttpClient client;
    // Long enough that it cannot pass first and blur which of the two ended the send.
    client.SetTimeout(10s);
    base::CancellationTokenSource cancel;

    auto task = client.GetAsync(responder.Url("/slow"), cancel.Token());
    // Cancels only after the request has arrived, so a send under way is tested; the token
    // canceled in advance has a test of its own below.
    ASSERT_TRUE(responder.WaitForRequests(1));
    cancel.Cancel();

    EXPECT_THROW(task.Wait(), base::TaskCanceledError);
    EXPECT_TRUE(task.IsCanceled());
}

// Hears the cancellation but ends only when the test ends it.
struct LateHandler : net::HttpMessageHandler {
    base::TaskCompletionSource<net::HttpResponseMessage> done;
    base::Task<net::HttpResponseMessage> SendAsync(std::shared_ptr<net::HttpRequestMessage>, base::CancellationToken) override {
        // Uses neither request nor token. The task stays open until the test completes it, which
        // lets the test decide what happens first.
        return done.Task();
    }
};

TEST(Transport, ACallerWhoCanceledBeforeTheTimeOutPassedHearsNoTimeOut) {
    auto handler = std::make_shared<LateHandler>();
    net::HttpClient client(handler);
    // Zero is refused and not read as "no time-out".
    EXPECT_THROW(client.SetTimeout(0ms), std::invalid_argument) << "a time-out must be positive";
    client.SetTimeout(1ms);
    base::CancellationTokenSource cancel;

    // Nothing is contacted at this address, because LateHandler takes the place of the transport.
    auto task = client.SendAsync(Request(net::HttpMethod::Get(), "http://127.0.0.1:9/"), cancel.Token());
    cancel.Cancel();
    std::this_thread::sleep_for(50ms);  // the time-out passes too before the send ends
    // The handler reports a bare cancellation, which does not tell who caused it. The client must
    // work that out, and with both causes present by now the caller's, being the earlier, has to
    // win.
    handler->done.TrySetCanceled();

    try {
        task.Wait();
        // Reached only if the send ended without an error. The empty handler at the end is the
        // expected way out, and an error of another type would leave the test and fail it.
        FAIL() << "no error";
    } catch (const net::HttpTimeoutError& e) {
        FAIL() << e.what();
    } catch (const base::OperationCanceledError&) {
    }
}

TEST(Transport, AnAlreadyCanceledTokenSendsNothing) {
    RawResponder responder([](const std::string&) { return RawResponder::Response("200 OK", "", ""); });
    net::HttpClient client;
    base::CancellationTokenSource cancel;
    cancel.Cancel();

    auto task = client.GetAsync(responder.Url("/"), cancel.Token());

    // The call itself returns a task as usual; the cancellation comes out on waiting, just as for
    // a send canceled midway.
    EXPECT_THROW(task.Wait(), base::TaskCanceledError);
    // The token is looked at before anything goes out, so not even a request that would then be
    // dropped reaches the server.
    EXPECT_TRUE(responder.Requests().empty());
}

}  // namespace
