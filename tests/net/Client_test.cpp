// The client over loopback servers: cookies, concurrency, the handler chain, default headers and
// base address, redirects, proxies and TLS verification.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "base/Task.h"
#include "net/CookieContainer.h"
#include "net/CurlHandler.h"
#include "net/HttpClient.h"
#include "net/HttpErrors.h"
#include "net/HttpRequestMessage.h"
#include "testkit/net/HttpServer.h"
#include "testkit/net/RawResponder.h"
#include "testkit/net/TestCertificates.h"

namespace {

using namespace std::chrono_literals;

// Gives a missing header a visible value, so a test can tell "not sent" from "sent empty" by
// comparing plain text.
std::string Received(const httplib::Request& request, const char* name) {
    return request.has_header(name) ? request.get_header_value(name) : "(none)";
}

// One login answer fills the handler's cookie store. The requests after it show, through the echo
// handler, which of the two cookies goes to which path.
TEST(Cookies, SetCookieAnswersAreSentBackByHostAndPath) {
    testkit::HttpServer server;
    server.server().Get("/login", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Set-Cookie", "session=abc; Path=/; HttpOnly");
        // In cpp-httplib set_header adds a line and does not replace one of the same name, so the
        // answer carries two Set-Cookie lines.
        response.set_header("Set-Cookie", "pref=dark; Path=/settings");
        response.set_content("in", "text/plain");
    });
    auto echo = [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(Received(request, "Cookie"), "text/plain");
    };
    server.server().Get("/data", echo);
    server.server().Get("/settings/theme", echo);
    server.Start();
    auto handler = std::make_shared<net::CurlHandler>();
    net::HttpClient client(handler);

    // With nothing stored yet the Cookie header must be absent altogether, hence "(none)" and not
    // an empty string.
    EXPECT_EQ(client.GetAsync(server.Url("/data")).Result().Content().ReadAsString(), "(none)");
    client.GetAsync(server.Url("/login")).Wait();

    // /data is not under /settings, so pref stays behind and session, set for /, goes alone.
    EXPECT_EQ(client.GetAsync(server.Url("/data")).Result().Content().ReadAsString(), "session=abc");
    // Both cookies match here. The one with the longer path comes first: /settings before /.
    EXPECT_EQ(client.GetAsync(server.Url("/settings/theme")).Result().Content().ReadAsString(),
              "pref=dark; session=abc");

    auto cookies = handler->Cookies()->GetCookies(net::Uri::Parse(server.Url("/settings/theme")));
    // Stops the test here when the count is wrong, since the lines below index both entries.
    ASSERT_EQ(cookies.size(), 2u);
    EXPECT_EQ(cookies[0].name, "pref");
    EXPECT_EQ(cookies[1].name, "session");
    EXPECT_TRUE(cookies[1].httpOnly);
    // The Set-Cookie line named no Domain, so the cookie belongs to the host that answered.
    EXPECT_EQ(cookies[1].domain, "127.0.0.1");

    // A cookie added by hand and the request's own Cookie header go out in one Cookie line.
    handler->Cookies()->Add(net::Uri::Parse(server.Url("/")), {.name = "token", .value = "t1", .path = "/"});
    auto request = std::make_shared<net::HttpRequestMessage>(net::HttpMethod::Get(), server.Url("/data"));
    request->Headers().Add("Cookie", "own=1");
    auto sent = client.SendAsync(request).Result().Content().ReadAsString();
    // The three parts are looked for one by one, which leaves their order within the line open.
    EXPECT_NE(sent.find("session=abc"), std::string::npos) << sent;
    EXPECT_NE(sent.find("token=t1"), std::string::npos) << sent;
    EXPECT_NE(sent.find("own=1"), std::string::npos) << sent;
}

