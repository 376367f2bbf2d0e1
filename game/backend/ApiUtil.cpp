/*
 * Sets up the backend session and makes the clients of the backend services on request. Init comes
 * first: it stores the game id and the logger, sets the JSON defaults and starts the
 * authentication, whose client factory the getters use. Most getters build a new configuration
 * with the current token and the game id and have the factory put a client on its shared
 * transport; two need less. No client is kept here, so asking again gives one with the token of
 * that moment.
 */
#include "game/backend/ApiUtil.h"

#include <mutex>

#include "game/backend/Authentication.h"
#include "game/backend/BackendAddress.h"
#include "rest/core/Errors.h"
#include "rest/core/JsonSettings.h"
#include "rest/services/BAdEventService/Api/AdEventRestControllerApi.h"
#include "rest/services/BConfigApi/Api/BuildInfoRestControllerApi.h"
#include "rest/services/BConfigApi/Api/GameConfigRestControllerApi.h"
#include "rest/services/BConfigApi/Api/LibraryVersionRestControllerApi.h"
#include "rest/services/BConfigApi/Api/ProfilerLogRestControllerApi.h"
#include "rest/services/BCrossPromotionApi/Api/CrossPromotionRestControllerV2Api.h"
#include "rest/services/BExternalEventApi/Api/ExternalEventRestControllerApi.h"
#include "rest/services/BGameApi/Api/EventLogRestControllerApi.h"
#include "rest/services/BGameApi/Api/HelpInventoryRestControllerApi.h"
#include "rest/services/BGameApi/Api/HelpRestControllerApi.h"
#include "rest/services/BGameApi/Api/MemberRestControllerApi.h"
#include "rest/services/BGameApi/Api/MessageRestControllerApi.h"
#include "rest/services/BGameApi/Api/ParticipationRestControllerApi.h"
#include "rest/services/BGameApi/Api/RewardRestControllerApi.h"
#include "rest/services/BGameApi/Api/RoomRestControllerApi.h"
#include "rest/services/BGameApi/Api/SessionRestControllerApi.h"
#include "rest/services/BGameApi/Api/TeamRestControllerApi.h"
#include "rest/services/BGameApi/Api/TournamentRestControllerApi.h"
#include "rest/services/BGameApi/Api/WalletRestControllerApi.h"
#include "rest/services/BLeaderboardApi/Api/LeaderboardRestControllerApi.h"
#include "rest/services/BLeaderboardApi/Api/RankingRestControllerApi.h"
#include "rest/services/BLeaderboardApi/Api/ScoreRestControllerApi.h"
#include "rest/services/BLevelApi/Api/ProgressLogRestControllerV2Api.h"
#include "rest/services/BProfileApi/Api/ProfileRestControllerApi.h"
#include "rest/services/BTournamentApi/Api/TournamentRestControllerApi.h"
#include "rest/services/BUserApi/Api/UserRestControllerApi.h"
#include "rest/services/BUserApi/Api/UserTagRestControllerApi.h"

