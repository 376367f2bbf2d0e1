// The client factory: its initialisation and the JSON defaults it sets for the process, the
// configurations of its clients, and the one transport every client of the session shares.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/backend/ApiUtil.h"
#include "game/backend/Authentication.h"
#include "rest/core/Errors.h"
#include "rest/core/Model.h"
#include "rest/services/BConfigApi/Api/GameConfigRestControllerApi.h"
#include "rest/services/BConfigApi/Api/LibraryVersionRestControllerApi.h"
#include "rest/services/BConfigApi/Api/ProfilerLogRestControllerApi.h"
#include "rest/services/BGameApi/Api/TeamRestControllerApi.h"
#include "rest/services/BLeaderboardApi/Api/ScoreRestControllerApi.h"
#include "rest/services/BLevelApi/Api/ProgressLogRestControllerV2Api.h"
#include "rest/services/BProfileApi/Api/ProfileRestControllerApi.h"
#include "rest/services/BTournamentApi/Api/TournamentRestControllerApi.h"
#include "rest/services/BUserApi/Api/UserRestControllerApi.h"
#include "rest/services/BUserApi/Api/UserTagRestControllerApi.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace game::backendtest {
namespace {

using DrovikApiClient::ApiUtil;
using DrovikApiClient::Authentication;
using testing::HasSubstr;
using testkit::FakeBackend;

// A model with a member that has no JSON name of its own, one that has, and one left empty.
struct Player : rest::core::Model<Player> {
    std::optional<std::string> UserName;
    std::optional<std::string> Nick;
    std::optional<std::string> Missing;

    // Nick carries an explicit name, so the camel-case default leaves "Nick_Name" as it stands,
    // while UserName and Missing take their names from that default: UserName is written as
    // "userName".
    static constexpr auto JsonModel() {
        using namespace rest::core;
        return DescribeJson("Player", Property(&Player::UserName, "UserName"), DataMember(&Player::Nick, "Nick_Name", Optional, true),
                            Property(&Player::Missing, "Missing"));
    }
};

class ClientFactoryTest : public SessionTest {
protected:
    // Members are initialised before the constructor's body runs, so logger exists here although
    // it is declared last. Each test therefore begins with game id "g1" and the data folder
    // already taken.
    ClientFactoryTest() { ApiUtil::Init("g1", Data().string(), logger); }

    // Writes the token file directly, as if a login had left it there. The token is pasted into
    // the JSON text unescaped, so it must hold no quotes or backslashes.
    void StoreAccessToken(const std::string& token) {
        base::Files::WriteAllText(File("tokenData.dat"), R"({"access_token":")" + token + R"(","refresh_token":"r"})");
    }
    template <class Api>
    static std::optional<std::string> TokenOf(const std::shared_ptr<Api>& api) {
        // Reads what the client was configured with, without sending anything; the last test
        // checks what reaches the backend.
        return api->Configuration()->AccessToken();
    }
    template <class Api>
    static std::optional<std::string> GameIdOf(const std::shared_ptr<Api>& api) {
        return api->Configuration()->GetApiKeyWithPrefix("X-GAME-ID");
    }

    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
};

// Compares the login client by pointer: the same object after a refused Init shows that the
// session was not replaced on the way to the exception.
TEST_F(ClientFactoryTest, InitRefusesEmptyArgumentsBeforeChangingAnything) {
    const auto client = ApiUtil::Authentication();
    struct Case {
        std::optional<std::string> gameId, folder;
        const char* message;
        const char* param;
    };
    // Null and empty are tried for one argument while the other is valid, so the message and the
    // parameter name can come from the tested argument alone.
    for (const auto& c : {Case{std::nullopt, Data().string(), "gameId cannot be null or empty", "gameId"},
                          Case{"", Data().string(), "gameId cannot be null or empty", "gameId"},
                          Case{"g2", std::nullopt, "dataDirectory cannot be null or empty", "dataDirectory"},
                          Case{"g2", "", "dataDirectory cannot be null or empty", "dataDirectory"}}) {
        try {
            ApiUtil::Init(c.gameId, c.folder, logger);
            // Reached when Init returns normally. An exception of another type is not caught below
            // and fails the test by leaving it.
            ADD_FAILURE() << c.message;
        } catch (const rest::core::ArgumentError& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.ParamName(), c.param);
        }
        // Checked after every case, so a refusal that had already stored "g2" would show at the
        // case that caused it.
        EXPECT_EQ(ApiUtil::GameId(), "g1");
        EXPECT_EQ(ApiUtil::Authentication(), client);
    }
    // Blanks pass the first check and fail in the login client, after the game id and the JSON
    // defaults were taken.
    rest::core::JsonDefaults::Set(nullptr);
    EXPECT_THROW(ApiUtil::Init("  ", Data().string(), logger), rest::core::ArgumentError);
    EXPECT_EQ(ApiUtil::GameId(), "  ");
    EXPECT_EQ(ApiUtil::Authentication(), client);
    Player player;
    player.UserName = "ann";
    // The defaults were cleared just before the call, so the camel-case name and the two members
    // left out can come only from the Init that threw.
    EXPECT_EQ(rest::core::ToJsonText(player, rest::core::ResolveJsonOptions(nullptr)), R"({"userName":"ann"})");
}

