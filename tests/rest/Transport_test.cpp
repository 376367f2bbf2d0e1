// API clients over loopback HTTP: the wire form of requests, time-out and cancellation, answers
// of every status, cookies, the retry hook and the ownership of the HTTP client.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "base/Files.h"
#include "net/HttpClient.h"
#include "net/HttpErrors.h"
#include "rest/services/BAuthServer/Library.h"
#include "rest/services/BLevelApi/Library.h"
#include "testkit/net/HttpServer.h"
#include "testkit/net/RawResponder.h"

namespace rest {
namespace {

using Client = BLevelApi::Client;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// The record sent and received by these tests. Its level is required and deviceId may be missing:
// with no deviceId the member is left out of the JSON, so Progress{7, nullopt} becomes
// {"level":7}.
struct Progress {
    int level = 0;
    std::optional<std::string> deviceId;
    static constexpr auto JsonModel() {
        return core::DescribeJson("Progress", core::DataMember(&Progress::level, "level", core::JsonPresence::Required),
                                  core::DataMember(&Progress::deviceId, "deviceId"));
    }
};

// What the server saw of one request, copied out so that tests can look at it after the handler
// has returned.
struct SeenRequest {
    std::string method, path, query, body;
    httplib::Headers headers;
};

// Runs a loopback server that records the requests it answers, and a client pointed at it. A test
// registers its routes, calls Start, makes its calls and then compares Requests with what it
// expected.
class TransportTest : public testing::Test {
protected:
    TransportTest() {
        // Recorded before the answer goes out.
        server.server().set_post_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            // The handler runs on the server's threads while the test reads from its own, so
            // access to the list goes through the mutex.
            std::lock_guard lock(mutex);
            std::string query;
            // The query is rebuilt from the parsed parameters, so its values are already decoded:
            // a blank in a value shows up as a blank, not in its escaped form.
            for (const auto& [name, value] : request.params) query += (query.empty() ? "" : "&") + name + "=" + value;
            seen.push_back({request.method, request.path, query, request.body, request.headers});
        });
    }
    // A handler may still be parked on the gate when a test ends. Opening it here, before the
    // members are destroyed, lets that handler return so the server can shut down.
    ~TransportTest() override { gate.Open(); }

    // Called after the routes are registered. The client is made here because it needs the address
    // of the running server, so it is null until then.
    void Start() {
        server.Start();
        client = std::make_unique<Client::ApiClient>(server.Base());
    }
    // Returns a copy taken under the lock, so the caller can walk it while further requests
    // arrive.
    std::vector<SeenRequest> Requests() {
        std::lock_guard lock(mutex);
        return seen;
    }
    // Answers after the gate opens; `arrived` tells the test the request is there.
    void HoldAnswers() {
        server.server().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            arrived.Open();
            gate.Wait();
            response.set_content("late", "text/plain");
        });
    }

    // The server goes first, so no late answer records into what is gone.
    testkit::Gate gate, arrived;
    std::mutex mutex;
    std::vector<SeenRequest> seen;
    // Takes effect just for calls it is passed to; verbs called without it read the global
    // configuration instead.
    std::shared_ptr<Client::Configuration> configuration = std::make_shared<Client::Configuration>();
    core::RequestOptions options;
    testkit::HttpServer server;
    std::unique_ptr<Client::ApiClient> client;
};

