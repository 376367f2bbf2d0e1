#pragma once
// What the competition client tests share: the session's configuration (an access token and the
// game identifier as the prefix of "X-GAME-ID", as the client factory gives it), fixed
// identifiers, a transport that records what an endpoint hands it, and a call of one operation in
// each of its four forms.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Guid.h"
#include "rest/core/ClientTypes.h"
#include "tests/rest/RecordingTransport.h"

namespace rest::competition_test {

template <class Client>
std::shared_ptr<typename Client::Configuration> Session(const std::string& base) {
    auto configuration = std::make_shared<typename Client::Configuration>();
    configuration->SetBasePath(base);
    configuration->SetAccessToken("tok-1");
    configuration->AddApiKeyPrefix("X-GAME-ID", "game-7");
    return configuration;
}

inline const base::Guid kTeam = base::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
inline const base::Guid kOther = base::Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
inline const std::string kTeamText = "0f8fad5b-d9cb-469f-a165-70867728950e";
inline const std::string kOtherText = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

enum class Form { Plain, WithHttpInfo, Async, WithHttpInfoAsync };
inline constexpr Form kForms[] = {Form::Plain, Form::WithHttpInfo, Form::Async, Form::WithHttpInfoAsync};

// Set once an asynchronous form has handed back its task: it must not raise before that.
inline thread_local bool taskReturned = false;

// The header parameters of the last request that the endpoint last made over a recording
// transport was handed, as "name: value" (the wire does not show them all: a request without body
// drops its "Content-Type").
inline thread_local std::function<std::vector<std::string>()> recordedHeaders;

// The endpoint of a call: over the loopback service at `base`, or, when `base` is empty, over a
// recording transport that answers 304, which carries no data to read.
template <class Api, class Lib>
std::unique_ptr<Api> MakeEndpoint(const std::string& base) {
    auto configuration = Session<core::ClientTypes<Lib>>(base);
    if (!base.empty()) return std::make_unique<Api>(configuration);
    auto transport = std::make_shared<RecordingTransportOf<Lib>>();
    transport->status = 304;
    recordedHeaders = [transport] {
        std::vector<std::string> headers;
        if (transport->calls.empty()) return headers;
        for (const auto& [name, values] : transport->calls.back().options.HeaderParameters) {
            for (const auto& value : *values) headers.push_back(name + ": " + value);
        }
        return headers;
    };
    return std::make_unique<Api>(transport, transport, configuration);
}

}  // namespace rest::competition_test

// A function (base address, form) that makes LIB::Api::CLASS over the session's configuration and
// calls OP(args...) in that form, waiting for the asynchronous ones; an empty base address records
// the call instead of sending it.
#define COMPETITION_CALL(LIB, CLASS, OP, ...)                                                                              \
    [](const std::string& base, ::rest::competition_test::Form form) {                                                     \
        using ::rest::competition_test::Form;                                                                              \
        const auto endpoint = ::rest::competition_test::MakeEndpoint<::rest::LIB::Api::CLASS, ::rest::LIB::Library>(base); \
        auto& api = *endpoint;                                                                                             \
        ::rest::competition_test::taskReturned = false;                                                                    \
        switch (form) {                                                                                                    \
            case Form::Plain: (void)api.OP(__VA_ARGS__); break;                                                            \
            case Form::WithHttpInfo: (void)api.OP##WithHttpInfo(__VA_ARGS__); break;                                       \
            case Form::Async: {                                                                                            \
                auto task = api.OP##Async(__VA_ARGS__);                                                                    \
                ::rest::competition_test::taskReturned = true;                                                             \
                task.Wait();                                                                                               \
                break;                                                                                                     \
            }                                                                                                              \
            case Form::WithHttpInfoAsync: {                                                                                \
                auto task = api.OP##WithHttpInfoAsync(__VA_ARGS__);                                                        \
                ::rest::competition_test::taskReturned = true;                                                             \
                task.Wait();                                                                                               \
                break;                                                                                                     \
            }                                                                                                              \
        }                                                                                                                  \
    }