// A container is read and changed from any thread, a new one from many at once: every cookie any
// thread added is there, and what each thread reads is whole.
TEST(Cookies, AContainerIsUsedFromManyThreadsAtOnce) {
    constexpr int kThreads = 8;
    constexpr int kEach = 5;
    const auto uri = net::Uri::Parse("https://example.com/");
    for (int round = 0; round < 10; ++round) {
        // The first use of a fresh container is part of what is tested, so each round builds a new
        // one.
        net::CookieContainer jar;
        std::latch start(kThreads);
        // Separates looking from adding. Without it a slow thread's Clear could remove a cookie
        // another thread had just added, or its Count could rightly be above zero, and the test
        // would fail by chance.
        std::latch looked(kThreads);
        // Counted in an atomic and checked after the joins, so the worker threads share no
        // unguarded state of the test's own.
        std::atomic<int> torn{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                // The first look, all at once: a read, or a clear of the still empty jar.
                start.arrive_and_wait();
                if (t % 2) {
                    jar.Clear();
                } else if (jar.Count() != 0) {
                    ++torn;
                }
                looked.arrive_and_wait();
                for (int i = 0; i < kEach; ++i) {
                    // Thread and index make each name unique, such as c3_0 to c3_4 for thread 3,
                    // so no add replaces another and the final count must be 8 * 5 = 40.
                    jar.Add(uri, {.name = "c" + std::to_string(t) + "_" + std::to_string(i), .value = "v", .path = "/"});
                    const auto header = jar.GetCookieHeader(uri);
                    // Looks just for the cookie this thread added a moment ago, since those of the
                    // other threads may or may not be there yet.
                    if (header.find("c" + std::to_string(t) + "_" + std::to_string(i) + "=v") == std::string::npos) ++torn;
                }
            });
        }
        for (auto& thread : threads) thread.join();
        EXPECT_EQ(torn.load(), 0);
        EXPECT_EQ(jar.Count(), static_cast<std::size_t>(kThreads * kEach));
        jar.Clear();
        EXPECT_EQ(jar.Count(), 0u);
    }
}

