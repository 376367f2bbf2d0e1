// The tournament service's models: the rank's member "rank", the two day numberings, the
// optional platform, free-form game data, nested blocks, and the constructors' refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "rest/services/BTournamentApi/Model/EventInfo.h"
#include "rest/services/BTournamentApi/Model/Player.h"
#include "rest/services/BTournamentApi/Model/Rank.h"
#include "rest/services/BTournamentApi/Model/Tournament.h"
#include "rest/services/BGameApi/Model/DateRange.h"
#include "tests/rest/competition/Models.h"

namespace rest::competition_test {
namespace {

using namespace BTournamentApi::Model;
using JsonMap = std::map<std::string, nlohmann::json>;
using testing::HasSubstr;
using testing::Not;

const std::string kUuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string kRange = R"({"startDate":"2025-01-31T13:45:00Z","endDate":"2025-02-01T00:00:00Z","remainingTime":60,)"
                           R"("currentUtcTime":"2025-01-31T14:00:00Z"})";
const std::string kUser = R"({"region":"TR","id":")" + kUuid + R"(","username":"ann","deviceId":"d","vendorAdId":"v","game":"g",)"
                          R"("profile":{"displayName":"Ann","avatarIconUrl":"a.png"},"gameData":{"lvl":3,"bag":[1,{"x":true}]}})";

TEST(TournamentModelsTest, FullConstructorsRefuseTheFirstMissingValue) {
    const std::optional<std::string> n;
    struct Case {
        std::function<void()> make;
        const char* refusal;
    };
    const std::vector<Case> cases = {
        {[] { Tournament(); }, "name is a required property for Tournament and cannot be null"},
        {[] { Tournament({}, "n"); }, "eventDays is a required property for Tournament and cannot be null"},
        {[] { Tournament({}, "n", std::vector<Tournament::EventDaysEnum>{}); },
         "dateRange is a required property for Tournament and cannot be null"},
        {[] { Tournament({}, "n", std::vector<Tournament::EventDaysEnum>{}, 0, 0, {}, DateRange()); }, "made"},
        {[] { Event(); }, "dateRange is a required property for Event and cannot be null"},
        {[] { EventInfo(); }, "eventData is a required property for EventInfo and cannot be null"},
        {[] { Match(); }, "name is a required property for Match and cannot be null"},
        {[] { Match({}, "m"); }, "dateRange is a required property for Match and cannot be null"},
        {[] { Player(); }, "user is a required property for Player and cannot be null"},
        {[] { Player({}, 0, Read<User>(kUser)); }, "match is a required property for Player and cannot be null"},
        {[] { Rank(); }, "user is a required property for Rank and cannot be null"},
        {[] { User(); }, "username is a required property for User and cannot be null"},
        {[] { User({}, "u"); }, "deviceId is a required property for User and cannot be null"},
        {[] { User({}, "u", "d"); }, "vendorAdId is a required property for User and cannot be null"},
        {[] { User({}, "u", "d", "v"); }, "game is a required property for User and cannot be null"},
        {[] { User({}, "u", "d", "v", {}, {}, "g"); }, "profile is a required property for User and cannot be null"},
        {[] { User({}, "u", "d", "v", {}, {}, "g", Profile("A", "a")); }, "gameData is a required property for User and cannot be null"},
        {[] { Profile(); }, "displayName is a required property for Profile and cannot be null"},
        {[&] { Profile("A", n); }, "avatarIconUrl is a required property for Profile and cannot be null"},
        {[] { DateRange(); }, "made"},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.make), c.refusal);
}

TEST(TournamentModelsTest, ARanksPositionTravelsAsRank) {
    const std::string json = R"({"rank":3,"score":-5,"createdAt":"2025-01-31T13:45:00Z","updatedAt":"2025-01-31T13:45:00Z","user":)" +
                             kUser + "}";
    const auto rank = Read<Rank>(json);
    EXPECT_EQ(rank.VarRank, 3);
    EXPECT_EQ(Compact(rank), R"({"rank":3,"score":-5,"createdAt":"2025-01-31T13:45:00Z","updatedAt":"2025-01-31T13:45:00Z","user":)"
                             R"({"region":"TR","id":")" + kUuid +
                                 R"(","username":"ann","deviceId":"d","vendorAdId":"v","game":"g","profile":{"displayName":"Ann",)"
                                 R"("avatarIconUrl":"a.png"},"gameData":{"bag":[1,{"x":true}],"lvl":3}}})")
        << "no platform member when it is absent; nested game data as it came";
    EXPECT_THAT(rank.ToString(), HasSubstr("class Rank {\n  VarRank: 3\n  Score: -5\n"));
    EXPECT_THAT(rank.ToString(), HasSubstr("  Platform: \n  Region: TR\n"));
    EXPECT_THAT(ReadError<Rank>(R"({"varRank":3,"score":1,"createdAt":"2025-01-31T13:45:00Z","updatedAt":"2025-01-31T13:45:00Z",)"
                                R"("user":)" + kUser + "}"),
                HasSubstr("'rank'"));