// Waits for the task and returns its exception without letting it escape, or null if it succeeded.
// Tests can then check the task's state and the error separately.
template <class T>
std::exception_ptr Failure(const base::Task<T>& task) {
    try {
        task.Wait();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Follows one call in full: the request as it arrived at the server, then the response as the
// caller sees it.
TEST_F(TransportTest, GoldenRequestAndResponse) {
    server.server().Post(R"(/v2/progress/(\w+))", [](const httplib::Request&, httplib::Response& response) {
        response.status = 201;
        response.set_header("X-Multi", "a");
        response.set_content(R"({"level":8,"deviceId":"dev"})", "application/json");
    });
    Start();
    configuration->SetUserAgent("Game/2.1");
    options.PathParameters.Set("kind", "win");
    options.QueryParameters.Add("refreshToken", "r t");
    options.HeaderParameters.Add("X-GAME-ID", "g1 ");
    options.HeaderParameters.Add("Content-Type", "application/json");
    options.HeaderParameters.Add("Accept", "application/json");
    // The unset deviceId is dropped, so the body is {"level":7}, which is 11 bytes long. That is
    // the Content-Length expected below.
    options.Data = Progress{7, std::nullopt};

    const auto response = client->PostAsync<Progress>("/v2/progress/{kind}", options, configuration).Result();
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/v2/progress/win");
    EXPECT_EQ(request.query, "refreshToken=r t");
    EXPECT_EQ(request.body, R"({"level":7})");
    // Collects all the values under a name, so a header sent twice would give two elements and
    // fail the single-element matches below.
    const auto header = [&](const char* name) {
        auto range = request.headers.equal_range(name);
        std::vector<std::string> values;
        for (auto it = range.first; it != range.second; ++it) values.push_back(it->second);
        return values;
    };
    // The option said just application/json; the charset is added when the text body is built.
    EXPECT_THAT(header("Content-Type"), ElementsAre("application/json; charset=utf-8"));
    EXPECT_THAT(header("User-Agent"), ElementsAre("Game/2.1"));
    EXPECT_THAT(header("X-GAME-ID"), ElementsAre("g1"));  // the server trims the blank
    EXPECT_THAT(header("Accept"), ElementsAre("application/json"));
    EXPECT_THAT(header("Content-Length"), ElementsAre("11"));

    EXPECT_EQ(response.StatusCode(), 201);
    EXPECT_EQ(response.Data().level, 8);
    EXPECT_EQ(response.Data().deviceId, "dev");
    EXPECT_EQ(response.RawContent(), R"({"level":8,"deviceId":"dev"})");
    // Despite its name, ErrorText carries the reason phrase of successful answers too.
    EXPECT_EQ(response.ErrorText(), "Created");
    EXPECT_EQ(response.Headers()->At("X-Multi"), std::vector<std::string>{"a"});
    EXPECT_EQ(response.Headers()->At("Content-Type"), std::vector<std::string>{"application/json"});
    // No cookie was set, yet the list exists and is empty, so callers need not treat a cookie-free
    // answer as a special case.
    ASSERT_NE(response.Cookies(), nullptr);
    EXPECT_TRUE(response.Cookies()->empty());
}

TEST_F(TransportTest, EveryVerbSendsItsMethod) {
    for (const char* path : {"/get", "/post", "/put", "/delete", "/head", "/options", "/patch"}) {
        const auto reply = [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "text/plain"); };
        // Each path answers to whichever verb arrives, so a client sending the wrong method would
        // still get a reply and be caught by the recorded method. HEAD needs no route of its own,
        // as httplib serves it from the GET routes.
        server.server().Get(path, reply).Post(path, reply).Put(path, reply).Delete(path, reply).Options(path, reply).Patch(path, reply);
    }
    Start();
    client->Get<std::string>("/get", options);
    client->Post<std::string>("/post", options);
    client->Put<std::string>("/put", options);
    client->Delete<std::string>("/delete", options);
    EXPECT_EQ(client->Head<std::string>("/head", options).Data(), "") << "no body for HEAD";
    client->Options<std::string>("/options", options);
    EXPECT_EQ(client->Patch<std::string>("/patch", options).Data(), "ok");
    // The asynchronous forms repeat the same seven verbs. Waiting for each before starting the
    // next keeps the recorded order fixed.
    client->GetAsync<std::string>("/get", options).Wait();
    client->PostAsync<std::string>("/post", options).Wait();
    client->PutAsync<std::string>("/put", options).Wait();
    client->DeleteAsync<std::string>("/delete", options).Wait();
    client->HeadAsync<std::string>("/head", options).Wait();
    client->OptionsAsync<std::string>("/options", options).Wait();
    client->PatchAsync<std::string>("/patch", options).Wait();
    std::vector<std::string> methods;
    for (const auto& request : Requests()) methods.push_back(request.method);
    const std::vector<std::string> once{"GET", "POST", "PUT", "DELETE", "HEAD", "OPTIONS", "PATCH"};
    // The expected list is the seven methods in call order, first for the synchronous calls and
    // then again for the asynchronous ones, 14 in total.
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(methods, twice);
}

TEST_F(TransportTest, VerbsWithoutConfigurationReadTheGlobalOneAtTheCall) {
    server.server().Get("/ping", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("X-Global"), "text/plain");
    });
    Start();
    // The global configuration is shared by the whole process, so the old one is kept and put back
    // before the check; otherwise later tests would send this header too.
    const auto before = Client::GlobalConfiguration::Instance();
    auto global = std::make_shared<Client::Configuration>();
    global->DefaultHeaders()->Set("X-Global", "now");
    // The client already exists when the global configuration changes. Seeing the header in the
    // answer proves that it is looked up at each call and not captured at construction.
    Client::GlobalConfiguration::SetInstance(global);
    const std::string answer = client->Get<std::string>("/ping", options).Data();
    Client::GlobalConfiguration::SetInstance(before);
    EXPECT_EQ(answer, "now");
}