TEST_F(ClientFactoryTest, TheJsonDefaultsLeaveNullsOutAndWriteCamelCase) {
    Player player;
    player.UserName = "ann";
    player.Nick = "a";
    // Shows all three rules in one text: UserName is camel-cased, Nick keeps its explicit name,
    // and Missing, being null, is left out.
    EXPECT_EQ(rest::core::ToJsonText(player, rest::core::ResolveJsonOptions(nullptr)), R"({"userName":"ann","Nick_Name":"a"})");
    // Reading ignores nulls: the member keeps what it had.
    const auto read = rest::core::FromJsonText<Player>(R"({"userName":null,"Nick_Name":"b"})", rest::core::ResolveJsonOptions(nullptr));
    // Reading starts from a new Player whose UserName is empty, so keeping what it had means
    // nullopt here; the null is accepted and raises no error.
    EXPECT_EQ(read.UserName, std::nullopt);
    EXPECT_EQ(read.Nick, "b");
}

TEST_F(ClientFactoryTest, EachClientCarriesTheTokenOfItsMoment) {
    StoreAccessToken("");
    std::filesystem::remove(File("tokenData.dat"));
    // Made while no token file exists. The file written next must not reach this client, because
    // the token is taken when a client is made and is not looked up again.
    const auto first = ApiUtil::ProfileApi();
    StoreAccessToken("tok-2");
    const auto second = ApiUtil::ProfileApi();
    EXPECT_NE(first, second);
    // An unset token and an empty one are both accepted as "no token".
    EXPECT_EQ(TokenOf(first).value_or(""), "");
    EXPECT_EQ(TokenOf(second), "tok-2");
    // The configured key reads "g1 " with a trailing blank, while the header the backend receives
    // is "g1". An expectation on the configuration has to include the blank.
    EXPECT_EQ(GameIdOf(first), "g1 ");

    // Every "token and game id" client alike.
    EXPECT_EQ(TokenOf(ApiUtil::UserApi()), "tok-2");
    EXPECT_EQ(TokenOf(ApiUtil::UserTagApi()), "tok-2");
    EXPECT_EQ(TokenOf(ApiUtil::ProgressLogApi()), "tok-2");
    EXPECT_EQ(TokenOf(ApiUtil::ProfilerApi()), "tok-2");
    EXPECT_EQ(TokenOf(ApiUtil::TeamApi()), "tok-2");
    EXPECT_EQ(TokenOf(ApiUtil::TournamentApi()), "tok-2");
    EXPECT_EQ(GameIdOf(ApiUtil::ScoresApi()), "g1 ");
    EXPECT_EQ(GameIdOf(ApiUtil::UserTagApi()), "g1 ");

    // "tok-2" is still stored at this point, so the lack of a token is a property of these two
    // clients: the configuration client carries the game id alone, the library version client
    // neither of the two.
    const auto config = ApiUtil::GameConfigApi();
    EXPECT_EQ(TokenOf(config).value_or(""), "");
    EXPECT_EQ(GameIdOf(config), "g1 ");
    const auto versions = ApiUtil::LibraryVersionApi();
    EXPECT_EQ(TokenOf(versions).value_or(""), "");
    // The prefix map may be absent altogether. The && tests for it before asking for the key, so
    // no map and a map without the id both pass.
    EXPECT_FALSE(versions->Configuration()->ApiKeyPrefix() && versions->Configuration()->ApiKeyPrefix()->ContainsKey("X-GAME-ID"));

    // The address is built anew at each call from the stored token and the plain game id, without
    // the blank. Once the file is gone the token parameter stays in the address with an empty
    // value.
    EXPECT_EQ(ApiUtil::TournamentApiWebSocketUrl(), "wss://notification.drovik.example/v1.0.11/ws?token=tok-2&gameId=g1");
    std::filesystem::remove(File("tokenData.dat"));
    EXPECT_THAT(ApiUtil::TournamentApiWebSocketUrl(), testing::EndsWith("/ws?token=&gameId=g1"));
}

