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

// Checks the tournament models by reading fixed JSON into them, writing them back and comparing
// the text, and by making them directly through their constructors. The constants here are
// fragments that the tests join into larger documents, so a change to one reaches several
// expectations. They initialise in order of definition, and kUser is built from kUuid, so kUuid
// has to stay above it. Reading, writing, refusals and shape comparison go through shared helpers,
// which leaves mostly inputs and expected results in the tests.
const std::string kUuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
// Member order matters here: the tournament test embeds this text and expects the model to write
// back exactly the same characters.
const std::string kRange = R"({"startDate":"2025-01-31T13:45:00Z","endDate":"2025-02-01T00:00:00Z","remainingTime":60,)"
                           R"("currentUtcTime":"2025-01-31T14:00:00Z"})";
// The game data lists "lvl" before "bag", but a model writes its keys sorted, "bag" first, so this
// text cannot double as the expected output. There is no "platform" member; tests that need one
// put it in front.
const std::string kUser = R"({"region":"TR","id":")" + kUuid + R"(","username":"ann","deviceId":"d","vendorAdId":"v","game":"g",)"
                          R"("profile":{"displayName":"Ann","avatarIconUrl":"a.png"},"gameData":{"lvl":3,"bag":[1,{"x":true}]}})";

// Each row for a model supplies one more value than the row before, which moves the refusal on to
// the next required member: Tournament complains of name, then eventDays, then dateRange. Numbers,
// identifiers and enumerations left at their defaults are not refused, and an empty list of days
// counts as a value.
TEST(TournamentModelsTest, FullConstructorsRefuseTheFirstMissingValue) {
    // An empty optional passed explicitly, so that the avatar row covers a null handed over by the
    // caller as well as the omitted arguments of the other rows.
    const std::optional<std::string> n;
    struct Case {
        std::function<void()> make;
        const char* refusal;
    };
    // The constructors sit inside lambdas so that they throw when a row is run, not while the
    // table is being built. "made" is the result expected where construction succeeds.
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
    // EXPECT_EQ does not stop the loop, so one wrong refusal still lets the remaining rows run.
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.make), c.refusal);
}

// The member is VarRank in C++ and in the text form but "rank" in JSON, and the two names must not
// be mixed up in either direction.
TEST(TournamentModelsTest, ARanksPositionTravelsAsRank) {
    const std::string json = R"({"rank":3,"score":-5,"createdAt":"2025-01-31T13:45:00Z","updatedAt":"2025-01-31T13:45:00Z","user":)" +
                             kUser + "}";
    const auto rank = Read<Rank>(json);
    EXPECT_EQ(rank.VarRank, 3);
    // Comparing the whole text also proves what is missing: an absent platform is left out, not
    // written as null. The only difference from the input is the sorted order of the game data's
    // keys.
    EXPECT_EQ(Compact(rank), R"({"rank":3,"score":-5,"createdAt":"2025-01-31T13:45:00Z","updatedAt":"2025-01-31T13:45:00Z","user":)"
                             R"({"region":"TR","id":")" + kUuid +
                                 R"(","username":"ann","deviceId":"d","vendorAdId":"v","game":"g","profile":{"displayName":"Ann",)"
                                 R"("avatarIconUrl":"a.png"},"gameData":{"bag":[1,{"x":true}],"lvl":3}}})")
        << "no platform member when it is absent; nested game data as it came";
    EXPECT_THAT(rank.ToString(), HasSubstr("class Rank {\n  VarRank: 3\n  Score: -5\n"));
    // The text form differs from the JSON here: an absent platform still gets its line, with
    // nothing after the colon and space.
    EXPECT_THAT(rank.ToString(), HasSubstr("  Platform: \n  Region: TR\n"));
    // All the other members are present, so the error can only come from "rank" being absent;
    // "varRank" is not accepted in its place.
    EXPECT_THAT(ReadError<Rank>(R"({"varRank":3,"score":1,"createdAt":"2025-01-31T13:45:00Z","updatedAt":"2025-01-31T13:45:00Z",)"
                                R"("user":)" + kUser + "}"),
                HasSubstr("'rank'"));

    // substr(1) drops the opening brace of kUser, so the new prefix supplies the brace and the
    // platform, and the rest follows as ordinary members.
    auto user = Read<User>(R"({"platform":"ANDROID",)" + kUser.substr(1));
    EXPECT_EQ(user.Platform, User::PlatformEnum::ANDROID);
    EXPECT_THAT(Compact(user), HasSubstr(R"({"platform":"ANDROID","region":"TR",)"));
    // Free-form data stays JSON values after reading: element 1 of "bag" is the object {"x":true},
    // reached without a model type.
    EXPECT_EQ(user.GameData->at("bag")[1]["x"], true);
    EXPECT_THAT(ReadError<User>(R"({"platform":"WEB",)" + kUser.substr(1)), HasSubstr("enumeration"));
}

