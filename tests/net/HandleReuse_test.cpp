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
#include "net/CurlHandler.h"
#include "net/HttpClient.h"
#include "net/HttpErrors.h"
#include "net/HttpRequestMessage.h"
#include "net/detail/EasyPool.h"
#include "testkit/net/RawResponder.h"

namespace {

using namespace std::chrono_literals;
using Event = net::detail::EasyPool::Event;
using testkit::RawResponder;

// What happened to the handles, and whether any was handed out while out already, or kept twice.
struct Ledger {
    std::mutex mutex;
    std::vector<Event> events;
    std::set<CURL*> out;
    std::set<CURL*> idle;
    std::vector<std::string> faults;

    static Ledger& Instance() {
        static Ledger ledger;
        return ledger;
    }
    static void Note(Event event, CURL* easy) {
        auto& l = Instance();
        std::lock_guard lock(l.mutex);
        l.events.push_back(event);
        switch (event) {
            case Event::Made:
            case Event::Reused:
                if (!l.out.insert(easy).second) l.faults.push_back("a handle went to a second send while out");
                if (event == Event::Reused && l.idle.erase(easy) == 0) l.faults.push_back("a reused handle was not idle");
                break;
            case Event::Kept:
                if (l.out.erase(easy) == 0) l.faults.push_back("a handle came back that was not out");
                if (!l.idle.insert(easy).second) l.faults.push_back("a handle was kept twice");
                break;
            case Event::Freed:
                if (l.out.erase(easy) == 0) l.faults.push_back("a handle was freed that was not out");
                break;
        }
    }
    std::vector<Event> Events() {
        std::lock_guard lock(mutex);
        return events;
    }
    std::vector<std::string> Faults() {
        std::lock_guard lock(mutex);
        return faults;
    }
};

class HandleReuse : public ::testing::Test {
protected:
    void SetUp() override {
        auto& l = Ledger::Instance();
        {
            std::lock_guard lock(l.mutex);
            l.events.clear();
            l.out.clear();
            l.idle.clear();
            l.faults.clear();
        }
        net::detail::EasyPool::ForceReuseForTesting(true);
        net::detail::EasyPool::SetObserverForTesting(&Ledger::Note);
    }
    void TearDown() override {
        net::detail::EasyPool::SetObserverForTesting(nullptr);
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

std::string AnswerByPath(const std::string& request) {
    const auto path = request.substr(request.find(' ') + 1, request.find(' ', request.find(' ') + 1) - request.find(' ') - 1);
    if (path == "/put") return RawResponder::Response("201 Created", "X-First: one\r\nContent-Type: text/plain\r\n", "first");
    if (path == "/moved") return RawResponder::Response("307 Temporary Redirect", "Location: /landed\r\n", "");
    if (path == "/unplaced") return RawResponder::Response("301 Moved Permanently", "", "");
    if (path == "/bare") return RawResponder::Response("204 No Content", "", "");
    return RawResponder::Response("200 OK", "", "ok");
}

TEST_F(HandleReuse, AReusedHandleSendsAndReadsOnlyItsOwnSend) {
    RawResponder responder(&AnswerByPath);
    net::HttpClient client;
    const std::string host = "Host: 127.0.0.1:" + std::to_string(responder.port()) + "\r\n";

    auto put = Fresh(net::HttpMethod::Put(), responder.Url("/put"));
    put->Headers().Add("X-Once", "1");
    put->Headers().Add("Cookie", "own=1");
    put->Headers().Add("Accept", "text/plain");
    put->SetContent(std::make_unique<net::StringContent>("body"));
    const auto first = client.Send(put);
    ASSERT_EQ(first.StatusCode(), 201);
    ASSERT_TRUE(first.Headers().Contains("X-First"));

    const auto get = client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/get")));
    const auto head = client.Send(Fresh(net::HttpMethod::Head(), responder.Url("/head")));
    const auto bare = client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/bare")));
    // A followed redirect is a second send of its own; then an answer that points nowhere.
    const auto moved = client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/moved")));
    const auto unplaced = client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/unplaced")));
    auto post = Fresh(net::HttpMethod::Post(), responder.Url("/post"));
    post->SetContent(std::make_unique<net::ByteArrayContent>("x"));
    const auto posted = client.Send(post);

    const auto requests = responder.Requests();
    ASSERT_EQ(requests.size(), 8u);
    EXPECT_TRUE(requests[0].starts_with("PUT /put HTTP/1.1\r\n")) << requests[0];
    EXPECT_NE(requests[0].find("\r\nCookie: own=1\r\n"), std::string::npos) << requests[0];
    EXPECT_EQ(requests[1], "GET /get HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[2], "HEAD /head HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[3], "GET /bare HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[4], "GET /moved HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[5], "GET /landed HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[6], "GET /unplaced HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(requests[7], "POST /post HTTP/1.1\r\n" + host + "Content-Length: 1\r\n\r\nx");

    EXPECT_EQ(get.StatusCode(), 200);
    EXPECT_EQ(get.ReasonPhrase(), "OK");
    EXPECT_FALSE(get.Headers().Contains("X-First"));
    EXPECT_FALSE(get.Content().Headers().Contains("Content-Type"));
    EXPECT_EQ(get.Content().ReadAsString(), "ok");
    EXPECT_EQ(head.StatusCode(), 200);
    EXPECT_EQ(head.Content().ReadAsString(), "");
    EXPECT_EQ(bare.StatusCode(), 204);
    EXPECT_EQ(bare.ReasonPhrase(), "No Content");
    EXPECT_EQ(bare.Content().ReadAsString(), "");
    EXPECT_EQ(moved.StatusCode(), 200);
    EXPECT_EQ(unplaced.StatusCode(), 301);
    EXPECT_EQ(posted.Content().ReadAsString(), "ok");
    // Not one fresh handle after the first: the sends above did run on a reused one.
    EXPECT_EQ(Count(Event::Made), 1u);
    EXPECT_EQ(Count(Event::Reused), 7u);
}

TEST_F(HandleReuse, ACanceledOrTimedOutSendsHandleIsFreedNotKept) {
    RawResponder responder(&AnswerByPath);
    // One handler, so one pool, under both clients.
    auto handler = std::make_shared<net::CurlHandler>();
    net::HttpClient client(handler);
    net::HttpClient hasty(handler);
    hasty.SetTimeout(100ms);
    ASSERT_EQ(client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/first"))).StatusCode(), 200);

    responder.Hold();
    base::CancellationTokenSource cancel;
    auto canceled = client.GetAsync(responder.Url("/canceled"), cancel.Token());
    ASSERT_TRUE(responder.WaitForRequests(2));
    cancel.Cancel();
    EXPECT_THROW(canceled.Wait(), base::TaskCanceledError);
    EXPECT_THROW(hasty.GetAsync(responder.Url("/late")).Wait(), net::HttpTimeoutError);
    responder.Release();
    EXPECT_EQ(client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/after"))).Content().ReadAsString(), "ok");

    EXPECT_EQ(Ledger::Instance().Events(), (std::vector<Event>{Event::Made, Event::Kept,     // the first send
                                                               Event::Reused, Event::Freed,  // canceled
                                                               Event::Made, Event::Freed,    // timed out
                                                               Event::Made, Event::Kept}));
}

TEST_F(HandleReuse, SendsUnderWayAtOnceHaveAHandleEach) {
    RawResponder responder(&AnswerByPath);
    net::HttpClient client;
    ASSERT_EQ(client.Send(Fresh(net::HttpMethod::Get(), responder.Url("/first"))).StatusCode(), 200);

    // The first answer waits until both sends have their handles.
    responder.Hold();
    auto one = client.GetAsync(responder.Url("/one"));
    auto two = client.GetAsync(responder.Url("/two"));
    ASSERT_TRUE(responder.WaitForRequests(2));
    responder.Release();
    EXPECT_EQ(one.Result().Content().ReadAsString(), "ok");
    EXPECT_EQ(two.Result().Content().ReadAsString(), "ok");
    EXPECT_EQ(Count(Event::Made), 2u);
    EXPECT_EQ(Count(Event::Reused), 1u);
}

}  // namespace