TEST_F(TransportTest, TimeoutEndsTheCallWithItsOwnMessageWithoutTheQuery) {
    server.server().Post("/token/refresh", [this](const httplib::Request&, httplib::Response& response) {
        // The gate stays shut until the fixture is destroyed, so no answer can arrive before the
        // 200 ms run out.
        gate.Wait();
        response.set_content("{}", "application/json");
    });
    Start();
    configuration->SetTimeout(base::TimeSpan::FromMilliseconds(200));
    // The expected message holds method and address but no query, because query values such as
    // this token must not end up in error texts or logs.
    options.QueryParameters.Add("refreshToken", "SECRET");
    const std::string expected = "[POST] " + server.Base() + "/token/refresh was timeout.";

    const auto task = client->PostAsync<std::string>("/token/refresh", options, configuration);
    const auto error = Failure(task);
    // A time-out leaves the task canceled rather than faulted, even though the error it throws is
    // a time-out type.
    EXPECT_TRUE(task.IsCanceled());
    try {
        std::rethrow_exception(error);
    } catch (const core::RequestTimeoutError& e) {
        EXPECT_EQ(e.what(), expected);
        try {
            // The causes are nested two deep: the request time-out holds a TimeoutError, which in
            // turn holds the cancellation that ended the send.
            std::rethrow_exception(e.InnerException());
        } catch (const core::TimeoutError& inner) {
            EXPECT_STREQ(inner.what(), "A task was canceled.");
            EXPECT_THROW(std::rethrow_exception(inner.InnerException()), base::OperationCanceledError);
        }
    }
    // The synchronous verb raises the same error, not a wrapper around it.
    try {
        client->Post<std::string>("/token/refresh", options, configuration);
        ADD_FAILURE() << "no time-out";
    } catch (const core::RequestTimeoutError& e) {
        EXPECT_EQ(e.what(), expected);
        EXPECT_THAT(e.what(), testing::Not(HasSubstr("SECRET")));
    }
}

TEST_F(TransportTest, CallersCancellationPassesThroughUnchanged) {
    HoldAnswers();
    Start();
    // The time-out is armed but far away, so the cancellation below is what ends the call.
    configuration->SetTimeout(base::TimeSpan::FromSeconds(30));
    base::CancellationTokenSource cancel;
    const auto task = client->GetAsync<std::string>("/slow", options, configuration, cancel.Token());
    // Waiting until the server has the request makes sure the cancellation hits a call in flight
    // and not one that has yet to be sent.
    ASSERT_TRUE(arrived.Wait());
    cancel.Cancel();
    const auto error = Failure(task);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_THROW(std::rethrow_exception(error), base::TaskCanceledError);
    // EXPECT_THROW also accepts derived types, so the error is thrown once more to rule out that
    // it is a time-out error under a base type.
    try {
        std::rethrow_exception(error);
    } catch (const core::RequestTimeoutError&) {
        ADD_FAILURE() << "the caller canceled, no time-out passed";
    } catch (...) {
    }
}

TEST_F(TransportTest, ATimeoutOfZeroOrLessArmsNone) {
    const std::vector<base::TimeSpan> timeouts = {base::TimeSpan::Zero(), base::TimeSpan::FromTicks(-1),
                                                   base::TimeSpan::FromSeconds(-30)};
    // Each time-out gets its own pair of gates, so an answer released for one case cannot let
    // another through. The vectors never grow, which keeps the gates in place while handlers refer
    // to them.
    std::vector<testkit::Gate> there(timeouts.size()), answer(timeouts.size());
    // Handlers still waiting end, and the server stops, before the gates go.
    struct StopFirst {
        testkit::HttpServer& server;
        std::vector<testkit::Gate>& answer;
        // The order matters: a handler parked on its gate cannot finish until it opens, so the
        // gates open before the server is stopped. As a destructor this also runs when an ASSERT
        // leaves the test early.
        ~StopFirst() {
            for (auto& gate : answer) gate.Open();
            server.Stop();
        }
    } stopFirst{server, answer};
    server.server().Get(R"(/slow/(\d+))", [&](const httplib::Request& request, httplib::Response& response) {
        // The number in the path picks the gates: /slow/2 opens there[2] and then waits on
        // answer[2].
        const std::size_t i = std::stoul(request.matches[1]);
        there[i].Open();
        answer[i].Wait();
        response.set_content("late", "text/plain");
    });
    Start();
    for (std::size_t i = 0; i < timeouts.size(); ++i) {
        SCOPED_TRACE(timeouts[i].Ticks());
        configuration->SetTimeout(timeouts[i]);
        const auto task = client->GetAsync<std::string>("/slow/" + std::to_string(i), options, configuration);
        // An armed time-out of zero or less would end the call at once; the answer only comes once
        // the test has seen the request arrive with the call still running.
        const bool arrivedInTime = there[i].Wait();
        EXPECT_FALSE(task.IsCompleted()) << "the call ended before its answer";
        answer[i].Open();
        // Checked after the answer gate is opened, so a missed arrival does not leave the handler
        // waiting.
        ASSERT_TRUE(arrivedInTime);
        EXPECT_EQ(task.Result().Data(), "late");
    }
}