// The document lists its members in the order the model writes them, so the same string serves as
// input and as expected output.
TEST(TournamentModelsTest, TournamentsEventsAndPlayers) {
    const std::string json = R"({"region":"WORLD_WIDE","matchType":"FIRST_TO_SCORE","scoreSubmissionType":"TEAM_BASED","id":")" + kUuid +
                             R"(","name":"Cup","eventDays":["MONDAY","SUNDAY"],"eventDuration":2,"matchDuration":1,"dateRange":)" + kRange +
                             "}";
    const auto tournament = Read<Tournament>(json);
    EXPECT_EQ(tournament.MatchType, Tournament::MatchTypeEnum::FIRSTTOSCORE);
    EXPECT_EQ(tournament.ScoreSubmissionType, Tournament::ScoreSubmissionTypeEnum::TEAMBASED);
    EXPECT_EQ(tournament.Region, Tournament::RegionEnum::WORLDWIDE);
    // EventDays is optional and is dereferenced next; ASSERT ends the test here, where EXPECT
    // would run on into an empty optional.
    ASSERT_TRUE(tournament.EventDays);
    // The cast exposes the numbers behind the names: the tournament's days count from 1, so MONDAY
    // is 1 and SUNDAY is 7.
    EXPECT_EQ(std::vector<int>({static_cast<int>((*tournament.EventDays)[0]), static_cast<int>((*tournament.EventDays)[1])}),
              std::vector<int>({1, 7}));
    EXPECT_EQ(Compact(tournament), json);
    EXPECT_THAT(tournament.ToString(), HasSubstr("  EventDays: List\n"));
    EXPECT_THAT(tournament.ToString(), HasSubstr("  MatchType: FIRSTTOSCORE\n"));
    // Cutting just before the comma of "dateRange" and adding a brace leaves a well-formed object
    // that lacks this one member, so the error is about the member and not about JSON syntax.
    EXPECT_THAT(ReadError<Tournament>(json.substr(0, json.find(R"(,"dateRange")")) + "}"), HasSubstr("'dateRange'"));

    const auto info = Read<EventInfo>(R"({"active":true,"eventData":{"dayOfWeek":"MONDAY","dateRange":)" + kRange + "}}");
    // The same MONDAY is 1 in Tournament::EventDaysEnum, so casting a number from one enumeration
    // to the other would shift the day by one.
    EXPECT_EQ(static_cast<int>(info.EventData->DayOfWeek), 0) << "an event's weekday is numbered from 0";
    EXPECT_THAT(info.ToString(), HasSubstr("class EventInfo {\n  Active: True\n  EventData: class Event {\n"));
    // The missing member is one level down, inside the event, and its error still comes out of
    // reading the outer EventInfo.
    EXPECT_THAT(ReadError<EventInfo>(R"({"active":true,"eventData":{"dayOfWeek":"MONDAY"}})"), HasSubstr("'dateRange'"));

    const std::string match = R"({"status":"STARTED","id":")" + kUuid + R"(","name":"m1","dateRange":)" + kRange + "}";
    const auto player = Read<Player>(R"({"status":"LEFT","id":")" + kUuid + R"(","score":12,"user":)" + kUser + R"(,"match":)" + match + "}");
    EXPECT_EQ(player.Status, Player::StatusEnum::LEFT);
    EXPECT_EQ(player.Match->Status, Match::StatusEnum::STARTED);
    const std::string text = player.ToString();
    EXPECT_THAT(text, HasSubstr("  GameData: Map\n}\n\n  Match: class Match {\n"));
    // A block ends in a brace and a line break, and the line holding it adds another break. The
    // date range closes first, then the match, both at the left margin, because nested text is not
    // indented further. Status comes last here although the JSON writes it first.
    EXPECT_THAT(text, HasSubstr("  CurrentUtcTime: 01/31/2025 14:00:00\n}\n\n}\n\n  Status: LEFT\n}\n"))
        << "each nested block is followed by an empty line";

    // The date range is the same record as the game service's, of a type of its own.
    static_assert(!std::is_same_v<DateRange, BGameApi::Model::DateRange>);
    // As the two types are distinct, they are compared through the JSON each writes from the same
    // input.
    EXPECT_EQ(Compact(Read<DateRange>(kRange)), Compact(Read<BGameApi::Model::DateRange>(kRange)));
}

