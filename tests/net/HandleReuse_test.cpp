// The handler's pool of libcurl handles: a reused handle sends and reads exactly what a fresh one
// would, a handle goes to one send at a time, and one whose send stopped halfway is never reused.
// The pool reuses handles here whatever the libcurl (the answers are well-formed); the folded-line
// tests of Transport_test keep the libcurl-dependent default honest.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "base/Cancellation.h"
#include "net/CookieContainer.h"
#include "net/CurlHandler.h"
#include "net/HttpClient.h"
#include "net/HttpErrors.h"
#include "net/HttpRequestMessage.h"
#include "net/Uri.h"
#include "net/detail/EasyPool.h"
#include "testkit/net/RawResponder.h"

namespace {

using namespace std::chrono_literals;
using Event = net::detail::EasyPool::Event;
using testkit::RawResponder;

// What happened to the handles, and whether any was handed out while out already, or kept twice.
struct Ledger {
    // Guards the four members below. Note runs on whichever thread takes or returns a handle,
    // while the test reads from its own.
    std::mutex mutex;
    // In the order they happened, across handles and handlers; two tests compare this order as a
    // whole.
    std::vector<Event> events;
    // Handles now with a send. Made and Reused add to it, Kept and Freed take away.
    std::set<CURL*> out;
    // Handles waiting in a pool. Kept adds to it and Reused takes away.
    std::set<CURL*> idle;
    // Breaches found by Note are collected here and turned into test failures by TearDown.
    std::vector<std::string> faults;