namespace game::DrovikApiClient {

namespace {

// Guards the game id and the logger below, which Init may replace while another thread reads the
// id.
std::mutex s_mutex;
std::string s_gameId;
// The console logger serves until Init is given another one.
std::shared_ptr<ILogger> s_logger = std::make_shared<ConsoleLogger>();

// Null values left out (and ignored on reading), undeclared member names in camelCase. Made once.
const rest::core::JsonSerializerSettingsPtr& SessionJsonDefaults() {
    // The initialisation of a local static is thread-safe, so threads that arrive together get the
    // same settings object.
    static const rest::core::JsonSerializerSettingsPtr settings = [] {
        auto made = std::make_shared<rest::core::JsonSerializerSettings>();
        made->NullValues = rest::core::NullValueHandling::Ignore;
        made->Naming = rest::core::JsonNaming::CamelCase;
        return rest::core::JsonSerializerSettingsPtr(std::move(made));
    }();
    return settings;
}

// Throws when there is no authentication instance, and with it each client getter below. The
// reference belongs to the current instance, so callers use it for one client and do not store it.
AuthClient::ApiClientFactory& Factory() {
    const auto instance = Authentication::Instance();
    if (!instance) throw MissingInstanceError();
    return instance->ClientFactory();
}

// For calls that carry the game id but no token; the token provider is not called.
template <class Lib>
std::shared_ptr<rest::core::Configuration<Lib>> GameIdConfiguration() {
    auto configuration = std::make_shared<rest::core::Configuration<Lib>>();
    BackendAddress::ApplyTo(*configuration);
    configuration->SetApiKeyPrefix(Authentication::GetApiKeyPrefix());
    return configuration;
}

// "token and game id": the token of this moment, then the game-id prefix.
template <class Lib>
std::shared_ptr<rest::core::Configuration<Lib>> TokenAndGameIdConfiguration() {
    auto configuration = std::make_shared<rest::core::Configuration<Lib>>();
    BackendAddress::ApplyTo(*configuration);
    // Called once for each client made, and the result is stored as text. A client that its caller
    // keeps goes on with this token after a refresh, so ask for a new client instead of holding
    // one.
    configuration->SetAccessToken(ApiUtil::TokenProvider());
    configuration->SetApiKeyPrefix(Authentication::GetApiKeyPrefix());
    return configuration;
}

// The factory is fetched first, so a missing instance throws before the token provider is called
// or a configuration is made.
template <class Api, class Lib>
std::shared_ptr<Api> WithTokenAndGameId() {
    auto& factory = Factory();
    return factory.Create<Api>(TokenAndGameIdConfiguration<Lib>());
}

}  // namespace

// Called anew for each configuration with a token, so replacing this function takes effect from
// the next client on. The qualified name is needed because ApiUtil has a member called
// Authentication, which hides the class.
std::function<std::string()> ApiUtil::TokenProvider = DrovikApiClient::Authentication::TokenProvider();

void ApiUtil::Init(const std::optional<std::string>& gameId, const std::optional<std::string>& dataDirectory,
                   std::shared_ptr<ILogger> logger) {
    // Both arguments are checked before anything is changed, so a refused call leaves the game id,
    // the logger and the JSON defaults as they were.
    if (!gameId || gameId->empty()) throw rest::core::ArgumentError("gameId cannot be null or empty", "gameId");
    if (!dataDirectory || dataDirectory->empty())
        throw rest::core::ArgumentError("dataDirectory cannot be null or empty", "dataDirectory");
    std::shared_ptr<ILogger> current;
    {
        // The lock covers only the two statics. It is released before the authentication starts,
        // so code run from there can call GameId() without blocking on this mutex.
        std::lock_guard lock(s_mutex);
        s_gameId = *gameId;
        // A null logger keeps the one in use: the console logger at first, or the one from an
        // earlier Init.
        if (logger) s_logger = std::move(logger);
        current = s_logger;
    }
    // Set before the authentication starts, so that its requests already find these defaults.
    rest::core::JsonDefaults::Set(SessionJsonDefaults());
    DrovikApiClient::Authentication::Init(gameId, *dataDirectory, std::move(current));
}

// Gives null while there is no instance; callers must check, as TournamentApiWebSocketUrl does.
std::shared_ptr<Authentication> ApiUtil::Authentication() { return DrovikApiClient::Authentication::Instance(); }

// Returns a copy made under the lock, so the caller's text stays whole if Init runs again. Empty
// until the first Init.
std::string ApiUtil::GameId() {
    std::lock_guard lock(s_mutex);
    return s_gameId;
}

// The pattern of most getters below: a new client with the current token and the game id, or an
// exception when there is no instance. The type pair must match, since the second type selects the
// library whose configuration the client takes. This is the user service, not the auth-server
// client of the same class name that the factory's CreateUserApi makes.
std::shared_ptr<rest::BUserApi::Api::UserRestControllerApi> ApiUtil::UserApi() {
    return WithTokenAndGameId<rest::BUserApi::Api::UserRestControllerApi, rest::BUserApi::Library>();
}
std::shared_ptr<rest::BProfileApi::Api::ProfileRestControllerApi> ApiUtil::ProfileApi() {
    return WithTokenAndGameId<rest::BProfileApi::Api::ProfileRestControllerApi, rest::BProfileApi::Library>();
}
std::shared_ptr<rest::BGameApi::Api::WalletRestControllerApi> ApiUtil::WalletApi() {
    return WithTokenAndGameId<rest::BGameApi::Api::WalletRestControllerApi, rest::BGameApi::Library>();
}
std::shared_ptr<rest::BLevelApi::Api::ProgressLogRestControllerV2Api> ApiUtil::ProgressLogApi() {
    return WithTokenAndGameId<rest::BLevelApi::Api::ProgressLogRestControllerV2Api, rest::BLevelApi::Library>();
}
std::shared_ptr<rest::BCrossPromotionApi::Api::CrossPromotionRestControllerV2Api> ApiUtil::CrossPromotionApi() {
    return WithTokenAndGameId<rest::BCrossPromotionApi::Api::CrossPromotionRestControllerV2Api, rest::BCrossPromotionApi::Library>();
}
// The client of the separate tournament service; TeamTournamentApi below has the same class name
// but belongs to the game service.
std::shared_ptr<rest::BTournamentApi::Api::TournamentRestControllerApi> ApiUtil::TournamentApi() {
    return WithTokenAndGameId<rest::BTournamentApi::Api::TournamentRestControllerApi, rest::BTournamentApi::Library>();
}
// The game configuration is requested with the game id alone, so no token is needed to read it. An
// authentication instance must still exist, because the factory belongs to it.
std::shared_ptr<rest::BConfigApi::Api::GameConfigRestControllerApi> ApiUtil::GameConfigApi() {
    auto& factory = Factory();
    return factory.Create<rest::BConfigApi::Api::GameConfigRestControllerApi>(GameIdConfiguration<rest::BConfigApi::Library>());
}
// Unlike the game configuration from the same library, this call and the profiler log carry the
// token.
std::shared_ptr<rest::BConfigApi::Api::BuildInfoRestControllerApi> ApiUtil::BuildInfoApi() {
    return WithTokenAndGameId<rest::BConfigApi::Api::BuildInfoRestControllerApi, rest::BConfigApi::Library>();
}
std::shared_ptr<rest::BConfigApi::Api::ProfilerLogRestControllerApi> ApiUtil::ProfilerApi() {
    return WithTokenAndGameId<rest::BConfigApi::Api::ProfilerLogRestControllerApi, rest::BConfigApi::Library>();
}
std::shared_ptr<rest::BUserApi::Api::UserTagRestControllerApi> ApiUtil::UserTagApi() {
    return WithTokenAndGameId<rest::BUserApi::Api::UserTagRestControllerApi, rest::BUserApi::Library>();
}
// The leaderboard, ranking and score clients share one library and differ only in the controller
// they call.
std::shared_ptr<rest::BLeaderboardApi::Api::LeaderboardRestControllerApi> ApiUtil::LeaderboardApi() {
    return WithTokenAndGameId<rest::BLeaderboardApi::Api::LeaderboardRestControllerApi, rest::BLeaderboardApi::Library>();
}
std::shared_ptr<rest::BLeaderboardApi::Api::RankingRestControllerApi> ApiUtil::RankingApi() {
    return WithTokenAndGameId<rest::BLeaderboardApi::Api::RankingRestControllerApi, rest::BLeaderboardApi::Library>();
}
std::shared_ptr<rest::BLeaderboardApi::Api::ScoreRestControllerApi> ApiUtil::ScoresApi() {
    return WithTokenAndGameId<rest::BLeaderboardApi::Api::ScoreRestControllerApi, rest::BLeaderboardApi::Library>();
}
std::shared_ptr<rest::BExternalEventApi::Api::ExternalEventRestControllerApi> ApiUtil::ExternalEventApi() {
    return WithTokenAndGameId<rest::BExternalEventApi::Api::ExternalEventRestControllerApi, rest::BExternalEventApi::Library>();
}
std::shared_ptr<rest::BAdEventService::Api::AdEventRestControllerApi> ApiUtil::AdEventApi() {
    return WithTokenAndGameId<rest::BAdEventService::Api::AdEventRestControllerApi, rest::BAdEventService::Library>();
}
// From here through EventLogApi the getters build on the game service's library, as WalletApi
// does. Each client gets a configuration of its own, so setting up one does not alter another.
std::shared_ptr<rest::BGameApi::Api::TeamRestControllerApi> ApiUtil::TeamApi() {
    return WithTokenAndGameId<rest::BGameApi::Api::TeamRestControllerApi, rest::BGameApi::Library>();
}
std::shared_ptr<rest::BGameApi::Api::TournamentRestControllerApi> ApiUtil::TeamTournamentApi() {
    return WithTokenAndGameId<rest::BGameApi::Api::TournamentRestControllerApi, rest::BGameApi::Library>();
}
std::shared_ptr<rest::BGameApi::Api::ParticipationRestControllerApi> ApiUtil::TeamParticipationApi() {
    return WithTokenAndGameId<rest::BGameApi::Api::ParticipationRestControllerApi, rest::BGameApi::Library>();
}
std::shared_ptr<rest::BGameApi::Api::MemberRestControllerApi> ApiUtil::TeamMemberApi() {
    return WithTokenAndGameId<rest::BGameApi::Api::MemberRestControllerApi, rest::BGameApi::Library>();
}
std::shared_ptr<rest::BGameApi::Api::HelpRestControllerApi> ApiUtil::TeamHelpApi() {
    return WithTokenAndGameId<rest::BGameApi::Api::HelpRestControllerApi, rest::BGameApi::Library>();
}
std::shared_ptr<rest::BGameApi::Api::HelpInventoryRestControllerApi> ApiUtil::TeamHelpInventoryApi() {
    return WithTokenAndGameId<rest::BGameApi::Api::HelpInventoryRestControllerApi, rest::BGameApi::Library>();
}
std::shared_ptr<rest::BGameApi::Api::RewardRestControllerApi> ApiUtil::TeamRewardApi() {
    return WithTokenAndGameId<rest::BGameApi::Api::RewardRestControllerApi, rest::BGameApi::Library>();
}
std::shared_ptr<rest::BGameApi::Api::RoomRestControllerApi> ApiUtil::MessageRoomApi() {
    return WithTokenAndGameId<rest::BGameApi::Api::RoomRestControllerApi, rest::BGameApi::Library>();
}
std::shared_ptr<rest::BGameApi::Api::MessageRestControllerApi> ApiUtil::MessageApi() {
    return WithTokenAndGameId<rest::BGameApi::Api::MessageRestControllerApi, rest::BGameApi::Library>();
}
std::shared_ptr<rest::BGameApi::Api::SessionRestControllerApi> ApiUtil::SessionApi() {
    return WithTokenAndGameId<rest::BGameApi::Api::SessionRestControllerApi, rest::BGameApi::Library>();
}
std::shared_ptr<rest::BGameApi::Api::EventLogRestControllerApi> ApiUtil::EventLogApi() {
    return WithTokenAndGameId<rest::BGameApi::Api::EventLogRestControllerApi, rest::BGameApi::Library>();
}
// Carries neither a token nor a game id. It uses the library's global configuration, or a new one
// with only the backend address applied when an address override is set.
std::shared_ptr<rest::BConfigApi::Api::LibraryVersionRestControllerApi> ApiUtil::LibraryVersionApi() {
    return Factory().WithLibraryDefaults<rest::BConfigApi::Api::LibraryVersionRestControllerApi, rest::BConfigApi::Library>();
}

// Joins the address, the token and the game id: with token "abc" and game id "g1" the text ends in
// "/ws?token=abc&gameId=g1". The token is read from the instance at this moment, not through
// TokenProvider, so build the address again for each connection.
std::string ApiUtil::TournamentApiWebSocketUrl() {
    // Holding the pointer keeps the instance alive until its token has been read. Inside ApiUtil
    // this name is the member function, not the class.
    const auto instance = Authentication();
    if (!instance) throw MissingInstanceError();
    return std::string("wss://") + IDefaults::TournamentNotificationApiUrl + "/ws?token=" + instance->AccessToken() +
           "&gameId=" + GameId();
}

}  // namespace game::DrovikApiClient
