#pragma once
// What the competition client tests share: the session's configuration (an access token and the
// game identifier as the prefix of "X-GAME-ID", as the client factory gives it), fixed
// identifiers, and a call of one operation in each of its four forms.
#include <memory>
#include <string>

#include "base/Guid.h"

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

}  // namespace rest::competition_test

// A function (base address, form) that makes LIB::Api::CLASS over the session's configuration and
// calls OP(args...) in that form, waiting for the asynchronous ones.
#define COMPETITION_CALL(LIB, CLASS, OP, ...)                                                       \
    [](const std::string& base, ::rest::competition_test::Form form) {                           \
        using ::rest::competition_test::Form;                                                     \
        ::rest::LIB::Api::CLASS api(::rest::competition_test::Session<::rest::LIB::Client>(base)); \
        ::rest::competition_test::taskReturned = false;                                           \
        switch (form) {                                                                           \
            case Form::Plain: (void)api.OP(__VA_ARGS__); break;                                   \
            case Form::WithHttpInfo: (void)api.OP##WithHttpInfo(__VA_ARGS__); break;              \
            case Form::Async: {                                                                   \
                auto task = api.OP##Async(__VA_ARGS__);                                           \
                ::rest::competition_test::taskReturned = true;                                    \
                task.Wait();                                                                      \
                break;                                                                            \
            }                                                                                     \
            case Form::WithHttpInfoAsync: {                                                       \
                auto task = api.OP##WithHttpInfoAsync(__VA_ARGS__);                               \
                ::rest::competition_test::taskReturned = true;                                    \
                task.Wait();                                                                      \
                break;                                                                            \
            }                                                                                     \
        }                                                                                         \
    }