// Fills one container from a single address, then asks for the Cookie header of several others,
// each differing from the first in path, scheme or host.
TEST(Cookies, MatchDomainPathSchemeAndExpiry) {
    net::CookieContainer jar;
    auto uri = net::Uri::Parse("https://shop.example.com/cart/items");
    auto past = std::chrono::system_clock::now() - 1h;
    jar.Add(uri, {.name = "host", .value = "1"});  // host only, default path /cart
    // Naming a domain widens the cookie to that domain and the hosts below it; the cookies without
    // one stay with shop.example.com.
    jar.Add(uri, {.name = "wide", .value = "2", .domain = "example.com", .path = "/"});
    jar.Add(uri, {.name = "tls", .value = "3", .path = "/", .secure = true});
    // Expired an hour ago, so it appears in none of the expected headers, though its path would
    // match.
    jar.Add(uri, {.name = "old", .value = "4", .path = "/", .expires = past});

    struct Case {
        const char* address;
        const char* header;
    };
    // /cartoon starts with the text /cart but is not below that path, so host drops out. Plain
    // http loses tls. notexample.com ends in the text example.com but not at a dot, so wide does
    // not match and the header is empty. In the first row host leads because /cart is longer than
    // /, while wide and tls have equal paths and keep the order they were added in.
    std::vector<Case> cases = {
        {"https://shop.example.com/cart/x", "host=1; wide=2; tls=3"},
        {"https://shop.example.com/cartoon", "wide=2; tls=3"},
        {"http://shop.example.com/cart/x", "host=1; wide=2"},
        {"https://api.example.com/cart/x", "wide=2"},
        {"https://example.com/", "wide=2"},
        {"https://notexample.com/", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(jar.GetCookieHeader(net::Uri::Parse(c.address)), c.header) << c.address;

    // The address setting the cookie is not within other.com, so it may not set one for it.
    EXPECT_THROW(jar.Add(uri, {.name = "x", .value = "1", .domain = "other.com"}), std::invalid_argument);
    EXPECT_THROW(jar.Add(uri, {.name = "bad name", .value = "1"}), std::invalid_argument);
    // A semicolon separates cookies in the header line, so within a value it would start a new
    // one.
    EXPECT_THROW(jar.Add(uri, {.name = "x", .value = "a;b"}), std::invalid_argument);
    EXPECT_THROW(jar.Add(uri, {.name = "x", .value = "tab\there"}), std::invalid_argument);
}

// The server holds each answer until four requests are in at once. A client that queued its sends
// would get "alone" after the ten second wait.
TEST(Client, SendsConcurrentlyOverOneTransport) {
    constexpr int kSends = 4;  // within cpp-httplib's listen backlog of 5, or connections wait for a SYN retry
    testkit::HttpServer server;
    // The handlers run on several server threads, so inFlight is read and changed under this lock;
    // the wait releases it to let the next handler in.
    std::mutex mutex;
    std::condition_variable allIn;
    int inFlight = 0;
    server.server().Get("/wait", [&](const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Never counted down, so a handler that wakes late still finds the condition true after
        // others have answered.
        ++inFlight;
        allIn.notify_all();
        // Every answer waits until all the sends have arrived: sends made one after another never get there.
        bool all = allIn.wait_for(lock, 10s, [&] { return inFlight >= kSends; });
        response.set_content(all ? "all" : "alone", "text/plain");
    });
    // Each waiting handler occupies a pool thread, so fewer than kSends threads would keep the
    // last request from ever being counted. The server calls this when it starts listening, so it
    // has to be set before Start, and it owns the pool returned.
    server.server().new_task_queue = [] { return new httplib::ThreadPool(kSends + 2); };
    server.Start();
    net::HttpClient client;

    std::vector<base::Task<net::HttpResponseMessage>> tasks;
    // All sends are started before the first result is asked for; calling Result in this loop
    // would make them run one after another.
    for (int i = 0; i < kSends; ++i) tasks.push_back(client.GetAsync(server.Url("/wait")));
    for (auto& task : tasks) EXPECT_EQ(task.Result().Content().ReadAsString(), "all");
}

// Holds the client by reference, so the caller must keep it alive until the task ends. The address
// is taken by value because the coroutine needs it again after its first suspension.
base::Task<int> SendThenBlock(net::HttpClient& client, std::string url) {
    auto first = co_await client.GetAsync(url).ConfigureAwait(false);
    // Runs on the thread that completed the send; a blocking send here must still get through.
    auto second = client.GetAsync(url).Result();
    // The sum proves both sends got through: 200 + 200 = 400, which is not a status code here.
    co_return first.StatusCode() + second.StatusCode();
}

TEST(Client, ContinuationsDoNotRunOnTheTransportThread) {
    testkit::HttpServer server;
    server.server().Get("/", [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
    server.Start();
    net::HttpClient client;

    auto task = SendThenBlock(client, server.Url("/"));
    // Polls against a deadline, because Result would wait without end if the blocking send inside
    // the coroutine held up its own completion.
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_TRUE(task.IsCompleted()) << "the continuation blocked the transport";
    EXPECT_EQ(task.Result(), 400);
}

TEST(Client, ContinuationsThatBlockOnSendsDoNotStallEachOther) {
    // More blocking continuations at once than the transport has threads to spare.
    testkit::HttpServer server;
    server.server().Get("/", [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
    // A cpp-httplib worker stays with a connection while it is kept alive, so six threads leave
    // room for two connections from each of the three tasks.
    server.server().new_task_queue = [] { return new httplib::ThreadPool(6); };
    server.Start();
    net::HttpClient client;

    std::vector<base::Task<int>> tasks;
    for (int i = 0; i < 3; ++i) tasks.push_back(SendThenBlock(client, server.Url("/")));
    // One deadline covers the three tasks together, so the polling lasts about ten seconds at most
    // and not ten for each.
    auto deadline = std::chrono::steady_clock::now() + 10s;
    for (auto& task : tasks) {
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        ASSERT_TRUE(task.IsCompleted()) << "a blocking continuation stalled the others";
        EXPECT_EQ(task.Result(), 400);
    }
}

TEST(Client, ManyThreadsSendAtOnceThroughOneClient) {
    constexpr int kThreads = 4;  // within cpp-httplib's listen backlog, as above
    constexpr int kSends = 25;
    testkit::HttpServer server;
    server.StartEcho(kThreads);
    net::HttpClient client;

    // The lambda runs on several threads at once and they share the one client, without any
    // locking around it.
    const int right = testkit::EchoFromThreads(server, kThreads, kSends, [&](int, const std::string& url) {
        return client.GetAsync(url).Result().Content().ReadAsString();
    });
    // With 4 threads and 25 sends each the total must be 100, so a single wrong or lost answer
    // shows.
    EXPECT_EQ(right, kThreads * kSends);
}

// Takes the client over, so the coroutine frame holds it across the suspension and destroys it
// from the continuation. The response is read after that, so it must not depend on the client
// still being there.
base::Task<int> SendThenDropTheClient(std::unique_ptr<net::HttpClient> client, std::string url) {
    auto response = co_await client->GetAsync(url).ConfigureAwait(false);
    // The last hold on the transport goes here, on one of its own threads.
    client.reset();
    co_return response.StatusCode();
}

TEST(Client, AClientMayBeDroppedInItsOwnContinuation) {
    testkit::HttpServer server;
    server.server().Get("/", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
    server.Start();

    for (int i = 0; i < 3; ++i) {
        // The client is built without a shared handler and moved straight in, so nothing in the
        // test keeps its transport alive once the coroutine resets it.
        auto task = SendThenDropTheClient(std::make_unique<net::HttpClient>(), server.Url("/"));
        EXPECT_EQ(task.Result(), 204);
    }
}

// Sees and changes every request and response passing through it.
class Stamping final : public net::DelegatingHandler {
public:
    using DelegatingHandler::DelegatingHandler;
    // Counts passes through this handler, not requests on the wire: a retry made further in does
    // not raise it.
    std::atomic<int> sends{0};

    // What stands before the co_await acts on the request on its way out, what stands after it on
    // the answer on its way back.
    base::Task<net::HttpResponseMessage> SendAsync(std::shared_ptr<net::HttpRequestMessage> request,
                                                   base::CancellationToken cancellation) override {
        ++sends;
        request->Headers().Add("X-Stamp", "outer");
        // The call names the base class to hand the request to the inner handler; an unqualified
        // call would be virtual and come back to this method.
        auto response = co_await DelegatingHandler::SendAsync(request, cancellation).ConfigureAwait(false);
        response.Headers().Add("X-Seen", std::to_string(response.StatusCode()));
        co_return response;
    }
};

// Sends once more when the first answer is 503.
class RetryOnce final : public net::DelegatingHandler {
public:
    using DelegatingHandler::DelegatingHandler;

    // Passes the same request object and cancellation token on for both tries. There is no loop,
    // so a second 503 is returned to the caller as it is.
    base::Task<net::HttpResponseMessage> SendAsync(std::shared_ptr<net::HttpRequestMessage> request,
                                                   base::CancellationToken cancellation) override {
        auto response = co_await DelegatingHandler::SendAsync(request, cancellation).ConfigureAwait(false);
        if (response.StatusCode() == 503) {
            // Replaces the first answer, so the handlers further out never see the 503. The
            // request's content has to be sendable a second time.
            response = co_await DelegatingHandler::SendAsync(request, cancellation).ConfigureAwait(false);
        }
        co_return response;
    }
};

TEST(Client, HandlerChainSeesAndChangesRequestsAndResponses) {
    testkit::HttpServer server;
    std::atomic<int> calls{0};
    server.server().Post("/flaky", [&](const httplib::Request& request, httplib::Response& response) {
        // The first call gets 503 and later ones 201. The increment and the comparison are one
        // atomic step, as handlers run on server threads.
        response.status = ++calls == 1 ? 503 : 201;
        response.set_content(request.body + "|" + Received(request, "X-Stamp"), "text/plain");
    });
    server.Start();
    // The chain is built from the inside out. A request passes Stamping, then RetryOnce, then
    // CurlHandler, and the answer returns the other way. Swapping the two outer handlers would
    // stamp the request once per try.
    auto retry = std::make_shared<RetryOnce>(std::make_shared<net::CurlHandler>());
    auto stamping = std::make_shared<Stamping>(retry);
    net::HttpClient client(stamping);

    auto request = std::make_shared<net::HttpRequestMessage>(net::HttpMethod::Post(), server.Url("/flaky"));
    request->SetContent(std::make_unique<net::StringContent>("payload"));
    auto response = client.SendAsync(request).Result();

    EXPECT_EQ(response.StatusCode(), 201);
    EXPECT_EQ(response.Content().ReadAsString(), "payload|outer");  // the body went out again on the retry
    // Stamping sits outside the retry, so it noted the final 201 and not the 503 before it.
    EXPECT_EQ(response.Headers().GetJoined("X-Seen"), "201");
    EXPECT_EQ(calls.load(), 2);
    // One pass through the outer handler against two calls at the server: the repeat happened
    // between them.
    EXPECT_EQ(stamping->sends.load(), 1);
    // Compares pointers: the response refers to the very object that was sent, not to an equal
    // copy.
    EXPECT_EQ(response.RequestMessage(), request);
}

TEST(Client, BaseAddressAndDefaultHeaders) {
    testkit::HttpServer server;
    server.server().Get("/api/v2/items", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.target + "|" + Received(request, "User-Agent") + "|" + Received(request, "Accept"),
                             "text/plain");
    });
    server.Start();
    net::HttpClient client;
    // The slash at the end matters. Relative addresses replace what follows the last slash, so
    // items?page=2 gives /api/v2/items?page=2; with a base of /api/v2 it would give
    // /api/items?page=2.
    client.SetBaseAddress(net::Uri::Parse(server.Url("/api/v2/")));
    client.DefaultRequestHeaders().Add("User-Agent", "Puzzle/1.0");
    client.DefaultRequestHeaders().Add("Accept", "application/json");

    auto request = std::make_shared<net::HttpRequestMessage>(net::HttpMethod::Get(), "items?page=2");
    request->Headers().Add("Accept", "text/plain");  // the request's own header wins
    EXPECT_EQ(client.SendAsync(request).Result().Content().ReadAsString(), "/api/v2/items?page=2|Puzzle/1.0|text/plain");
    // Sending writes the resolved address back into the caller's request, which was made with a
    // relative one.
    EXPECT_EQ(request->RequestUri()->ToString(), server.Url("/api/v2/items?page=2"));

    // The client has sent a request by now, and from then on its timeout and base address can no
    // longer be changed.
    EXPECT_THROW(client.SetTimeout(1s), std::logic_error);
    EXPECT_THROW(client.SetBaseAddress(std::nullopt), std::logic_error);

    net::HttpClient noBase;
    // Stands outside the try on purpose of the check: the error has to arrive through the task
    // when it is waited for, not be thrown by the call itself.
    auto relative = noBase.GetAsync("/items");
    try {
        relative.Wait();
        FAIL();
    } catch (const net::HttpRequestError& e) {
        EXPECT_EQ(e.kind(), net::HttpRequestErrorKind::InvalidUri);
    }
}

TEST(Client, FollowsRedirectsToTheLastAnswer) {
    testkit::HttpServer server;
    server.server().Get("/old", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/new", 302);
    });
    server.server().Get("/new", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Final", "yes");
        response.set_content("moved here", "text/plain");
    });
    server.Start();

    // The temporary client is gone at the end of this statement, so the response must stay usable
    // without it.
    auto followed = net::HttpClient().GetAsync(server.Url("/old")).Result();
    EXPECT_EQ(followed.StatusCode(), 200);
    EXPECT_EQ(followed.Content().ReadAsString(), "moved here");
    EXPECT_EQ(followed.Headers().GetJoined("X-Final"), "yes");
    // The headers are those of the last answer alone; the Location of the 302 must not be mixed
    // in.
    EXPECT_FALSE(followed.Headers().Contains("Location"));

    net::HttpClient manual(std::make_shared<net::CurlHandler>(net::CurlHandlerOptions{.allowAutoRedirect = false}));
    auto notFollowed = manual.GetAsync(server.Url("/old")).Result();
    EXPECT_EQ(notFollowed.StatusCode(), 302);
    // Unfollowed, the header is handed over as the server wrote it, still relative.
    EXPECT_EQ(notFollowed.Headers().GetJoined("Location"), "/new");
}

TEST(Client, GoesThroughTheProxyItIsGiven) {
    // The proxy answers by itself and forwards nothing. Names under .invalid never resolve, so the
    // answer "via" can have come from here alone.
    testkit::RawResponder proxy([](const std::string&) { return testkit::RawResponder::Response("200 OK", "", "via"); });
    auto handler = std::make_shared<net::CurlHandler>();
    handler->SetProxy(net::ProxySettings{.address = proxy.Url(""), .username = "u", .password = "p"});
    net::HttpClient client(handler);

    auto response = client.GetAsync("http://service.invalid/path?q=1").Result();

    EXPECT_EQ(response.Content().ReadAsString(), "via");
    auto requests = proxy.Requests();
    // A single request means the credentials went out at once, without waiting for the proxy to
    // ask for them with a 407.
    ASSERT_EQ(requests.size(), 1u);
    // A proxy is sent the whole address in the request line, where a server reached directly would
    // get just the path and query.
    EXPECT_TRUE(requests[0].starts_with("GET http://service.invalid/path?q=1 HTTP/1.1\r\n")) << requests[0];
    // Basic credentials are the base64 form of name, colon and password, here the u and p set
    // above. The line breaks on both sides pin down the whole header line.
    EXPECT_NE(requests[0].find("\r\nProxy-Authorization: Basic dTpw\r\n"), std::string::npos) << requests[0];
}

net::HttpClient TrustingClient(const testkit::TestCertificateFiles& certificates) {
    return net::HttpClient(std::make_shared<net::CurlHandler>(
        net::CurlHandlerOptions{.trustedCertificateAuthorities = certificates.CaFile()}));
}

TEST(Tls, TrustsTheSystemOrTheAuthoritiesItIsGiven) {
    testkit::TestCertificateFiles certificates;
    auto server = testkit::HttpServer::Tls(certificates);
    server->server().Get("/", [](const httplib::Request&, httplib::Response& response) { response.set_content("secret", "text/plain"); });
    server->Start();

    // No system trust store holds the tests' authority.
    auto task = net::HttpClient().GetAsync(server->Url("/"));
    try {
        task.Wait();
        // Unlike FAIL, this records the failure without leaving the test, so the checks below
        // still run.
        ADD_FAILURE() << "an unverified server was accepted";
    } catch (const net::HttpRequestError& e) {
        EXPECT_EQ(e.kind(), net::HttpRequestErrorKind::TlsFailure) << e.what();
    }
    // The same server is accepted once its authority is given, which shows that the refusal above
    // was about trust and not about a broken server.
    EXPECT_EQ(TrustingClient(certificates).GetAsync(server->Url("/")).Result().Content().ReadAsString(), "secret");

    // A trusted certificate is still refused for an address it was not made for.
    auto elsewhere = testkit::HttpServer::Tls(certificates);
    elsewhere->server().Get("/", [](const httplib::Request&, httplib::Response& response) { response.set_content("secret", "text/plain"); });
    // The same certificate files serve a second loopback address. The authority is trusted this
    // time, so what is left to refuse is the mismatch between certificate and address.
    elsewhere->Start("127.0.0.2");
    try {
        TrustingClient(certificates).GetAsync(elsewhere->Url("/")).Wait();
        ADD_FAILURE() << "a certificate for 127.0.0.1 was accepted for 127.0.0.2";
    } catch (const net::HttpRequestError& e) {
        EXPECT_EQ(e.kind(), net::HttpRequestErrorKind::TlsFailure) << e.what();
    }
}

TEST(Redirects, KeepTheMethodAndTheBodyExceptAfterSeeOther) {
    testkit::HttpServer server;
    for (int code : {301, 302, 303, 307, 308}) {
        const std::string path = "/old/" + std::to_string(code);
        // The code is captured by value because the handler is called long after the loop variable
        // is gone.
        const auto move = [code](const httplib::Request&, httplib::Response& response) { response.set_redirect("/new", code); };
        // The Get route also serves the HEAD request at the end, since cpp-httplib answers HEAD
        // from its GET handlers.
        server.server().Post(path, move).Put(path, move).Get(path, move);
    }
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
        response.set_header("X-Method", request.method);  // a HEAD's answer has no body to say it
        response.set_content(request.method + "|" + request.body + "|" + Received(request, "Content-Type"), "text/plain");
    };
    server.server().Post("/new", echo).Put("/new", echo).Get("/new", echo);
    server.Start();
    net::HttpClient client;

    struct Case {
        const char* method;
        int code;
        const char* arrived;
    };
    // Each expected text is method, body and Content-Type. A POST stays a POST even for 301 and
    // 302, where many clients switch to GET. After 303 the method becomes GET and both the body
    // and its Content-Type are gone, which leaves "GET||(none)".
    const std::vector<Case> cases = {
        {"POST", 301, "POST|{\"level\":3}|application/json; charset=utf-8"},
        {"POST", 302, "POST|{\"level\":3}|application/json; charset=utf-8"},
        {"POST", 307, "POST|{\"level\":3}|application/json; charset=utf-8"},
        {"POST", 308, "POST|{\"level\":3}|application/json; charset=utf-8"},
        {"PUT", 302, "PUT|{\"level\":3}|application/json; charset=utf-8"},
        {"POST", 303, "GET||(none)"},  // "the answer is over there": fetched, the record was taken
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.code));
        auto request = std::make_shared<net::HttpRequestMessage>(net::HttpMethod(c.method), server.Url("/old/" + std::to_string(c.code)));
        // The charset in the expected texts is not given here; the content adds it to the media
        // type.
        request->SetContent(std::make_unique<net::StringContent>("{\"level\":3}", "application/json"));
        const auto response = client.SendAsync(request).Result();
        EXPECT_EQ(response.StatusCode(), 200);
        EXPECT_EQ(response.Content().ReadAsString(), c.arrived);
    }
    // A HEAD stays a HEAD after a 303: there is no body to fetch instead.
    const auto head = client.SendAsync(std::make_shared<net::HttpRequestMessage>(net::HttpMethod::Head(), server.Url("/old/303"))).Result();
    EXPECT_EQ(head.StatusCode(), 200);
    EXPECT_EQ(head.Headers().GetJoined("X-Method"), "HEAD");
}