// Every model made with the fewest values: the members it writes, in declaration order, and its
// text lines in constructor order.
TEST(TournamentModelsTest, EachModelsMembersAndTextLines) {
    // The texts of a default identifier and a default date; the date carries no "Z", unlike the
    // UTC dates read above.
    const std::string z = "00000000-0000-0000-0000-000000000000", d = "0001-01-01T00:00:00";
    // An empty map counts as a value, so it passes the constructor's check on gameData and is
    // written as {}.
    const auto user = [] { return User({}, "u", "d", "v", {}, {}, "g", Profile("A", "a"), JsonMap{}); };
    // The constructors refuse a missing nested model, so the rows pass one and reset it
    // afterwards. That shows a required member without a value being written as null instead of
    // being left out.
    const std::vector<ShapeCase> cases = {
        {"Tournament",
         [] {
             // The JSON starts with the three enumerations, whereas the text lines start with Id;
             // the two orders are separate and both are pinned.
             Tournament t({}, "n", std::vector<Tournament::EventDaysEnum>{}, 0, 0, {}, DateRange());
             t.DateRange.reset();
             return ShapeOf(t);
         },
         R"({"region":"AE","matchType":"SCORE_THRESHOLD","scoreSubmissionType":"INCREMENT","id":")" + z +
             R"(","name":"n","eventDays":[],"eventDuration":0,"matchDuration":0,"dateRange":null})",
         {"Id", "Name", "EventDays", "EventDuration", "MatchDuration", "Region", "DateRange", "MatchType", "ScoreSubmissionType"}},
        {"Event",
         [] {
             Event e({}, DateRange());
             e.DateRange.reset();
             return ShapeOf(e);
         },
         R"({"dayOfWeek":"MONDAY","dateRange":null})", {"DayOfWeek", "DateRange"}},
        {"EventInfo",
         [] {
             EventInfo e(false, Event({}, DateRange()));
             e.EventData.reset();
             return ShapeOf(e);
         },
         R"({"active":false,"eventData":null})", {"Active", "EventData"}},
        {"Match",
         [] {
             Match m({}, "m", {}, DateRange());
             m.DateRange.reset();
             return ShapeOf(m);
         },
         R"({"status":"PENDING","id":")" + z + R"(","name":"m","dateRange":null})", {"Id", "Name", "Status", "DateRange"}},
        {"Player",
         [&] {
             Player p({}, 0, user(), Match({}, "m", {}, DateRange()));
             p.User.reset();
             p.Match.reset();
             return ShapeOf(p);
         },
         R"({"status":"ACTIVE","id":")" + z + R"(","score":0,"user":null,"match":null})", {"Id", "Score", "User", "Match", "Status"}},
        {"Rank",
         [&] {
             Rank r(0, 0, {}, {}, user());
             r.User.reset();
             return ShapeOf(r);
         },
         R"({"rank":0,"score":0,"createdAt":")" + d + R"(","updatedAt":")" + d + R"(","user":null})",
         {"VarRank", "Score", "CreatedAt", "UpdatedAt", "User"}},
        {"User",
         [&] {
             // With no platform the JSON has eight members but the text has nine lines, since
             // Platform keeps its line when empty.
             User u = user();
             u.Profile.reset();
             return ShapeOf(u);
         },
         R"({"region":"AE","id":")" + z + R"(","username":"u","deviceId":"d","vendorAdId":"v","game":"g","profile":null,"gameData":{}})",
         {"Id", "Username", "DeviceId", "VendorAdId", "Platform", "Region", "Game", "Profile", "GameData"}},
        {"Profile", [] { return ShapeOf(Profile("A", "a")); }, R"({"displayName":"A","avatarIconUrl":"a"})",
         {"DisplayName", "AvatarIconUrl"}},
    };
    // Several rows hold the local user lambda by reference, so they have to run before this test
    // returns.
    ExpectShapes(cases);
}