    // Note is static and gets no object passed in, so it reaches the one ledger of the process
    // through here. The tests share it, which is why SetUp has to empty it.
    static Ledger& Instance() {
        static Ledger ledger;
        return ledger;
    }
    // Follows each handle through its states: Made or Reused, then Kept or Freed. It checks every
    // move against the two sets, so a wrong hand-over is noticed even if the send itself goes
    // well.
    static void Note(Event event, CURL* easy) {
        auto& l = Instance();
        std::lock_guard lock(l.mutex);
        l.events.push_back(event);
        switch (event) {
            case Event::Made:
            case Event::Reused:
                // insert reports false when the handle is in the set already, which means two
                // sends hold it at once.
                if (!l.out.insert(easy).second) l.faults.push_back("a handle went to a second send while out");
                // Erasing does two things here: it takes the handle out of the idle set and tells
                // whether it was there. A new handle skips this, since it has not been in the
                // pool.
                if (event == Event::Reused && l.idle.erase(easy) == 0) l.faults.push_back("a reused handle was not idle");
                break;
            case Event::Kept:
                if (l.out.erase(easy) == 0) l.faults.push_back("a handle came back that was not out");
                // A handle must leave one set before it enters the other, so being in both would
                // show up as a fault at the next move.
                if (!l.idle.insert(easy).second) l.faults.push_back("a handle was kept twice");
                break;
            case Event::Freed:
                // Taking it out of the set matters beyond the check: the allocator may give the
                // same address to the next new handle, which must not look like a second hand-out.
                if (l.out.erase(easy) == 0) l.faults.push_back("a handle was freed that was not out");
                break;
        }
    }
    // Returns a copy made under the lock, so a test can walk through it while other sends still
    // add events.
    std::vector<Event> Events() {
        std::lock_guard lock(mutex);
        return events;
    }
    std::vector<std::string> Faults() {
        std::lock_guard lock(mutex);
        return faults;
    }
};

// Runs each test with reuse switched on and the ledger listening, and checks the hand-over rules
// at its end, whatever else the test asserted.
class HandleReuse : public ::testing::Test {
protected:
    void SetUp() override {
        // Old entries must go: an address left in the idle set by an earlier test could come back
        // as a new handle and be counted as kept twice.
        auto& l = Ledger::Instance();
        {
            std::lock_guard lock(l.mutex);
            l.events.clear();
            l.out.clear();
            l.idle.clear();
            l.faults.clear();
        }
        // Overrides the default that depends on the libcurl in use; the expected counts of reused
        // handles hold only with reuse on. The observer is set after the ledger was emptied, so
        // the list starts with this test's own events.
        net::detail::EasyPool::ForceReuseForTesting(true);
        net::detail::EasyPool::SetObserverForTesting(&Ledger::Note);
    }
    void TearDown() override {
        net::detail::EasyPool::SetObserverForTesting(nullptr);
        // Without a value the pool goes back to its own default. Leaving reuse forced would change
        // the tests that run later in this process.
        net::detail::EasyPool::ForceReuseForTesting(std::nullopt);
        EXPECT_EQ(Ledger::Instance().Faults(), std::vector<std::string>{});
    }
    static std::size_t Count(Event event) {
        const auto events = Ledger::Instance().Events();
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
    }
};

std::shared_ptr<net::HttpRequestMessage> Fresh(const net::HttpMethod& method, const std::string& url) {
    return std::make_shared<net::HttpRequestMessage>(method, url);
}

// Chooses the raw answer by the request's path alone, so one responder serves the whole file.
// Paths not named here, such as /landed and /next, get a plain 200 with the body "ok".
std::string AnswerByPath(const std::string& request) {
    // Cuts out what stands between the first two blanks. In "GET /get HTTP/1.1" they are at 3 and
    // 8, so the path starts at 4 and is 8 - 3 - 1 = 4 long.
    const auto path = request.substr(request.find(' ') + 1, request.find(' ', request.find(' ') + 1) - request.find(' ') - 1);
    if (path == "/put") return RawResponder::Response("201 Created", "X-First: one\r\nContent-Type: text/plain\r\n", "first");
    if (path == "/moved") return RawResponder::Response("307 Temporary Redirect", "Location: /landed\r\n", "");
    // A redirect without a Location: there is nothing to follow, so the 301 itself must reach the
    // caller.
    if (path == "/unplaced") return RawResponder::Response("301 Moved Permanently", "", "");
    if (path == "/bare") return RawResponder::Response("204 No Content", "", "");
    // Answers that stop a send halfway, each its own way.
    if (path == "/cut-head") return "HTTP/1.1 201 Created\r\nContent-Length: 0\r\n";
    // Promises ten bytes and sends three, so the body ends early although the head was whole.
    if (path == "/cut-body") return "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc";
    if (path == "/malformed") return "HTTP/1.1 200 OK\r\nno colon\r\n\r\n";
    if (path == "/bad-status") return "HTTP/1.1 2x0 OK\r\nContent-Length: 0\r\n\r\n";
    // One hundred bytes are an ordinary answer for a client with the default limit. The test that
    // asks for this path sets the limit to 10.
    if (path == "/large") return RawResponder::Response("200 OK", "", std::string(100, 'x'));
    if (path == "/cookie") return RawResponder::Response("200 OK", "Set-Cookie: theirs=2; Path=/\r\n", "ok");
    return RawResponder::Response("200 OK", "", "ok");
}

TEST_F(HandleReuse, AReusedHandleSendsAndReadsOnlyItsOwnSend) {
    RawResponder responder(&AnswerByPath);
    net::HttpClient client;
    const std::string host = "Host: 127.0.0.1:" + std::to_string(responder.port()) + "\r\n";

    // The first send sets everything a later one could wrongly inherit: another method, a header,
    // a cookie of its own, an Accept and a body.
    auto put = Fresh(net::HttpMethod::Put(), responder.Url("/put"));
    put->Headers().Add("X-Once", "1");
    put->Headers().Add("Cookie", "own=1");
    put->Headers().Add("Accept", "text/plain");
    put->SetContent(std::make_unique<net::StringContent>("body"));
    const auto first = client.Send(put);
    ASSERT_EQ(first.StatusCode(), 201);
    // Makes sure the header did arrive here; otherwise its absence from the next answer would
    // prove nothing.
    ASSERT_TRUE(first.Headers().Contains("X-First"));

    const auto get = client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/get")));
    const auto head = client.Send(Fresh(net::HttpMethod::Head(), responder.Url("/head")));
    const auto bare = client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/bare")));
    // A followed redirect is a second send of its own; then an answer that points nowhere.
    const auto moved = client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/moved")));
    const auto unplaced = client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/unplaced")));
    auto post = Fresh(net::HttpMethod::Post(), responder.Url("/post"));
    // Brings no Content-Type, so the POST must show a Content-Length and nothing more. A type left
    // over from the PUT's text body would stand out.
    post->SetContent(std::make_unique<net::ByteArrayContent>("x"));
    const auto posted = client.Send(post);

    const auto requests = responder.Requests();
    // Seven calls make eight requests, because /moved is followed to /landed.
    ASSERT_EQ(requests.size(), 8u);
    EXPECT_TRUE(requests[0].starts_with("PUT /put HTTP/1.1\r\n")) << requests[0];
    EXPECT_NE(requests[0].find("\r\nCookie: own=1\r\n"), std::string::npos) << requests[0];
    // Compared as a whole, not searched: a left-over header of whatever name would break the
    // match.
    EXPECT_EQ(requests[1], "GET /get HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[2], "HEAD /head HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[3], "GET /bare HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[4], "GET /moved HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[5], "GET /landed HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[6], "GET /unplaced HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[7], "POST /post HTTP/1.1\r\n" + host + "Content-Length: 1\r\n\r\nx");

    EXPECT_EQ(get.StatusCode(), 200);
    EXPECT_EQ(get.ReasonPhrase(), "OK");
    // The answer's side must start empty as well. The PUT's answer had X-First, a text/plain type
    // and the phrase "Created", and none of them may show up here.
    EXPECT_FALSE(get.Headers().Contains("X-First"));
    EXPECT_FALSE(get.Content().Headers().Contains("Content-Type"));
    EXPECT_EQ(get.Content().ReadAsString(), "ok");
    EXPECT_EQ(head.StatusCode(), 200);
    EXPECT_EQ(head.Content().ReadAsString(), "");
    EXPECT_EQ(bare.StatusCode(), 204);
    EXPECT_EQ(bare.ReasonPhrase(), "No Content");
    EXPECT_EQ(bare.Content().ReadAsString(), "");
    EXPECT_EQ(moved.StatusCode(), 200);
    // The redirect that points nowhere comes back as a normal response, not as an error.
    EXPECT_EQ(unplaced.StatusCode(), 301);
    EXPECT_EQ(posted.Content().ReadAsString(), "ok");
    // Not one fresh handle after the first: the sends above did run on a reused one.
    EXPECT_EQ(Count(Event::Made), 1u);
    // One made and seven reused give the eight requests above, so the followed redirect took a
    // handle from the pool as well.
    EXPECT_EQ(Count(Event::Reused), 7u);
}

TEST_F(HandleReuse, ACanceledOrTimedOutSendsHandleIsFreedNotKept) {
    RawResponder responder(&AnswerByPath);
    // One handler, so one pool, under both clients.
    auto handler = std::make_shared<net::CurlHandler>();
    net::HttpClient client(handler);
    net::HttpClient hasty(handler);
    hasty.SetTimeout(100ms);
    // Leaves one idle handle, which the send that is canceled below then takes.
    ASSERT_EQ(client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/first"))).StatusCode(), 200);

    responder.Hold();
    base::CancellationTokenSource cancel;
    auto canceled = client.GetAsync(responder.Url("/canceled"), cancel.Token());
    // Counts /first as well, so 2 means the second request has arrived. Canceling earlier could
    // stop the send before it had a handle, and then there would be nothing to free.
    ASSERT_TRUE(responder.WaitForRequests(2));
    cancel.Cancel();
    EXPECT_THROW(canceled.Wait(), base::TaskCanceledError);
    // The canceled send's handle was freed, so the pool is empty and this one makes its own.
    EXPECT_THROW(hasty.GetAsync(responder.Url("/late")).Wait(), net::HttpTimeoutError);
    responder.Release();
    EXPECT_EQ(client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/after"))).Content().ReadAsString(), "ok");

    // The order is the point: after each send that broke off comes Made and not Reused, while a
    // whole answer ends in Kept.
    EXPECT_EQ(Ledger::Instance().Events(), (std::vector<Event>{Event::Made, Event::Kept,     // the first send
                                                               Event::Reused, Event::Freed,  // canceled
                                                               Event::Made, Event::Freed,    // timed out
                                                               Event::Made, Event::Kept}));
}

// Every way a send can stop short of a whole answer, one after the other on one handler: the
// handle each took is freed, and the next send makes a new one.
TEST_F(HandleReuse, AHandleWhoseSendStoppedHalfwayIsFreedWhateverStoppedIt) {
    RawResponder responder(&AnswerByPath);
    net::CurlHandlerOptions options;
    // Lets the two bytes of "ok" pass and refuses the hundred of /large.
    options.maxResponseContentBufferSize = 10;
    net::HttpClient client(std::make_shared<net::CurlHandler>(options));
    // Puts one handle into the pool, so the first round starts with a reused one. Each round's
    // good send then leaves one for the round after it.
    ASSERT_EQ(client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/first"))).StatusCode(), 200);
    // A head and a body cut short, a line without a colon, a status that is no number, a body over
    // the limit, and an address that refuses the connection.
    for (const std::string& url : {responder.Url("/cut-head"), responder.Url("/cut-body"), responder.Url("/malformed"),
                                   responder.Url("/bad-status"), responder.Url("/large"), testkit::RefusingBase() + "/"}) {
        SCOPED_TRACE(url);
        // The list grows over the whole test, so each round remembers its length and looks only at
        // the four events added since.
        const auto before = Ledger::Instance().Events().size();
        EXPECT_THROW(client.Send(Fresh(net::HttpMethod::Get(), url)), net::HttpRequestError);
        ASSERT_EQ(client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/next"))).Content().ReadAsString(), "ok");
        const auto events = Ledger::Instance().Events();
        EXPECT_EQ(std::vector<Event>(events.begin() + static_cast<std::ptrdiff_t>(before), events.end()),
                  (std::vector<Event>{Event::Reused, Event::Freed, Event::Made, Event::Kept}));
    }
}

// A handle remembers the cookie jar it was attached to: one handler's handle never goes to another
// handler, which would send that jar's cookies and fill it with answers that are not its own.
TEST_F(HandleReuse, AHandlerNeverTakesAnotherHandlersHandle) {
    RawResponder responder(&AnswerByPath);
    auto jar = std::make_shared<net::CookieContainer>();
    // The cookie covers the whole host, so a handle tied to this jar would send it with the other
    // two clients' requests too.
    jar->Add(net::Uri::Parse(responder.Url("/")), {.name = "mine", .value = "1", .path = "/"});
    net::CurlHandlerOptions withJar;
    withJar.cookies = jar;
    net::CurlHandlerOptions withoutCookies;
    // Two kinds of neighbour are tried: this handler uses no cookies at all, and the default
    // client has a jar of its own.
    withoutCookies.useCookies = false;
    net::HttpClient own(std::make_shared<net::CurlHandler>(withJar));
    net::HttpClient other(std::make_shared<net::CurlHandler>(withoutCookies));
    net::HttpClient otherJar;

    // Goes first, so its handle lies idle when the others send. If pools were shared, they would
    // pick up exactly this one.
    ASSERT_EQ(own.Send(Fresh(net::HttpMethod::Get(), responder.Url("/first"))).StatusCode(), 200);
    ASSERT_EQ(other.Send(Fresh(net::HttpMethod::Get(), responder.Url("/cookie"))).StatusCode(), 200);
    ASSERT_EQ(otherJar.Send(Fresh(net::HttpMethod::Get(), responder.Url("/cookie"))).StatusCode(), 200);

    const auto requests = responder.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_NE(requests[0].find("\r\nCookie: mine=1\r\n"), std::string::npos) << requests[0];
    EXPECT_EQ(requests[1].find("Cookie"), std::string::npos) << requests[1];
    EXPECT_EQ(requests[2].find("Cookie"), std::string::npos) << requests[2];
    // The answers to /cookie set "theirs". Had one of them landed in this jar, the count would be
    // 2.
    EXPECT_EQ(jar->Count(), 1u);
    EXPECT_EQ(Count(Event::Made), 3u);
    EXPECT_EQ(Count(Event::Reused), 0u);
}

// More sends at once than the pool keeps: the handles beyond its eight are freed when they come back.
TEST_F(HandleReuse, AtMostEightHandlesWaitForTheNextSend) {
    RawResponder responder(&AnswerByPath);
    net::HttpClient client;
    // While answers are held back no send can finish, so none gives its handle back for another of
    // the ten to take.
    responder.Hold();
    std::vector<base::Task<net::HttpResponseMessage>> sends;
    for (int i = 0; i < 10; ++i) sends.push_back(client.GetAsync(responder.Url("/many")));
    ASSERT_TRUE(responder.WaitForRequests(1));
    responder.Release();
    for (auto& send : sends) EXPECT_EQ(send.Result().Content().ReadAsString(), "ok");
    EXPECT_EQ(Count(Event::Made), 10u);
    // Ten come back and eight places are free: eight are kept and the other two are freed on their
    // return.
    EXPECT_EQ(Count(Event::Kept), 8u);
    EXPECT_EQ(Count(Event::Freed), 2u);
}

TEST_F(HandleReuse, SendsUnderWayAtOnceHaveAHandleEach) {
    RawResponder responder(&AnswerByPath);
    net::HttpClient client;
    // Leaves one idle handle for two sends to compete for.
    ASSERT_EQ(client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/first"))).StatusCode(), 200);

    // The first answer waits until both sends have their handles.
    responder.Hold();
    auto one = client.GetAsync(responder.Url("/one"));
    auto two = client.GetAsync(responder.Url("/two"));
    ASSERT_TRUE(responder.WaitForRequests(2));
    responder.Release();
    EXPECT_EQ(one.Result().Content().ReadAsString(), "ok");
    EXPECT_EQ(two.Result().Content().ReadAsString(), "ok");
    // One by /first and one by whichever of the two found the pool empty. Which of them got the
    // idle handle is left open, as either order is right.
    EXPECT_EQ(Count(Event::Made), 2u);
    EXPECT_EQ(Count(Event::Reused), 1u);
}

}  // namespace