    auto user = Read<User>(R"({"platform":"ANDROID",)" + kUser.substr(1));
    EXPECT_EQ(user.Platform, User::PlatformEnum::ANDROID);
    EXPECT_THAT(Compact(user), HasSubstr(R"({"platform":"ANDROID","region":"TR",)"));
    EXPECT_EQ(user.GameData->at("bag")[1]["x"], true);
    EXPECT_THAT(ReadError<User>(R"({"platform":"WEB",)" + kUser.substr(1)), HasSubstr("enumeration"));
}

TEST(TournamentModelsTest, TournamentsEventsAndPlayers) {
    const std::string json = R"({"region":"WORLD_WIDE","matchType":"FIRST_TO_SCORE","scoreSubmissionType":"TEAM_BASED","id":")" + kUuid +
                             R"(","name":"Cup","eventDays":["MONDAY","SUNDAY"],"eventDuration":2,"matchDuration":1,"dateRange":)" + kRange +
                             "}";
    const auto tournament = Read<Tournament>(json);
    EXPECT_EQ(tournament.MatchType, Tournament::MatchTypeEnum::FIRSTTOSCORE);
    EXPECT_EQ(tournament.ScoreSubmissionType, Tournament::ScoreSubmissionTypeEnum::TEAMBASED);
    EXPECT_EQ(tournament.Region, Tournament::RegionEnum::WORLDWIDE);
    ASSERT_TRUE(tournament.EventDays);
    EXPECT_EQ(std::vector<int>({static_cast<int>((*tournament.EventDays)[0]), static_cast<int>((*tournament.EventDays)[1])}),
              std::vector<int>({1, 7}));
    EXPECT_EQ(Compact(tournament), json);
    EXPECT_THAT(tournament.ToString(), HasSubstr("  EventDays: List\n"));
    EXPECT_THAT(tournament.ToString(), HasSubstr("  MatchType: FIRSTTOSCORE\n"));
    EXPECT_THAT(ReadError<Tournament>(json.substr(0, json.find(R"(,"dateRange")")) + "}"), HasSubstr("'dateRange'"));

    const auto info = Read<EventInfo>(R"({"active":true,"eventData":{"dayOfWeek":"MONDAY","dateRange":)" + kRange + "}}");
    EXPECT_EQ(static_cast<int>(info.EventData->DayOfWeek), 0) << "an event's weekday is numbered from 0";
    EXPECT_THAT(info.ToString(), HasSubstr("class EventInfo {\n  Active: True\n  EventData: class Event {\n"));
    EXPECT_THAT(ReadError<EventInfo>(R"({"active":true,"eventData":{"dayOfWeek":"MONDAY"}})"), HasSubstr("'dateRange'"));

    const std::string match = R"({"status":"STARTED","id":")" + kUuid + R"(","name":"m1","dateRange":)" + kRange + "}";
    const auto player = Read<Player>(R"({"status":"LEFT","id":")" + kUuid + R"(","score":12,"user":)" + kUser + R"(,"match":)" + match + "}");
    EXPECT_EQ(player.Status, Player::StatusEnum::LEFT);
    EXPECT_EQ(player.Match->Status, Match::StatusEnum::STARTED);
    const std::string text = player.ToString();
    EXPECT_THAT(text, HasSubstr("  GameData: Map\n}\n\n  Match: class Match {\n"));
    EXPECT_THAT(text, HasSubstr("  CurrentUtcTime: 01/31/2025 14:00:00\n}\n\n}\n\n  Status: LEFT\n}\n"))
        << "each nested block is followed by an empty line";

    // The date range is the same record as the game service's, of a type of its own.
    static_assert(!std::is_same_v<DateRange, BGameApi::Model::DateRange>);
    EXPECT_EQ(Compact(Read<DateRange>(kRange)), Compact(Read<BGameApi::Model::DateRange>(kRange)));
}

}  // namespace
}  // namespace rest::competition_test
