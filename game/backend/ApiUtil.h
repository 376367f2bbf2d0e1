#pragma once
// Where the session gets its backend clients: initialised once at start-up (game id, data folder,
// logger), it sets the JSON library's process-wide defaults, creates the login client and from
// then on hands out a new client per call, carrying the access token of that moment and the
// game-id header. Every client sends over the login client's one shared transport.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/backend/ILogger.h"

namespace rest::BUserApi::Api {
class UserRestControllerApi;
class UserTagRestControllerApi;
}  // namespace rest::BUserApi::Api
namespace rest::BProfileApi::Api {
class ProfileRestControllerApi;
}
namespace rest::BLevelApi::Api {
class ProgressLogRestControllerV2Api;
}
namespace rest::BCrossPromotionApi::Api {
class CrossPromotionRestControllerV2Api;
}
namespace rest::BTournamentApi::Api {
class TournamentRestControllerApi;
}
namespace rest::BConfigApi::Api {
class GameConfigRestControllerApi;
class BuildInfoRestControllerApi;
class ProfilerLogRestControllerApi;
class LibraryVersionRestControllerApi;
}  // namespace rest::BConfigApi::Api
namespace rest::BLeaderboardApi::Api {
class LeaderboardRestControllerApi;
class RankingRestControllerApi;
class ScoreRestControllerApi;
}  // namespace rest::BLeaderboardApi::Api
namespace rest::BExternalEventApi::Api {
class ExternalEventRestControllerApi;
}
namespace rest::BAdEventService::Api {
class AdEventRestControllerApi;
}
namespace rest::BGameApi::Api {
class WalletRestControllerApi;
class TeamRestControllerApi;
class TournamentRestControllerApi;
class ParticipationRestControllerApi;
class MemberRestControllerApi;
class HelpRestControllerApi;
class HelpInventoryRestControllerApi;
class RewardRestControllerApi;
class RoomRestControllerApi;
class MessageRestControllerApi;
class SessionRestControllerApi;
class EventLogRestControllerApi;
}  // namespace rest::BGameApi::Api

namespace game::DrovikApiClient {

class Authentication;

// The tournament-notification service.
struct IDefaults {
    static constexpr const char* TournamentNotificationApiVersion = "1.0.11";
    static constexpr const char* TournamentNotificationApiUrl = "notification.drovik.example/v1.0.11";
};

class ApiUtil {
public:
    ApiUtil() = delete;

    // ArgumentError for a missing or empty game id or data folder, before anything changes; the
    // login client's own refusals (a blank game id, a missing folder) after the rest took effect.
    static void Init(const std::optional<std::string>& gameId, const std::optional<std::string>& dataDirectory,
                     std::shared_ptr<ILogger> logger);
    static std::shared_ptr<DrovikApiClient::Authentication> Authentication();
    static std::string GameId();

    // The login client's current access token, read at each call.
    static std::function<std::string()> TokenProvider;

    // A new client per call; before Init each fails with MissingInstanceError.
    static std::shared_ptr<rest::BUserApi::Api::UserRestControllerApi> UserApi();
    static std::shared_ptr<rest::BProfileApi::Api::ProfileRestControllerApi> ProfileApi();
    static std::shared_ptr<rest::BGameApi::Api::WalletRestControllerApi> WalletApi();
    static std::shared_ptr<rest::BLevelApi::Api::ProgressLogRestControllerV2Api> ProgressLogApi();
    static std::shared_ptr<rest::BCrossPromotionApi::Api::CrossPromotionRestControllerV2Api> CrossPromotionApi();
    static std::shared_ptr<rest::BTournamentApi::Api::TournamentRestControllerApi> TournamentApi();
    // The game id only: no access token.
    static std::shared_ptr<rest::BConfigApi::Api::GameConfigRestControllerApi> GameConfigApi();
    static std::shared_ptr<rest::BConfigApi::Api::BuildInfoRestControllerApi> BuildInfoApi();
    static std::shared_ptr<rest::BConfigApi::Api::ProfilerLogRestControllerApi> ProfilerApi();
    static std::shared_ptr<rest::BUserApi::Api::UserTagRestControllerApi> UserTagApi();
    static std::shared_ptr<rest::BLeaderboardApi::Api::LeaderboardRestControllerApi> LeaderboardApi();
    static std::shared_ptr<rest::BLeaderboardApi::Api::RankingRestControllerApi> RankingApi();
    static std::shared_ptr<rest::BLeaderboardApi::Api::ScoreRestControllerApi> ScoresApi();
    static std::shared_ptr<rest::BExternalEventApi::Api::ExternalEventRestControllerApi> ExternalEventApi();
    static std::shared_ptr<rest::BAdEventService::Api::AdEventRestControllerApi> AdEventApi();
    static std::shared_ptr<rest::BGameApi::Api::TeamRestControllerApi> TeamApi();
    static std::shared_ptr<rest::BGameApi::Api::TournamentRestControllerApi> TeamTournamentApi();
    static std::shared_ptr<rest::BGameApi::Api::ParticipationRestControllerApi> TeamParticipationApi();
    static std::shared_ptr<rest::BGameApi::Api::MemberRestControllerApi> TeamMemberApi();
    static std::shared_ptr<rest::BGameApi::Api::HelpRestControllerApi> TeamHelpApi();
    static std::shared_ptr<rest::BGameApi::Api::HelpInventoryRestControllerApi> TeamHelpInventoryApi();
    static std::shared_ptr<rest::BGameApi::Api::RewardRestControllerApi> TeamRewardApi();
    static std::shared_ptr<rest::BGameApi::Api::RoomRestControllerApi> MessageRoomApi();
    static std::shared_ptr<rest::BGameApi::Api::MessageRestControllerApi> MessageApi();
    static std::shared_ptr<rest::BGameApi::Api::SessionRestControllerApi> SessionApi();
    static std::shared_ptr<rest::BGameApi::Api::EventLogRestControllerApi> EventLogApi();
    // The library's defaults: no token, no game id.
    static std::shared_ptr<rest::BConfigApi::Api::LibraryVersionRestControllerApi> LibraryVersionApi();

    // "wss://" host "/ws?token=" access token "&gameId=" game id, nothing escaped.
    static std::string TournamentApiWebSocketUrl();
};

}  // namespace game::DrovikApiClient
