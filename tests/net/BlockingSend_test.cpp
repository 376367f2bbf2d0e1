// A blocking send drives its own transfer: what follows its answer runs on the blocked caller,
// everyone else's sends keep the threads they complete on now, and it ends as any send ends
// (answer, time-out, cancellation, a transport shut down under it).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/Cancellation.h"
#include "net/CurlHandler.h"
#include "net/DrivenWait.h"
#include "net/HttpClient.h"
#include "net/HttpErrors.h"
#include "net/HttpRequestMessage.h"
#include "net/detail/CurlLoop.h"
#include "testkit/net/HttpServer.h"
#include "testkit/net/RawResponder.h"

namespace {

using namespace std::chrono_literals;
using testkit::RawResponder;

std::shared_ptr<net::HttpRequestMessage> Get(const std::string& url) {
    return std::make_shared<net::HttpRequestMessage>(net::HttpMethod::Get(), url);
}

// Notes the thread each answer comes back on past the transport, by path.
class WhereAnswered final : public net::DelegatingHandler {
public:
    using DelegatingHandler::DelegatingHandler;

    base::Task<net::HttpResponseMessage> SendAsync(std::shared_ptr<net::HttpRequestMessage> request,
                                                   base::CancellationToken cancellation) override {
        auto response = co_await DelegatingHandler::SendAsync(request, cancellation).ConfigureAwait(false);
        std::lock_guard lock(mutex_);
        threads_[request->RequestUri()->Path()] = std::this_thread::get_id();
        co_return response;
    }