TEST_F(TransportTest, ATimeoutBeyondTheTimersRangeIsRefusedBeforeSending) {
    server.server().Get("/ping", [](const httplib::Request&, httplib::Response& response) { response.set_content("pong", "text/plain"); });
    Start();
    // This is the largest 32-bit signed value. A 64-bit type is needed because adding one, and the
    // conversion to ticks, would overflow 32 bits.
    constexpr std::int64_t longest = 2'147'483'647;  // milliseconds, about 24.8 days
    configuration->SetTimeout(base::TimeSpan::FromTicks(longest * base::TimeSpan::TicksPerMillisecond));
    // The limit itself is still accepted; one millisecond more is refused just below.
    EXPECT_EQ(client->Get<std::string>("/ping", options, configuration).Data(), "pong");
    configuration->SetTimeout(base::TimeSpan::FromTicks((longest + 1) * base::TimeSpan::TicksPerMillisecond));
    // The call and the wait stand in one expression, so the test accepts the error from either of
    // them.
    EXPECT_THROW(client->GetAsync<std::string>("/ping", options, configuration).Wait(), std::out_of_range);
    EXPECT_EQ(Requests().size(), 1u) << "the refused call sent nothing";
}

TEST_F(TransportTest, TheOwnedHttpClientHasNoTimeOutOfItsOwn) {
    Start();
    // Its own 100 s would cut a longer configured time-out short, as a transport failure.
    EXPECT_EQ(client->HttpClient()->Timeout(), net::HttpClient::InfiniteTimeout);
    // Ownership decides who sets the time-out: a client made by ApiClient is set to infinite,
    // while one passed in keeps its 7 s.
    auto borrowed = std::make_shared<net::HttpClient>();
    borrowed->SetTimeout(std::chrono::seconds(7));
    const Client::ApiClient lent(borrowed, server.Base());
    EXPECT_EQ(lent.HttpClient()->Timeout(), std::chrono::seconds(7)) << "a lent client stays as its giver set it";
}

TEST_F(TransportTest, RedirectionStatusesGiveNeitherDataNorAnError) {
    // 3xx answers that are not followed: no Location, or no redirect at all. (A 304 has no body.)
    const auto answer = [](int status, const char* body) {
        return [status, body](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            if (status != 304) response.set_content(body, "application/json");
        };
    };
    for (int status : {300, 302, 304, 399}) {
        const std::string path = "/moved/" + std::to_string(status);
        server.server().Get(path, answer(status, R"({"level":8,"deviceId":"dev"})"));
        // The second route sends JSON that breaks off in the middle. Decoding it would raise an
        // error, so a plain status in the result shows that no decoding was tried.
        server.server().Get(path + "/bad", answer(status, "{\"level\":"));
    }
    Start();
    for (int status : {300, 302, 304, 399}) {
        SCOPED_TRACE(status);
        const std::string path = "/moved/" + std::to_string(status);
        const auto response = client->Get<Progress>(path, options);
        EXPECT_EQ(response.StatusCode(), status);
        // The body says level 8, so the default 0 can only mean that the body was passed over.
        EXPECT_EQ(response.Data().level, 0) << "a redirection's body is not decoded";
        EXPECT_FALSE(response.Data().deviceId);
        EXPECT_EQ(client->Get<std::string>(path, options).Data(), "");
        EXPECT_EQ(client->GetAsync<Progress>(path + "/bad", options).Result().StatusCode(), status) << "no 500 for its body";
        // These statuses lie below 400, so the default factory sees no error either and the caller
        // has to look at the status itself.
        EXPECT_EQ(Client::Configuration::DefaultExceptionFactory()("Get", response), nullptr);
    }
}

// Many HTTP clients turn a POST into a GET after a 302. Here the method and body must survive, or
// the record would be lost without an error.
TEST_F(TransportTest, ARecordPostedToAMovedAddressArrivesThere) {
    server.server().Post("/v2/progress", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/v3/progress", 302);
    });
    server.server().Post("/v3/progress", [](const httplib::Request& request, httplib::Response& response) {
        response.status = 201;
        // Echoing the body means the level of 5 in the response proves that the record reached the
        // second address.
        response.set_content(request.body, "application/json");
    });
    Start();
    options.HeaderParameters.Add("Content-Type", "application/json");
    options.Data = Progress{5, "dev"};
    const auto response = client->Post<Progress>("/v2/progress", options, configuration);
    EXPECT_EQ(response.StatusCode(), 201);
    EXPECT_EQ(response.Data().level, 5);
    const auto requests = Requests();
    // The recorder sees both hops: the request answered with the redirect and the one that
    // followed it.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].body, R"({"level":5,"deviceId":"dev"})");
}

