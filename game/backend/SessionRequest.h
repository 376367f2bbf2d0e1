#pragma once
// One backend request of a session service: the client is made for the request, so it carries
// the access token held at that moment, not the one of the service's start. When the backend
// refuses the request as unauthorized (the session outlived its token), the token is renewed
// once and the request sent once more on a new client.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "base/Task.h"
#include "game/backend/ApiUtil.h"
#include "game/backend/AuthService.h"

namespace game {

inline constexpr int kUnauthorized = 401;

// The answer held a record (not an empty body, not the JSON null).
template <class Answer>
bool HasRecord(const Answer& answer) {
    const auto& raw = answer.RawContent();
    return raw && !raw->empty() && *raw != "null";
}

// Exception: the client library's ApiException.
template <class Exception, class Result, class Api>
base::Task<Result> SendWithCurrentToken(std::shared_ptr<AuthService> auth, std::function<std::shared_ptr<Api>()> makeClient,
                                        std::function<base::Task<Result>(Api&)> send) {
    for (int attempt = 0;; ++attempt) {
        const std::string token = DrovikApiClient::ApiUtil::TokenProvider();
        const std::shared_ptr<Api> client = makeClient();
        std::exception_ptr refused;
        try {
            base::Task<Result> sending = send(*client);
            co_return co_await sending;
        } catch (const Exception& e) {
            if (attempt > 0 || e.ErrorCode() != kUnauthorized || !auth) throw;
            refused = std::current_exception();
        }
        base::Task<bool> renewed = auth->RenewAfterUnauthorized(token);
        if (!co_await renewed) std::rethrow_exception(refused);
    }
}

}  // namespace game