    std::thread::id Thread(const std::string& path) {
        std::lock_guard lock(mutex_);
        return threads_[path];
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::thread::id> threads_;
};

template <class Predicate>
bool WithinSeconds(int seconds, Predicate done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Runs `work` on a thread of its own; a caller that never comes back ends the run, since its
// thread could not be joined.
void OnOwnThread(std::function<void()> work) {
    auto finished = std::async(std::launch::async, std::move(work));
    if (finished.wait_for(20s) != std::future_status::ready) {
        ADD_FAILURE() << "the blocked caller never came back";
        std::fflush(nullptr);
        std::abort();
    }
    finished.get();
}

TEST(BlockingSend, TheAnswerComesBackOnTheCallerWhileOthersKeepTheirThreads) {
    RawResponder blocking(RawResponder::Response("200 OK", "", "mine"));
    RawResponder other(RawResponder::Response("200 OK", "", "theirs"));
    auto handler = std::make_shared<WhereAnswered>(std::make_shared<net::CurlHandler>());
    net::HttpClient client(handler);
    blocking.Hold();
    other.Hold();

    std::thread::id caller;
    base::Task<net::HttpResponseMessage> before;  // started on the caller's thread before it blocks
    base::Task<net::HttpResponseMessage> after;   // started there once its blocking send is over
    std::atomic<bool> returned{false};
    std::thread thread([&] {
        caller = std::this_thread::get_id();
        before = client.SendAsync(Get(other.Url("/before")));
        const auto response = client.Send(Get(blocking.Url("/blocking")));
        returned = true;
        EXPECT_EQ(response.Content().ReadAsString(), "mine");
        // Held until the send is under way: an answer already in when the handler awaits it would
        // go on inline, on this thread, whoever read it.
        blocking.Hold();
        after = client.SendAsync(Get(blocking.Url("/after")));
        blocking.Release();
        // Alive until the later send is answered: a thread's id may be handed to a thread made
        // after it ends, so one that had ended could not be told from the worker that answers.
        EXPECT_TRUE(WithinSeconds(10, [&] { return after.IsCompleted(); }));
    });
    ASSERT_TRUE(WithinSeconds(10, [&] { return blocking.Requests().size() == 1 && other.Requests().size() == 1; }));
    // The other send ends while the caller is blocked driving its own: it is not held up by it.
    other.Release();
    ASSERT_TRUE(WithinSeconds(10, [&] { return before.IsCompleted(); }));
    EXPECT_FALSE(returned.load());
    blocking.Release();
    thread.join();
    ASSERT_TRUE(WithinSeconds(10, [&] { return after.IsCompleted(); })) << "a send after the blocking one was never driven";

    EXPECT_EQ(before.Result().Content().ReadAsString(), "theirs");
    EXPECT_EQ(after.Result().Content().ReadAsString(), "mine");
    EXPECT_EQ(handler->Thread("/blocking"), caller) << "the blocked caller reads its own answer";
    EXPECT_NE(handler->Thread("/before"), caller);
    EXPECT_NE(handler->Thread("/after"), caller);
}

TEST(BlockingSend, EndsAsASendEnds) {
    struct Case {
        const char* name;
        bool cancel;  // from another thread once the request has arrived; else the time-out passes
    };
    for (const Case& c : {Case{"time-out", false}, Case{"canceled", true}}) {
        SCOPED_TRACE(c.name);
        RawResponder responder(RawResponder::Response("200 OK", "", "late"));
        responder.Hold();
        net::HttpClient client;
        // Both come after libcurl's own early timer has passed, when nothing but a wake-up ends
        // the caller's wait soon.
        client.SetTimeout(c.cancel ? 30s : 400ms);
        base::CancellationTokenSource cancel;
        std::exception_ptr error;
        std::thread canceler;
        std::atomic<std::chrono::steady_clock::time_point> cancelAt{};
        const auto start = std::chrono::steady_clock::now();
        if (c.cancel) {
            canceler = std::thread([&] {
                if (!WithinSeconds(10, [&] { return responder.Requests().size() == 1; })) return;
                std::this_thread::sleep_for(400ms);
                cancelAt = std::chrono::steady_clock::now();
                cancel.Cancel();
            });
        }
        std::chrono::steady_clock::duration late{};
        OnOwnThread([&] {
            try {
                client.Send(Get(responder.Url("/slow?key=secret")), cancel.Token());
            } catch (...) {
                const auto back = std::chrono::steady_clock::now();
                late = back - (c.cancel ? cancelAt.load() : start + 400ms);
                error = std::current_exception();
            }
        });
        // The caller hears of it at once, not at the next look of a caller left unwoken (its poll
        // began when the request went out, up to a second before).
        EXPECT_LT(late, 300ms);
        if (canceler.joinable()) canceler.join();
        responder.Release();
        ASSERT_TRUE(error);
        try {
            std::rethrow_exception(error);
        } catch (const net::HttpTimeoutError& e) {
            EXPECT_FALSE(c.cancel) << e.what();
            EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos);
        } catch (const base::OperationCanceledError&) {
            EXPECT_TRUE(c.cancel);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(BlockingSend, ManyThreadsBlockAtOnceBesideAsynchronousSends) {
    constexpr int kThreads = 4;  // within cpp-httplib's listen backlog
    constexpr int kSends = 25;
    testkit::HttpServer server;
    server.StartEcho(kThreads);
    net::HttpClient client;

    const int right = testkit::EchoFromThreads(server, kThreads, kSends, [&](int thread, const std::string& url) {
        // Every other thread sends without blocking, the others block on their sends.
        const auto response = thread % 2 ? client.GetAsync(url).Result() : client.Send(Get(url));
        return response.Content().ReadAsString();
    });
    EXPECT_EQ(right, kThreads * kSends);
}

// After its answer, sends once more through the same chain and blocks on it, in one of two ways.
class SendsAgainAndBlocks final : public net::DelegatingHandler {
public:
    SendsAgainAndBlocks(std::shared_ptr<net::HttpMessageHandler> inner, bool driven)
        : DelegatingHandler(std::move(inner)), driven_(driven) {}

    base::Task<net::HttpResponseMessage> SendAsync(std::shared_ptr<net::HttpRequestMessage> request,
                                                   base::CancellationToken cancellation) override {
        auto response = co_await DelegatingHandler::SendAsync(request, cancellation).ConfigureAwait(false);
        if (request->RequestUri()->Path() != "/first") co_return response;
        std::string url = request->RequestUri()->ToString();
        auto again = Get(url.replace(url.find("/first"), 6, "/second"));
        if (driven_) {
            net::DrivenWait wait;
            auto task = DelegatingHandler::SendAsync(again, cancellation);
            co_return wait.Result(task);
        }
        co_return DelegatingHandler::SendAsync(again, cancellation).Result();
    }

private:
    bool driven_;
};

TEST(BlockingSend, WhatFollowsTheAnswerMayBlockOnAnotherSend) {
    // It runs on the blocked caller's thread: the second send must still be driven by someone.
    for (bool driven : {false, true}) {
        SCOPED_TRACE(driven ? "a driven wait inside" : "a plain wait inside");
        RawResponder responder([](const std::string& request) {
            return RawResponder::Response("200 OK", "", request.starts_with("GET /second") ? "second" : "first");
        });
        net::HttpClient client(std::make_shared<SendsAgainAndBlocks>(std::make_shared<net::CurlHandler>(), driven));
        const auto start = std::chrono::steady_clock::now();
        OnOwnThread([&] { EXPECT_EQ(client.Send(Get(responder.Url("/first"))).Content().ReadAsString(), "second"); });
        // At once: not once the transport has found the caller stalled and taken the send over.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 400ms);
    }
}

// Blocks plainly on a send of its own before it hands its task back.
class BlocksBeforeReturning final : public net::DelegatingHandler {
public:
    BlocksBeforeReturning(std::shared_ptr<net::HttpMessageHandler> inner, std::string first)
        : DelegatingHandler(std::move(inner)), firstUrl(std::move(first)) {}
    const std::string firstUrl;

    base::Task<net::HttpResponseMessage> SendAsync(std::shared_ptr<net::HttpRequestMessage> request,
                                                   base::CancellationToken cancellation) override {
        std::string url = request->RequestUri()->ToString();
        const auto first = DelegatingHandler::SendAsync(Get(firstUrl), cancellation).Result();
        if (first.Content().ReadAsString() != "first") return base::Task<net::HttpResponseMessage>::FromResult(first);
        return DelegatingHandler::SendAsync(request, cancellation);
    }
};

TEST(BlockingSend, AHandlerMayBlockOnASendOfItsOwnBeforeItReturns) {
    // That send starts under the caller's wait, which cannot look at it or end it: the transport
    // takes it over, whether it is still under way or has failed at once.
    RawResponder responder([](const std::string& request) {
        return RawResponder::Response("200 OK", "", request.starts_with("GET /second") ? "second" : "first");
    });
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "answered" : "refused");
        const std::string first = answered ? responder.Url("/first") : testkit::RefusingBase() + "/first";
        net::HttpClient client(std::make_shared<BlocksBeforeReturning>(std::make_shared<net::CurlHandler>(), first));
        const auto start = std::chrono::steady_clock::now();
        OnOwnThread([&] {
            try {
                EXPECT_EQ(client.Send(Get(responder.Url("/second"))).Content().ReadAsString(), "second");
                EXPECT_TRUE(answered);
            } catch (const net::HttpRequestError& e) {
                EXPECT_FALSE(answered) << e.what();
                EXPECT_EQ(e.kind(), net::HttpRequestErrorKind::ConnectionFailure) << e.what();
            }
        });
        // Half a second of stall and the loop's next look (at most a second later), with room.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms) << "the stalled caller's send was taken over late";
    }
}

TEST(BlockingSend, AnOuterWaitsSendsGoOnWhileAnInnerWaitBlocks) {
    RawResponder outerResponder(RawResponder::Response("200 OK", "", "outer"));
    RawResponder innerResponder(RawResponder::Response("200 OK", "", "inner"));
    innerResponder.Hold();  // until the outer wait's send has ended
    net::HttpClient client;
    std::chrono::steady_clock::duration took{};
    OnOwnThread([&] {
        net::DrivenWait outer;
        auto first = client.SendAsync(Get(outerResponder.Url("/outer")));
        std::thread releaser([&] {
            WithinSeconds(10, [&] { return first.IsCompleted(); });
            innerResponder.Release();
        });
        const auto start = std::chrono::steady_clock::now();
        {
            net::DrivenWait inner;
            auto task = client.SendAsync(Get(innerResponder.Url("/inner")));
            EXPECT_EQ(inner.Result(task).Content().ReadAsString(), "inner");
        }
        took = std::chrono::steady_clock::now() - start;
        releaser.join();
        EXPECT_EQ(outer.Result(first).Content().ReadAsString(), "outer");
    });
    EXPECT_LT(took, 400ms) << "the outer wait's send waited for the loop to find it stalled";
}

TEST(BlockingSend, WhatFollowsAnAnswerMayBlockOnAnotherSendOfTheSameWait) {
    RawResponder soonResponder(RawResponder::Response("200 OK", "", "soon"));
    RawResponder laterResponder(RawResponder::Response("200 OK", "", "later"));
    laterResponder.Hold();  // until the first answer is in
    net::HttpClient client;
    std::chrono::steady_clock::duration took{};
    OnOwnThread([&] {
        net::DrivenWait wait;
        auto later = client.SendAsync(Get(laterResponder.Url("/later")));
        auto soon = client.SendAsync(Get(soonResponder.Url("/soon")));
        std::thread releaser([&] {
            WithinSeconds(10, [&] { return soon.IsCompleted(); });
            laterResponder.Release();
        });
        // Goes on, on the blocked caller, after the first answer, and waits there plainly on the other.
        auto both = [](base::Task<net::HttpResponseMessage> first,
                       base::Task<net::HttpResponseMessage> second) -> base::Task<std::string> {
            auto answer = co_await first.ConfigureAwait(false);
            co_return answer.Content().ReadAsString() + "+" + second.Result().Content().ReadAsString();
        }(soon, later);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(wait.Result(both), "soon+later");
        took = std::chrono::steady_clock::now() - start;
        releaser.join();
    });
    EXPECT_LT(took, 400ms) << "the wait's other send waited for the loop to find it stalled";
}

// Goes on after its answer on a worker (a plain co_await off the main thread), so the send ends
// there, not on the blocked caller.
class GoesOnElsewhere final : public net::DelegatingHandler {
public:
    using DelegatingHandler::DelegatingHandler;

    base::Task<net::HttpResponseMessage> SendAsync(std::shared_ptr<net::HttpRequestMessage> request,
                                                   base::CancellationToken cancellation) override {
        co_return co_await DelegatingHandler::SendAsync(request, cancellation);
    }
};

TEST(BlockingSend, ASendThatEndsOnAnotherThreadWakesTheCaller) {
    RawResponder responder(RawResponder::Response("200 OK", "", "ok"));
    net::HttpClient client(std::make_shared<GoesOnElsewhere>(std::make_shared<net::CurlHandler>()));
    const auto start = std::chrono::steady_clock::now();
    OnOwnThread([&] { EXPECT_EQ(client.Send(Get(responder.Url("/"))).Content().ReadAsString(), "ok"); });
    EXPECT_LT(std::chrono::steady_clock::now() - start, 400ms) << "the caller was not woken";
}

// One transfer on a loop of the test's own, made by hand: a GET of `url` whose end is told.
struct HandMadeSend {
    std::shared_ptr<net::detail::Transfer> transfer = std::make_shared<net::detail::Transfer>();
    base::TaskCompletionSource<bool> ended;  // canceled or not
    std::thread::id endedOn;

    explicit HandMadeSend(const std::string& url) {
        static const auto ignore = [](char*, size_t size, size_t count, void*) { return size * count; };
        curl_easy_setopt(transfer->easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(transfer->easy, CURLOPT_HEADERFUNCTION, +ignore);
        curl_easy_setopt(transfer->easy, CURLOPT_WRITEFUNCTION, +ignore);
        transfer->done = [this](net::detail::Transfer& t, CURLcode) {
            endedOn = std::this_thread::get_id();
            ended.TrySetResult(t.canceled);
        };
    }
};

TEST(BlockingSend, ATransportShutDownUnderTheCallerEndsItsSendOnTheCaller) {
    RawResponder responder(RawResponder::Response("200 OK", "", "never"));
    responder.Hold();
    auto loop = std::make_shared<net::detail::CurlLoop>();
    HandMadeSend send(responder.Url("/held"));
    std::thread::id caller;
    bool canceled = false;
    std::atomic<std::chrono::steady_clock::time_point> shutAt{};
    std::chrono::steady_clock::time_point back{};
    std::thread shutter([&] {
        if (!WithinSeconds(10, [&] { return responder.Requests().size() == 1; })) ADD_FAILURE() << "nothing arrived";
        std::this_thread::sleep_for(400ms);  // past libcurl's own early timer
        shutAt = std::chrono::steady_clock::now();
        loop.reset();  // the last hold on the transport: its threads end while the caller drives
    });
    OnOwnThread([&] {
        caller = std::this_thread::get_id();
        net::DrivenWait wait;
        {
            auto starter = loop;
            starter->Start(send.transfer);
        }
        auto task = send.ended.Task();
        send.transfer.reset();
        canceled = wait.Result(task);
        back = std::chrono::steady_clock::now();
    });
    shutter.join();
    responder.Release();
    EXPECT_TRUE(canceled);
    EXPECT_EQ(send.endedOn, caller);
    EXPECT_LT(back - shutAt.load(), 300ms) << "the caller was not woken";
}

TEST(BlockingSend, ABodyPastTheLimitIsRefused) {
    RawResponder responder([](const std::string& request) {
        // With a length past the limit, and without one, the body past it arriving.
        if (request.starts_with("GET /sized")) return RawResponder::Response("200 OK", "", std::string(1001, 'x'));
        return std::string("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n") + std::string(5000, 'x');
    });
    net::HttpClient client(std::make_shared<net::CurlHandler>(net::CurlHandlerOptions{.maxResponseContentBufferSize = 1000}));
    for (const char* path : {"/sized", "/unsized"}) {
        SCOPED_TRACE(path);
        OnOwnThread([&] {
            try {
                client.Send(Get(responder.Url(path)));
                ADD_FAILURE() << "the body was taken";
            } catch (const net::HttpRequestError& e) {
                EXPECT_EQ(e.kind(), net::HttpRequestErrorKind::InvalidResponse) << e.what();
                EXPECT_NE(std::string(e.what()).find("limit of 1000 bytes"), std::string::npos) << e.what();
            }
        });
    }
}

TEST(BlockingSend, TheLoopKeepsLibcurlsTimersWhileAWaitHoldsSendsItDoesNotLookAt) {
    RawResponder heldResponder(RawResponder::Response("200 OK", "", "held"));
    RawResponder slowResponder(RawResponder::Response("200 OK", "", "slow"));
    heldResponder.Hold();
    slowResponder.Hold();
    auto loop = std::make_shared<net::detail::CurlLoop>();
    HandMadeSend held(heldResponder.Url("/held"));
    HandMadeSend timed(slowResponder.Url("/timed"));  // ended by libcurl's own time-out
    curl_easy_setopt(timed.transfer->easy, CURLOPT_TIMEOUT_MS, 100L);
    std::chrono::steady_clock::duration took{};
    OnOwnThread([&] {
        net::DrivenWait wait;
        loop->Start(held.transfer);  // the wait's, while this thread is busy elsewhere
        const auto start = std::chrono::steady_clock::now();
        std::thread([&] { loop->Start(timed.transfer); }).join();
        timed.ended.Task().Wait();
        took = std::chrono::steady_clock::now() - start;
        heldResponder.Release();
        EXPECT_FALSE(wait.Result(held.ended.Task()));
    });
    slowResponder.Release();
    EXPECT_LT(took, 500ms) << "the loop slept past libcurl's time-out of another send";
}

TEST(BlockingSend, TheCallerKeepsLibcurlsTimersOfItsOwnSends) {
    RawResponder responder(RawResponder::Response("200 OK", "", "never"));
    responder.Hold();
    auto loop = std::make_shared<net::detail::CurlLoop>();
    HandMadeSend send(responder.Url("/held"));
    curl_easy_setopt(send.transfer->easy, CURLOPT_TIMEOUT_MS, 100L);
    std::chrono::steady_clock::duration took{};
    OnOwnThread([&] {
        net::DrivenWait wait;
        const auto start = std::chrono::steady_clock::now();
        loop->Start(send.transfer);
        EXPECT_FALSE(wait.Result(send.ended.Task()));
        took = std::chrono::steady_clock::now() - start;
    });
    responder.Release();
    EXPECT_LT(took, 500ms) << "the caller slept past libcurl's time-out of its own send";
}

TEST(BlockingSend, AWaitDrivesTheSendsOfOneTransportOnly) {
    // A send on another transport is that transport's: the wait never looks at its sockets.
    RawResponder first(RawResponder::Response("200 OK", "", "first"));
    RawResponder second(RawResponder::Response("200 OK", "", "second"));
    auto loop = std::make_shared<net::detail::CurlLoop>();
    auto otherLoop = std::make_shared<net::detail::CurlLoop>();
    HandMadeSend mine(first.Url("/first"));
    HandMadeSend elsewhere(second.Url("/second"));
    std::chrono::steady_clock::duration took{};
    OnOwnThread([&] {
        net::DrivenWait wait;
        const auto start = std::chrono::steady_clock::now();
        loop->Start(mine.transfer);
        otherLoop->Start(elsewhere.transfer);
        EXPECT_FALSE(wait.Result(elsewhere.ended.Task()));
        took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(wait.Result(mine.ended.Task()));
    });
    EXPECT_LT(took, 400ms) << "the other transport's send waited for it to find the caller stalled";
}

}  // namespace
