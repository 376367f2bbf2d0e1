#pragma once
// The live tournament notifications as the client library declares them (users joining, scores,
// finished matches, server-sent events, web-socket messages). Nothing in the game makes or
// reads them yet.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "rest/core/DateTimeOffset.h"
#include "rest/services/BTournamentApi/Model/Match.h"

namespace game::DrovikApiClient {

enum class MatchStatus { PENDING = 0, STARTED = 1, FINISHED = 2 };

struct UserJoinedInfo {
    std::string TournamentName;
    std::string MatchId;
    DrovikApiClient::MatchStatus MatchStatus = DrovikApiClient::MatchStatus::PENDING;
    std::string UserId;
};

struct ScoreInfo {
    std::int64_t Score = 0;
    std::int32_t Rank = 0;
    std::string UserId;
    rest::core::DateTimeOffset CreatedAt;
    rest::core::DateTimeOffset UpdatedAt;
};

struct ScoreInfoList {
    std::string DeviceId;
    std::optional<rest::BTournamentApi::Model::Match> Match;
    std::vector<ScoreInfo> Scores;
};

struct ServerSentEvent {
    std::int32_t Id = 0;
    std::int64_t Timestamp = 0;
    std::string Channel;
    std::string Message;
};

struct MatchFinishedInfo {
    std::string MatchId;
    MatchStatus Status = MatchStatus::PENDING;
};

struct WebSocketMessage {
    std::string Type;
    // A JSON object; none until set.
    std::shared_ptr<nlohmann::json> Content;
};

}  // namespace game::DrovikApiClient
