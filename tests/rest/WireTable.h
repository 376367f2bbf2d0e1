#pragma once
// What the service clients' tests share: every form of one operation as a list of calls, and a
// loopback responder whose answer a table row sets, with the requests it got split into their
// request line, the headers the endpoint chose and the body.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/Cancellation.h"
#include "rest/core/Endpoint.h"
#include "rest/core/Errors.h"
#include "rest/core/JsonModel.h"
#include "rest/core/JsonSettings.h"
#include "testkit/net/RawResponder.h"
#include "tests/rest/RecordingTransport.h"

namespace rest::wire {

// The four forms of one operation, each run to its end (an asynchronous form's result is awaited).
// An asynchronous form must not raise: its failures end its task.
#define EVERY_FORM(api, Operation, ...)                                                                                    \
    ::rest::wire::Forms {                                                                                               \
        [&] { (void)(api).Operation(__VA_ARGS__); }, [&] { (void)(api).Operation##WithHttpInfo(__VA_ARGS__); },          \
            [&] { (void)::rest::wire::Started([&] { return (api).Operation##Async(__VA_ARGS__); }).Result(); },        \
            [&] { (void)::rest::wire::Started([&] { return (api).Operation##WithHttpInfoAsync(__VA_ARGS__); }).Result(); } \
    }

using Forms = std::array<std::function<void()>, 4>;

// The two asynchronous forms of one operation, each given the caller's cancellation token and run
// to its end.
#define ASYNC_FORMS(api, Operation, ...)                                                                                  \
    ::rest::wire::AsyncForms {                                                                                          \
        [&](::base::CancellationToken token) { (void)(api).Operation##Async(__VA_ARGS__ __VA_OPT__(, ) token).Result(); }, \
            [&](::base::CancellationToken token) {                                                                      \
                (void)(api).Operation##WithHttpInfoAsync(__VA_ARGS__ __VA_OPT__(, ) token).Result();                    \
            }                                                                                                           \
    }

using AsyncForms = std::array<std::function<void(::base::CancellationToken)>, 2>;
inline constexpr std::array<const char*, 4> FormNames{"plain", "WithHttpInfo", "Async", "WithHttpInfoAsync"};

template <class Start>
auto Started(Start start) {
    try {
        return start();
    } catch (...) {
        ADD_FAILURE() << "an asynchronous form raised instead of ending its task";
        throw;
    }
}

// The error code and message of the exception E that a call ends with; code -1 when it ends otherwise.
template <class E>
std::pair<int, std::string> ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const E& e) {
        return {e.ErrorCode(), e.what()};
    } catch (const std::exception& e) {
        return {-1, std::string("another error: ") + e.what()};
    }
    return {-1, "no error"};
}

// The ApiException a call ends with: its code, message, content and one of its headers.
template <class E>
void ExpectErrorAnswer(const std::function<void()>& call, int code, const std::string& message, const std::string& content,
                       const std::string& header, const std::string& value) {
    try {
        call();
        ADD_FAILURE() << "no error";
    } catch (const E& e) {
        EXPECT_EQ(e.ErrorCode(), code);
        EXPECT_EQ(e.what(), message);
        EXPECT_EQ(e.ErrorContent(), content);
        EXPECT_EQ(e.Headers()->At(header), std::vector<std::string>{value});
    }
}

// The session's kind of configuration: the access token, and the game identifier as the prefix
// of the "X-GAME-ID" key; an empty text leaves either out.
template <class Client>
std::shared_ptr<typename Client::Configuration> SessionConfiguration(std::string base, std::string token = "tok-1",
                                                                     std::string game = "game-7") {
    auto configuration = std::make_shared<typename Client::Configuration>();
    configuration->SetBasePath(std::move(base));
    if (!token.empty()) configuration->SetAccessToken(std::move(token));
    if (!game.empty()) configuration->AddApiKeyPrefix("X-GAME-ID", std::move(game));
    return configuration;
}

// The text of a model constructor's refusal, or "no error".
inline std::string RefusalOf(const std::function<void()>& make) {
    try {
        make();
    } catch (const core::MissingArgumentError& e) {
        return e.ParamName();
    }
    return "no error";
}

// Runs the body under both process-wide defaults: nulls written (before the session installs its
// defaults) and nulls left out (after).
template <class Body>
void UnderBothNullDefaults(Body body) {
    for (const auto nulls : {core::NullValueHandling::Include, core::NullValueHandling::Ignore}) {
        SCOPED_TRACE(nulls == core::NullValueHandling::Include ? "nulls written" : "nulls left out");
        core::JsonOptions options = core::ResolveJsonOptions(nullptr);
        options.NullValues = nulls;
        body(options);
    }
}

// The model written and read back under the options.
template <class T>
T RoundTrip(const T& model, const core::JsonOptions& options) {
    return core::FromJsonText<T>(core::ToJsonText(model, options), options);
}

// Rows of an operation's forms called without a required argument, each with the end of its
// message ("deviceId' when calling UserRestControllerApi->Create"); every form must end with
// ApiException 400 "Missing required parameter '" and that end.
using MissingParameterRows = std::vector<std::pair<Forms, std::string>>;

template <class E>
void ExpectMissingParameters(const MissingParameterRows& rows) {
    for (const auto& [forms, message] : rows) {
        SCOPED_TRACE(message);
        for (const auto& form : forms) EXPECT_EQ(ErrorOf<E>(form), std::make_pair(400, "Missing required parameter '" + message));
    }
}

// Every asynchronous form given a token that is canceled already ends canceled, and nothing is
// sent: the caller's token reaches the send.
inline void ExpectCanceledByTheCaller(const std::function<std::size_t()>& sent, const std::vector<std::pair<const char*, AsyncForms>>& rows) {
    ::base::CancellationTokenSource canceled;
    canceled.Cancel();
    const std::size_t before = sent();
    for (const auto& [operation, forms] : rows) {
        SCOPED_TRACE(operation);
        for (const auto& form : forms) EXPECT_THROW(form(canceled.Token()), ::base::OperationCanceledError);
    }
    EXPECT_EQ(sent(), before) << "nothing canceled was sent";
}

struct WireRequest {
    std::string line;                  // "POST /token?clientId=c HTTP/1.1"
    std::vector<std::string> headers;  // as sent, without Host, User-Agent and Content-Length
    std::string body;
};

inline WireRequest SplitRequest(const std::string& raw) {
    WireRequest request;
    const std::size_t headEnd = raw.find("\r\n\r\n");
    const std::string head = raw.substr(0, headEnd);
    request.body = headEnd == std::string::npos ? std::string() : raw.substr(headEnd + 4);
    std::size_t start = 0;
    for (bool first = true; start <= head.size(); first = false) {
        std::size_t end = head.find("\r\n", start);
        if (end == std::string::npos) end = head.size();
        const std::string line = head.substr(start, end - start);
        start = end + 2;
        if (first) {
            request.line = line;
            continue;
        }
        const std::string name = line.substr(0, line.find(':'));
        if (name != "Host" && name != "User-Agent" && name != "Content-Length") request.headers.push_back(line);
    }
    return request;
}

// Answers every request with what the test set last: "200 OK" with a JSON body by default.
class ScriptedResponder {
public:
    ScriptedResponder()
        : responder_([this](const std::string&) {
              std::lock_guard lock(mutex_);
              return answer_;
          }) {}

    std::string Base() const { return responder_.Base(); }
    int port() const { return responder_.port(); }
    void Answer(std::string_view body, std::string_view status = "200 OK", std::string_view headers = "Content-Type: application/json\r\n") {
        std::lock_guard lock(mutex_);
        answer_ = testkit::RawResponder::Response(status, headers, body);
    }
    std::vector<std::string> Raw() const { return responder_.Requests(); }
    // The request line and the transport's own headers, as every request to this responder starts.
    std::string Head(std::string_view requestLine) const {
        return std::string(requestLine) + "\r\nHost: 127.0.0.1:" + std::to_string(port()) +
               "\r\nUser-Agent: OpenAPI-Generator%2F1.0.0%2Fcpp\r\n";
    }
    std::vector<WireRequest> Requests() const {
        std::vector<WireRequest> split;
        for (const auto& raw : responder_.Requests()) split.push_back(SplitRequest(raw));
        return split;
    }
    testkit::RawResponder& responder() { return responder_; }

private:
    std::mutex mutex_;
    std::string answer_ = testkit::RawResponder::Response("200 OK", "", "");
    testkit::RawResponder responder_;
};

// Every form of each row's operation, answered with an error status, ends with the default
// factory's error, which names the operation.
template <class E>
void ExpectErrorsNameTheirOperation(ScriptedResponder& responder, const std::vector<std::pair<std::string, Forms>>& rows) {
    responder.Answer("nope", "418 I'm a teapot", "");
    for (const auto& [operation, forms] : rows) {
        SCOPED_TRACE(operation);
        for (const auto& form : forms) EXPECT_EQ(ErrorOf<E>(form), std::make_pair(418, "Error calling " + operation + ": nope"));
    }
}

// One row of a library's operation table: the operation's every form, what each must send, and
// an answer its result type reads.
struct WireRow {
    const char* operation;
    std::function<Forms()> forms;
    std::string line;
    std::vector<std::string> headers;
    std::string body;
    std::string answer;
};

// Runs each row's four forms against the responder; every form must send the row's request.
inline void CheckWireTable(ScriptedResponder& responder, const std::vector<WireRow>& rows) {
    std::size_t seen = responder.Raw().size();
    for (const WireRow& row : rows) {
        SCOPED_TRACE(row.operation);
        responder.Answer(row.answer);
        const Forms forms = row.forms();
        for (std::size_t form = 0; form < forms.size(); ++form) {
            SCOPED_TRACE(FormNames[form]);
            try {
                forms[form]();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the call failed: " << e.what();
            }
            const auto requests = responder.Requests();
            ASSERT_EQ(requests.size(), seen + 1) << "one request per call";
            const WireRequest& sent = requests[seen++];
            EXPECT_EQ(sent.line, row.line);
            EXPECT_EQ(sent.headers, row.headers);
            EXPECT_EQ(sent.body, row.body);
        }
    }
}

// The same rows over a recording transport put into the endpoints: the header parameters each
// operation hands the transport are its wire headers, the Content-Type first and without the
// body's charset. A request without a body shows no Content-Type on the wire, so only here does
// an operation that wrongly consumes a media type show.
template <core::Library Lib>
void CheckHeaderParameters(const std::vector<WireRow>& rows, std::initializer_list<core::ApiEndpoint<Lib>*> endpoints) {
    const auto transport = std::make_shared<RecordingTransportOf<Lib>>();
    for (auto* endpoint : endpoints) {
        endpoint->SetClient(transport);
        endpoint->SetAsynchronousClient(transport);
    }
    for (const WireRow& row : rows) {
        SCOPED_TRACE(row.operation);
        transport->body = row.answer;
        std::vector<std::string> expected;
        for (const std::string& header : row.headers) {
            if (header.rfind("Content-Type: ", 0) == 0) expected.insert(expected.begin(), header.substr(0, header.find(';')));
            else expected.push_back(header);
        }
        const Forms forms = row.forms();
        for (std::size_t form = 0; form < forms.size(); ++form) {
            SCOPED_TRACE(FormNames[form]);
            const std::size_t before = transport->calls.size();
            forms[form]();
            ASSERT_EQ(transport->calls.size(), before + 1);
            std::vector<std::string> handed;
            for (const auto& [name, values] : transport->calls.back().options.HeaderParameters)
                for (const auto& value : *values) handed.push_back(name + ": " + value);
            EXPECT_EQ(handed, expected);
        }
    }
}

// A row's expected request line.
inline std::string Line(std::string_view verb, std::string_view pathAndQuery) {
    return std::string(verb) + " " + std::string(pathAndQuery) + " HTTP/1.1";
}

}  // namespace rest::wire