// An origin is scheme, host and port together. Each of the three routes redirects to a /landing
// that reports what arrived: one within the origin, one to another port, one to another host name.
TEST(Redirects, TheRequestsOwnHeadersStayWithItsOrigin) {
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
        std::string seen = request.body;
        // The order of this list fixes the order of the fields in the expected texts below.
        for (const char* name : {"X-GAME-ID", "Authorization", "Cookie", "User-Agent", "Content-Type"}) seen += "|" + Received(request, name);
        response.set_content(seen, "text/plain");
    };
    // Declared and started before home, whose handler asks it for its address, and destroyed after
    // it.
    testkit::HttpServer elsewhere;  // another port: another origin
    elsewhere.server().Post("/landing", echo);
    elsewhere.Start();
    testkit::HttpServer home;
    home.server().Post("/away", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(elsewhere.Url("/landing"), 307);
    });
    home.server().Post("/near", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/landing", 308); });
    // The same port under another name is another origin too.
    home.server().Post("/renamed", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("http://localhost:" + std::to_string(home.port()) + "/landing", 307);
    });
    home.server().Post("/landing", echo);
    home.Start();
    net::HttpClient client;
    const auto send = [&](const char* path) {
        auto request = std::make_shared<net::HttpRequestMessage>(net::HttpMethod::Post(), home.Url(path));
        // The space at the end is not part of a header value in HTTP, so "game" is what the server
        // reports.
        request->Headers().Add("X-GAME-ID", "game ");
        request->Headers().Add("Authorization", "Bearer token");
        request->Headers().Add("Cookie", "own=1");
        request->Headers().Add("User-Agent", "Puzzle/1.0");
        request->SetContent(std::make_unique<net::StringContent>("record", "application/json"));
        return client.SendAsync(request).Result().Content().ReadAsString();
    };

    EXPECT_EQ(send("/near"), "record|game|Bearer token|own=1|Puzzle/1.0|application/json; charset=utf-8");
    // All four headers set on the request are held back, even the harmless User-Agent. The body
    // and its Content-Type still go, as 307 repeats the request's content.
    EXPECT_EQ(send("/away"), "record|(none)|(none)|(none)|(none)|application/json; charset=utf-8");
    EXPECT_EQ(send("/renamed"), "record|(none)|(none)|(none)|(none)|application/json; charset=utf-8");
}