TEST(TransportProxyTest, TheConfiguredProxyCarriesTheCall) {
    testkit::RawResponder proxy(testkit::RawResponder::Response("200 OK", "Content-Type: text/plain\r\n", "via proxy"));
    // Names under .invalid never resolve, so an answer can come by way of the proxy and no other
    // route.
    Client::ApiClient client(std::string("http://level.invalid"));
    auto configuration = std::make_shared<Client::Configuration>();
    configuration->SetProxy(std::make_shared<core::ProxySettings>(core::ProxySettings{proxy.Base(), "u", "p"}));

    EXPECT_EQ(client.Get<std::string>("/v2/progress", core::RequestOptions(), configuration).Data(), "via proxy");
    ASSERT_EQ(proxy.Requests().size(), 1u);
    // A proxied request names the full address in its request line, where a direct one names just
    // the path.
    EXPECT_THAT(proxy.Requests()[0], testing::StartsWith("GET http://level.invalid/v2/progress HTTP/1.1\r\n"));
    EXPECT_THAT(proxy.Requests()[0], HasSubstr("\r\nProxy-Authorization: Basic dTpw\r\n"));
    // The proxy was given with the configuration of one call, yet it ends up in the client's
    // handler, which outlives that call.
    EXPECT_EQ(client.ClientHandler()->Proxy(), *configuration->Proxy());
}

TEST_F(TransportTest, FailureStatusesAreResponsesTheFactoryTurnsIntoErrors) {
    server.server().Get("/v1/user-tags", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("no tag", "text/plain");
    });
    server.server().Get("/bad", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"level\":", "application/json");
    });
    Start();
    // Result does not throw for a 404. The failure is an ordinary response, and turning it into an
    // exception is left to the factory called below.
    const auto missing = client->GetAsync<Progress>("/v1/user-tags", options).Result();
    EXPECT_EQ(missing.StatusCode(), 404);
    EXPECT_EQ(missing.Data().level, 0);
    EXPECT_EQ(missing.RawContent(), "no tag");
    EXPECT_EQ(missing.ErrorText(), "Not Found");
    const auto error = Client::Configuration::DefaultExceptionFactory()("Get1", missing);
    try {
        std::rethrow_exception(error);
    } catch (const Client::ApiException& e) {
        EXPECT_EQ(e.ErrorCode(), 404);
        EXPECT_STREQ(e.what(), "Error calling Get1: no tag");
        EXPECT_EQ(e.Headers()->At("Content-Type"), std::vector<std::string>{"text/plain"});
    }
    // The text "no tag" is no number, so decoding it as int would fail; the default 0 shows that
    // failure bodies are left alone.
    EXPECT_EQ(client->Get<int>("/v1/user-tags", options).Data(), 0) << "no decoding of a failure body";

    // This answer has status 200 but broken JSON. A success status means the body is decoded, so
    // the task ends faulted.
    const auto bad = client->GetAsync<Progress>("/bad", options);
    EXPECT_TRUE(Failure(bad) && bad.IsFaulted());
    try {
        client->Get<Progress>("/bad", options);
        ADD_FAILURE();
    } catch (const Client::ApiException& e) {
        // The code is 500 although the server sent 200: it reports the failed decoding, not the
        // server's status.
        EXPECT_EQ(e.ErrorCode(), 500);
        EXPECT_THAT(e.what(), HasSubstr("parse error"));
    }
}

TEST_F(TransportTest, StreamResultIsTheBodyAndLeavesNoFileBehind) {
    server.server().Get("/report", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Content-Disposition", "attachment; filename=report.pdf");
        response.set_content("%PDF", "application/pdf");
    });
    Start();
    // A fresh directory is used as the client's temp folder, so any file left there must come from
    // this call.
    base::TemporaryDirectory temp;
    configuration->SetTempFolderPath(temp.Path().string());
    const auto response = client->Get<std::shared_ptr<std::istream>>("/report", options, configuration);
    // Stream buffer iterators read the bytes as they are, without skipping blanks the way
    // formatted reading does.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*response.Data()), {}), "%PDF");
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