// A transport holds threads and connections: the clients of the session share one instead of each
// leaving its own behind.
TEST_F(ClientFactoryTest, EveryClientSharesTheLoginClientsTransport) {
    const auto shared = Authentication::Instance()->ClientFactory().HttpClient();
    // Without this check a null pointer here would equal the null transports of other clients, and
    // the loop below would pass without proving anything.
    ASSERT_TRUE(shared);
    std::vector<std::shared_ptr<net::HttpClient>> used{
        ApiUtil::ProfileApi()->ApiClient()->HttpClient(),     ApiUtil::ProfileApi()->ApiClient()->HttpClient(),
        ApiUtil::UserApi()->ApiClient()->HttpClient(),        ApiUtil::UserTagApi()->ApiClient()->HttpClient(),
        ApiUtil::ProgressLogApi()->ApiClient()->HttpClient(), ApiUtil::ProfilerApi()->ApiClient()->HttpClient(),
        ApiUtil::GameConfigApi()->ApiClient()->HttpClient(),  ApiUtil::LibraryVersionApi()->ApiClient()->HttpClient(),
        ApiUtil::TeamApi()->ApiClient()->HttpClient(),        ApiUtil::ScoresApi()->ApiClient()->HttpClient(),
        Authentication::Instance()->ClientFactory().CreateTokenApi()->ApiClient()->HttpClient(),
        Authentication::Instance()->ClientFactory().CreateUserApi()->ApiClient()->HttpClient(),
    };
    // ProfileApi appears twice in the list because each call makes a new client: two clients of
    // the same kind must share the transport as well.
    for (std::size_t i = 0; i < used.size(); ++i) EXPECT_EQ(used[i], shared) << "client " << i;
    // Dropping a client leaves the transport as it is, for the next one.
    std::weak_ptr<net::HttpClient> watch = shared;
    ApiUtil::ProfileApi()->Dispose();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(ApiUtil::UserTagApi()->ApiClient()->HttpClient(), shared);
}

TEST_F(ClientFactoryTest, AClientSendsItsTokenAndGameIdToTheBackend) {
    // The tokens come from the backend itself, so it accepts the requests below.
    const auto [access, refresh] = backend.IssueTokens();
    (void)refresh;
    StoreAccessToken(access);
    // Both requests are started before either is awaited, so two clients use the shared transport
    // at the same time.
    auto profile = ApiUtil::ProfileApi()->GetAsync();
    auto tag = ApiUtil::UserTagApi()->Get1Async();
    ASSERT_TRUE(Finish(profile));
    ASSERT_TRUE(Finish(tag));
    // Finish has already held for both tasks; Wait is called to bring out an exception the request
    // may have ended with.
    EXPECT_NO_THROW(profile.Wait());
    EXPECT_NO_THROW(tag.Wait());
    for (const char* path : {"/v1/profiles", "/v1/user-tags"}) {
        const auto sent = backend.RequestsTo("GET", path);
        // Asserted before sent[0] is read, since an empty list has no first element. It also shows
        // that each request went out once.
        ASSERT_EQ(sent.size(), 1u) << path;
        EXPECT_EQ(sent[0].Header("Authorization"), "Bearer " + access) << path;
        EXPECT_EQ(sent[0].Header("X-GAME-ID"), "g1") << path;
    }
}

}  // namespace
}  // namespace game::backendtest