TEST(Redirects, NeverFromHttpsToHttp) {
    testkit::TestCertificateFiles certificates;
    testkit::HttpServer plain;
    std::atomic<int> plainRequests{0};
    plain.server().Get("/landing", [&](const httplib::Request&, httplib::Response& response) {
        ++plainRequests;
        response.set_content("in the clear", "text/plain");
    });
    plain.Start();
    auto secure = testkit::HttpServer::Tls(certificates);
    secure->server().Get("/down", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(plain.Url("/landing"), 302);
    });
    secure->server().Get("/along", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/landing", 302); });
    secure->server().Get("/landing", [](const httplib::Request&, httplib::Response& response) { response.set_content("safe", "text/plain"); });
    secure->Start();
    auto client = TrustingClient(certificates);

    // A redirect from https to https is followed, so the failure below comes from the change of
    // scheme and not from redirects over TLS as such.
    EXPECT_EQ(client.GetAsync(secure->Url("/along")).Result().Content().ReadAsString(), "safe");
    try {
        client.GetAsync(secure->Url("/down?token=secret")).Wait();
        ADD_FAILURE() << "followed a redirect from https to http";
    } catch (const net::HttpRequestError& e) {
        EXPECT_EQ(e.kind(), net::HttpRequestErrorKind::InvalidResponse) << e.what();
        // The query of the refused address must not show up in the error text, which may be
        // printed or logged.
        EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
    }
    // Zero shows that the redirect was refused before anything was sent in the clear, not after
    // the answer came back.
    EXPECT_EQ(plainRequests.load(), 0);
}

// The route redirects to itself, so the client's own limit is what ends the chain.
TEST(Redirects, StopAfterTheMostAllowed) {
    testkit::HttpServer server;
    std::atomic<int> requests{0};
    server.server().Get("/loop", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.set_redirect("/loop", 302);
    });
    server.Start();
    net::HttpClient client(std::make_shared<net::CurlHandler>(net::CurlHandlerOptions{.maxAutomaticRedirections = 3}));

    try {
        client.GetAsync(server.Url("/loop")).Wait();
        ADD_FAILURE() << "no end to the redirects";
    } catch (const net::HttpRequestError& e) {
        EXPECT_EQ(e.kind(), net::HttpRequestErrorKind::InvalidResponse) << e.what();
    }
    // With a limit of 3 the first request and three followed redirects reach the server, 1 + 3 =
    // 4. The fourth 302 then raises the error in place of a fifth request.
    EXPECT_EQ(requests.load(), 4) << "the request and three redirects";
}

}  // namespace