// Both the names and their numbers are pinned, so inserting or reordering a member fails here even
// if every name still reads. The two weekday rows share one list of names and differ only in the
// starting number, 1 for the tournament's days.
TEST(TournamentModelsTest, EachEnumerationListsItsMembersInOrder) {
    ExpectEnums({
        {"Tournament.Region", MembersOf<Tournament::RegionEnum>(), Numbered(kRegions)},
        {"Tournament.MatchType", MembersOf<Tournament::MatchTypeEnum>(),
         Numbered({"SCORE_THRESHOLD", "TIME_BASED", "ELIMINATION", "FIRST_TO_SCORE", "TEAM_BASED"})},
        {"Tournament.ScoreSubmissionType", MembersOf<Tournament::ScoreSubmissionTypeEnum>(), Numbered({"INCREMENT", "REPLACE", "TEAM_BASED"})},
        {"Tournament.EventDays", MembersOf<Tournament::EventDaysEnum>(), Numbered(kWeekdays, 1)},
        {"Event.DayOfWeek", MembersOf<Event::DayOfWeekEnum>(), Numbered(kWeekdays)},
        {"Match.Status", MembersOf<Match::StatusEnum>(), Numbered({"PENDING", "STARTED", "FINISHED"})},
        {"Player.Status", MembersOf<Player::StatusEnum>(), Numbered({"ACTIVE", "LEFT"})},
        {"User.Platform", MembersOf<User::PlatformEnum>(), Numbered({"IOS", "ANDROID"})},
        {"User.Region", MembersOf<User::RegionEnum>(), Numbered(kRegions)},
    });
}

// Unlike the leaderboard's, these models are read without their full constructors' checks.
TEST(TournamentModelsTest, AnAnswerWithNullRequiredValuesReads) {
    // A null is not the same as an absent member: an absent dateRange is an error above, while a
    // null one reads as an empty optional. Code that uses a model from an answer therefore has to
    // test such members before dereferencing them.
    const auto profile = Read<Profile>(R"({"displayName":null,"avatarIconUrl":null})");
    EXPECT_FALSE(profile.DisplayName);
    EXPECT_FALSE(profile.AvatarIconUrl);
    const auto match = Read<Match>(R"({"status":"FINISHED","id":")" + kUuid + R"(","name":null,"dateRange":null})");
    EXPECT_FALSE(match.Name);
    EXPECT_FALSE(match.DateRange);
    // The same holds for strings, the nested profile and the free-form map alike; a null gameData
    // gives no map at all, not an empty one.
    const auto user = Read<User>(R"({"region":"US","id":")" + kUuid +
                                 R"(","username":null,"deviceId":null,"vendorAdId":null,"game":null,"profile":null,"gameData":null})");
    EXPECT_FALSE(user.Username);
    EXPECT_FALSE(user.GameData);
}

}  // namespace
}  // namespace rest::competition_test