TEST(TransportRawTest, ReasonPhraseJoinedHeadersAndByteOrderMark) {
    // The answer is written byte by byte because these details need exact control. The length of 8
    // is three bytes of byte order mark plus five of "hello". The h right after the last escape is
    // no hex digit, so it does not become part of that escape.
    testkit::RawResponder responder(
        "HTTP/1.1 200 Everything Fine\r\nX-Multi: a\r\nX-Multi: b, c\r\nContent-Type: text/plain\r\n"
        "Content-Length: 8\r\nConnection: close\r\n\r\n\xEF\xBB\xBFhello");
    Client::ApiClient client(responder.Base());
    const auto response = client.Get<std::string>("/x", core::RequestOptions());
    EXPECT_EQ(response.ErrorText(), "Everything Fine");
    // Two header lines of one name become a single value joined by a bare comma. The blank inside
    // "b, c" comes from the server and is kept.
    EXPECT_EQ(response.Headers()->At("X-Multi"), std::vector<std::string>{"a,b, c"});
    EXPECT_EQ(response.RawContent(), "hello");
    EXPECT_EQ(response.Data(), "hello");
    // The mark is cut from both raw text and data, but the header still gives the length as sent,
    // so it need not match the size of the text.
    EXPECT_EQ(response.Headers()->At("Content-Length"), std::vector<std::string>{"8"});
    ASSERT_EQ(responder.Requests().size(), 1u);
    EXPECT_THAT(responder.Requests()[0], testing::StartsWith("GET /x HTTP/1.1\r\n"));
    // The response's own headers first, then the body's, each in the order they came.
    std::vector<std::string> names;
    // Connection came last on the wire but is listed before the two Content headers, because those
    // belong to the body's group.
    for (const auto& [name, values] : *response.Headers()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"X-Multi", "Connection", "Content-Type", "Content-Length"}));

    // Without a handler there is no cookie store, and the list is empty, never none.
    Client::ApiClient bare(std::make_shared<net::HttpClient>(), responder.Base());
    const auto plain = bare.Get<std::string>("/x", core::RequestOptions());
    ASSERT_NE(plain.Cookies(), nullptr);
    EXPECT_TRUE(plain.Cookies()->empty());
}

TEST_F(TransportTest, CookiesRoundTrip) {
    server.server().Get("/login", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Set-Cookie", "session=abc; Path=/");
        response.set_content("", "text/plain");
    });
    server.server().Get("/me", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("Cookie"), "text/plain");
    });
    Start();
    const auto login = client->Get<std::string>("/login", options);
    ASSERT_EQ(login.Cookies()->size(), 1u);
    EXPECT_EQ(login.Cookies()->at(0).Name, "session");
    EXPECT_EQ(login.Cookies()->at(0).Value, "abc");

    // The cookie names neither domain nor path, and it must still be sent along with the session
    // cookie stored at login.
    options.Cookies.push_back({"extra", "1", "", ""});
    const auto me = client->Get<std::string>("/me", options);
    EXPECT_THAT(me.Data(), HasSubstr("session=abc"));
    EXPECT_THAT(me.Data(), HasSubstr("extra=1"));
    EXPECT_EQ(me.Cookies()->size(), 2u) << "the request's cookies stay in the store";
    // These fresh options hold no cookie, so seeing extra again shows that a cookie given with one
    // request stays for later ones.
    EXPECT_THAT(client->Get<std::string>("/me", core::RequestOptions()).Data(), HasSubstr("extra=1"));
}

TEST_F(TransportTest, OwnedClientIsReleasedBorrowedOneStays) {
    server.server().Get("/ping", [](const httplib::Request&, httplib::Response& response) { response.set_content("pong", "text/plain"); });
    Start();
    // A weak pointer watches the handler without keeping it alive; a shared one would make the
    // check after Dispose fail.
    std::weak_ptr<core::HttpClientHandler> handler = client->ClientHandler();
    client->Dispose();
    EXPECT_TRUE(handler.expired()) << "the client and its handler are gone";
    EXPECT_THROW(client->GetAsync<std::string>("/ping", options).Result(), core::ObjectDisposedError);
    // Disposing a second time must do nothing and must not throw.
    client->Dispose();

    auto sharedHandler = std::make_shared<core::HttpClientHandler>();
    auto http = std::make_shared<net::HttpClient>(sharedHandler);
    // Both clients borrow one HTTP client and handler. Disposing the first must leave them
    // working, for the second and even for the first itself.
    Client::ApiClient first(http, server.Base(), sharedHandler), second(http, server.Base(), sharedHandler);
    first.Dispose();
    EXPECT_EQ(first.Get<std::string>("/ping", options).Data(), "pong");
    EXPECT_EQ(second.Get<std::string>("/ping", options).Data(), "pong");
    EXPECT_EQ(first.ClientHandler(), sharedHandler);
}

