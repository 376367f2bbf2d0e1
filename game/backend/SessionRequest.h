#pragma once
// One backend request of a session service: the client is made for the request, so it carries
// the access token held at that moment, not the one of the service's start. When the backend
// refuses the request as unauthorized (the session outlived its token), the token is renewed
// once (a refresh, or a new login when no token is held any more) and the request sent once
// more on a new client.
//
// An answer is delivered only with a status from 200 to 299. The generated clients raise their
// error from 400 on; below that, a redirect the transport did not follow or an informational
// status would pass as success with no record in it, so it is raised here as the same error.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/StringUtil.h"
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

// The answer itself when its status is a success; otherwise the library's error, as the client
// raises it for a status of 400 or more.
template <class Exception, class Answer>
const Answer& Delivered(const Answer& answer, std::string_view operation) {
    const int status = answer.StatusCode();
    if (status >= 200 && status <= 299) return answer;
    throw Exception(status,
                    "Error calling " + std::string(operation) + ": " + base::StringUtil::Excerpt(answer.RawContent().value_or("")),
                    answer.RawContent(), answer.Headers());
}

// Exception: the client library's ApiException; Answer: the client's whole answer (ApiResponse).
template <class Exception, class Answer, class Api>
base::Task<Answer> SendWithCurrentToken(std::shared_ptr<AuthService> auth, std::function<std::shared_ptr<Api>()> makeClient,
                                        std::string operation, std::function<base::Task<Answer>(Api&)> send) {
    for (int attempt = 0;; ++attempt) {
        const std::string token = DrovikApiClient::ApiUtil::TokenProvider();
        const std::shared_ptr<Api> client = makeClient();
        std::exception_ptr refused;
        try {
            base::Task<Answer> sending = send(*client);
            Answer answer = co_await sending;
            Delivered<Exception>(answer, operation);
            co_return answer;
        } catch (const Exception& e) {
            if (attempt > 0 || e.ErrorCode() != kUnauthorized || !auth) throw;
            refused = std::current_exception();
        }
        base::Task<bool> renewed = auth->RenewAfterUnauthorized(token);
        if (!co_await renewed) std::rethrow_exception(refused);
    }
}

}  // namespace game
