#pragma once
// The rows of the competition operation tests: one per operation (and a few more for the edge of
// a parameter), each a call made in any of the four forms and the request it must send. The rows
// of each client are compiled apart, the slowest sources of the suite when they were one.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "tests/rest/competition/Session.h"

namespace rest::competition_test {

using Call = std::function<void(const std::string& base, Form form)>;

struct OperationCase {
    const char* name;              // the operation, as the exception factory is told it
    Call call;
    std::string request;           // request line without the version
    bool secured;                  // "X-GAME-ID" and "Authorization" go with it
    std::optional<std::string> body;
    std::string answer = "null";   // a success body that the result type reads
};

using JsonMap = std::map<std::string, nlohmann::json>;
inline const base::DateTime kTime(2025, 1, 31, 13, 45, 0, base::DateTimeKind::Utc);

// The game service's operations (GameOperations.cpp), the leaderboard and tournament services'
// (RankingOperations.cpp).
const std::vector<OperationCase>& GameOperations();
const std::vector<OperationCase>& RankingOperations();

}  // namespace rest::competition_test