TEST_F(TransportTest, WithoutAHandlerOnlyPlainCallsGo) {
    server.server().Get("/ping", [](const httplib::Request&, httplib::Response& response) { response.set_content("pong", "text/plain"); });
    Start();
    // With no handler passed in, there is nothing to set a proxy, certificates or cookies on, so
    // calls that need them have to be refused.
    Client::ApiClient bare(std::make_shared<net::HttpClient>(), server.Base());
    EXPECT_EQ(bare.Get<std::string>("/ping", options, configuration).Data(), "pong");
    // Runs one call with a fresh configuration and options, altered by the given function, and
    // returns the refusal text or "no error". Fresh objects keep one case's settings out of the
    // next.
    const auto refusal = [&](auto prepare) {
        auto config = std::make_shared<Client::Configuration>();
        core::RequestOptions call;
        prepare(*config, call);
        // The call is made outside the try block, so the refusal has to come through the task and
        // not from the verb.
        const auto task = bare.GetAsync<std::string>("/ping", call, config);
        try {
            task.Wait();
        } catch (const core::InvalidOperationError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::string tail = " not supported when the client is explicitly created without an HttpClientHandler, use the proper constructor.";
    EXPECT_EQ(refusal([](auto& c, auto&) { c.SetProxy(std::make_shared<core::ProxySettings>(core::ProxySettings{"http://127.0.0.1:9", std::nullopt, std::nullopt})); }),
              "Configuration `Proxy`" + tail);
    // The collection is empty and still refused: that it is set at all is what counts, not whether
    // it holds a certificate.
    EXPECT_EQ(refusal([](auto& c, auto&) { c.SetClientCertificates(std::make_shared<core::ClientCertificateCollection>()); }),
              "Configuration `ClientCertificates`" + tail);
    EXPECT_EQ(refusal([](auto&, auto& o) { o.Cookies.push_back({"a", "1", "", ""}); }), "Request property `CookieContainer`" + tail);
    // With more than one of them, the proxy is named first, then the certificates.
    const auto proxy = std::make_shared<core::ProxySettings>(core::ProxySettings{"http://127.0.0.1:9", std::nullopt, std::nullopt});
    EXPECT_EQ(refusal([&](auto& c, auto& o) {
                  o.Cookies.push_back({"a", "1", "", ""});
                  c.SetClientCertificates(std::make_shared<core::ClientCertificateCollection>());
                  c.SetProxy(proxy);
              }),
              "Configuration `Proxy`" + tail);
    EXPECT_EQ(refusal([](auto& c, auto& o) {
                  o.Cookies.push_back({"a", "1", "", ""});
                  c.SetClientCertificates(std::make_shared<core::ClientCertificateCollection>());
              }),
              "Configuration `ClientCertificates`" + tail);
    // The single recorded request is the plain call made at the start.
    EXPECT_EQ(Requests().size(), 1u) << "nothing refused was sent";
}

TEST_F(TransportTest, ClientCertificatesAreAddedOnce) {
    server.server().Get("/ping", [](const httplib::Request&, httplib::Response& response) { response.set_content("pong", "text/plain"); });
    Start();
    const core::ClientCertificate a{"/certs/a.pem", std::nullopt, std::nullopt}, b{"/certs/b.pem", std::nullopt, std::nullopt};
    configuration->SetClientCertificates(std::make_shared<core::ClientCertificateCollection>(core::ClientCertificateCollection{a}));
    client->Get<std::string>("/ping", options, configuration);
    // The same configuration is applied to the handler again on the second call, which must not
    // add its certificate twice.
    client->Get<std::string>("/ping", options, configuration);
    EXPECT_EQ(client->ClientHandler()->ClientCertificates(), core::ClientCertificateCollection{a});
    // Of the two, b is new and is appended, while a is already there and is skipped. The result is
    // a, b and not the order given here.
    client->ClientHandler()->AddClientCertificates({b, a});
    EXPECT_EQ(client->ClientHandler()->ClientCertificates(), (core::ClientCertificateCollection{a, b}));
}

// Runs the send as often as told and then reports what the test scripted.
struct ScriptedPolicy : core::AsyncRetryPolicy {
    // How often one call sends its request. Together with the next three fields it scripts the
    // outcome: success or not, whether a failed outcome keeps its last answer, and the error it
    // reports.
    int runs = 1;
    bool succeed = false;
    bool keepAnswer = false;
    std::exception_ptr finalError;
    // Counts across calls and is never reset, so the test can tell sends that went through this
    // policy from those that did not.
    std::atomic<int> sends{0};
    base::Task<core::RetryOutcome> ExecuteAndCaptureAsync(std::function<base::Task<net::HttpResponseMessage>()> send) override {
        core::RetryOutcome outcome;
        for (int i = 0; i < runs; ++i) {
            ++sends;
            // Each answer replaces the one before, so the outcome holds the last of them.
            outcome.Response = co_await send().ConfigureAwait(false);
        }
        outcome.Succeeded = succeed;
        outcome.FinalError = finalError;
        // A failed outcome loses its answer unless told otherwise, which lets the test produce a
        // failure with neither answer nor error.
        if (!succeed && !keepAnswer) outcome.Response.reset();
        co_return outcome;
    }
};

TEST_F(TransportTest, RetryHookNeverMakesUpAnAnswer) {
    server.server().Get("/busy", [](const httplib::Request&, httplib::Response& response) {
        response.status = 503;
        response.set_content("busy", "text/plain");
    });
    Start();
    auto policy = std::make_shared<ScriptedPolicy>();
    // The policy slot belongs to the library, not to one client. The guard below empties it on
    // every way out of the test, or later tests would send through this policy.
    Client::RetryConfiguration::SetAsyncRetryPolicy(policy);
    struct Reset {
        ~Reset() { Client::RetryConfiguration::SetAsyncRetryPolicy(nullptr); }
    } reset;

    policy->runs = 3;
    // First case: the outcome has an error, so the caller gets exactly that error and not a
    // response.
    policy->finalError = std::make_exception_ptr(std::runtime_error("still busy after 3 tries"));
    try {
        client->Get<std::string>("/busy", options);
        ADD_FAILURE() << "a failed retry is no success";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "still busy after 3 tries");
    }
    EXPECT_EQ(Requests().size(), 3u);

    // Second case: no error, but the last answer is kept, so the caller receives that 503 with its
    // body.
    policy->finalError = nullptr;
    policy->keepAnswer = true;
    const auto answer = client->GetAsync<std::string>("/busy", options).Result();
    EXPECT_EQ(answer.StatusCode(), 503) << "the last real answer, not a made-up 200";
    EXPECT_EQ(answer.RawContent(), "busy");

    // Third case: neither answer nor error. There is nothing true to return, so the call must
    // throw.
    policy->keepAnswer = false;
    EXPECT_THROW(client->Get<std::string>("/busy", options), core::InvalidOperationError);

    // Another library's slot, and no policy at all, send once.
    BAuthServer::Client::ApiClient other(server.Base());
    const std::size_t before = Requests().size();
    other.Get<std::string>("/busy", options);
    Client::RetryConfiguration::SetAsyncRetryPolicy(nullptr);
    client->Get<std::string>("/busy", options);
    EXPECT_EQ(Requests().size(), before + 2);
    // Three calls went through the policy with three sends each, which makes 9; the last two calls
    // did not touch it.
    EXPECT_EQ(policy->sends.load(), 9);
}

TEST(TransportErrorTest, AnAnswerCutInsideItsHeadIsNoSuccess) {
    // Neither text has the blank line that ends the head. The first breaks off after the status
    // line, the second after one header, and a success status alone must not count as an answer.
    for (const char* cut : {"HTTP/1.1 201 Created\r\n", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"}) {
        SCOPED_TRACE(cut);
        testkit::RawResponder responder{std::string(cut)};
        Client::ApiClient client(responder.Base());
        const auto task = client.PostAsync<Progress>("/v2/progress", core::RequestOptions());
        try {
            task.Wait();
            // Reached when the wait did not throw, so reading the result here cannot throw either
            // and the status can be shown.
            ADD_FAILURE() << "status " << task.Result().StatusCode() << " without data";
        } catch (const net::HttpRequestError& e) {
            EXPECT_EQ(e.kind(), net::HttpRequestErrorKind::ConnectionFailure) << e.what();
        }
    }
}

TEST(TransportErrorTest, SendFailuresReachTheCallerUnchanged) {
    Client::ApiClient client(testkit::RefusingBase());
    try {
        core::RequestOptions secret;
        // The failure text is expected to leave the query out, as with time-outs, so a password in
        // it does not reach the caller's logs.
        secret.QueryParameters.Add("password", "p4ss");
        client.Get<std::string>("/x", secret);
        ADD_FAILURE() << "nothing listens";
    } catch (const net::HttpRequestError& e) {
        EXPECT_THAT(e.what(), testing::Not(HasSubstr("p4ss")));
    }
    const auto task = client.GetAsync<std::string>("/x", core::RequestOptions());
    // An unreachable server faults the task, whereas a time-out or a cancellation leaves it
    // canceled.
    EXPECT_THROW(task.Result(), net::HttpRequestError);
    EXPECT_TRUE(task.IsFaulted());
    // Building errors come from the verb itself, not from its task.
    core::RequestOptions bad;
    bad.PathParameters.Set("id", "x");
    auto configuration = std::make_shared<Client::Configuration>();
    // Content-Type describes the body, so it is refused among the default request headers. The
    // expectation below never waits on a task, which proves that the verb itself throws.
    configuration->DefaultHeaders()->Set("Content-Type", "text/plain");
    EXPECT_THROW((void)client.GetAsync<std::string>("/x", bad, configuration), net::MisplacedHeaderError);
}

}  // namespace
}  // namespace rest
