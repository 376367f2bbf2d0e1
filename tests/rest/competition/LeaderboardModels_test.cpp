// The leaderboard service's models, which are read through their full constructors: a null
// required text or nested profile refuses an answer as the constructor refuses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "rest/services/BLeaderboardApi/Model/EnumEntriesRegion.h"
#include "rest/services/BLeaderboardApi/Model/Leaderboard.h"
#include "rest/services/BLeaderboardApi/Model/Profile.h"
#include "rest/services/BLeaderboardApi/Model/Ranking.h"
#include "rest/services/BLeaderboardApi/Model/RankingRequest.h"
#include "tests/rest/competition/Models.h"

namespace rest::competition_test {
namespace {

using namespace BLeaderboardApi::Model;
using testing::HasSubstr;

const std::string kUuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string kProfile = R"({"userId":")" + kUuid + R"(","displayName":"Ann","avatarIconUrl":"a.png","avatarIconIndex":2})";

TEST(LeaderboardModelsTest, FullConstructorsRefuseTheFirstMissingValue) {
    const std::optional<std::string> n;
    struct Case {
        std::function<void()> make;
        const char* refusal;
    };
    const std::vector<Case> cases = {
        {[] { Leaderboard(); }, "name is a required property for Leaderboard and cannot be null"},
        {[] { Leaderboard({}, "n"); }, "made"},
        {[] { Profile(); }, "displayName is a required property for Profile and cannot be null"},
        {[&] { Profile({}, "Ann", n); }, "avatarIconUrl is a required property for Profile and cannot be null"},
        {[] { Ranking(); }, "profile is a required property for Ranking and cannot be null"},
        {[] { RankingRequest(); }, "made"},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.make), c.refusal);
}

TEST(LeaderboardModelsTest, AnswersAreCheckedAsTheConstructorsCheck) {
    struct Case {
        std::string json;
        const char* error;  // a part of the reading's error, or "read"
    };
    const std::vector<Case> leaderboards = {
        {R"({"type":"ALL_TIME","region":"WORLD_WIDE","id":")" + kUuid + R"(","name":"All"})", "read"},
        {R"({"type":"ALL_TIME","region":"US","id":")" + kUuid + R"(","name":null})",
         "name is a required property for Leaderboard and cannot be null"},
        {R"({"type":"ALL_TIME","region":"US","id":")" + kUuid + R"("})", "name is a required property for Leaderboard and cannot be null"},
        {R"({"type":"ALL_TIME","region":"US","name":"All"})", "Required property 'id' not found"},
        {R"({"region":"US","id":")" + kUuid + R"(","name":"All"})", "Required property 'type' not found"},
        {R"({"type":"WEEKLY","region":"US","id":")" + kUuid + R"(","name":"All"})", "enumeration"},
    };
    for (const auto& c : leaderboards) EXPECT_THAT(ReadError<Leaderboard>(c.json), HasSubstr(c.error)) << c.json;

    const std::vector<Case> rankings = {
        {R"({"rank":1,"value":900,"profile":)" + kProfile + "}", "read"},
        {R"({"rank":1,"value":900})", "profile is a required property for Ranking and cannot be null"},
        {R"({"rank":1,"value":900,"profile":null})", "profile is a required property for Ranking and cannot be null"},
        {R"({"rank":1,"value":900,"profile":{"userId":")" + kUuid + R"(","avatarIconUrl":"a","avatarIconIndex":0}})",
         "displayName is a required property for Profile and cannot be null"},
        {R"({"rank":1,"profile":)" + kProfile + "}", "Required property 'value' not found"},
    };
    for (const auto& c : rankings) EXPECT_THAT(ReadError<Ranking>(c.json), HasSubstr(c.error)) << c.json;
}

TEST(LeaderboardModelsTest, WhatIsWrittenAndReadBack) {
    const auto board = Read<Leaderboard>(R"({"type":"ALL_TIME","region":"WORLD_WIDE","id":")" + kUuid + R"(","name":"All"})");
    EXPECT_EQ(board.Type, Leaderboard::TypeEnum::ALLTIME);
    EXPECT_EQ(board.Region, Leaderboard::RegionEnum::WORLDWIDE);
    EXPECT_FALSE(board.Period);
    EXPECT_EQ(Compact(board), R"({"type":"ALL_TIME","region":"WORLD_WIDE","id":")" + kUuid + R"(","name":"All"})");
    EXPECT_EQ(board.ToString(),
              "class Leaderboard {\n  Id: " + kUuid + "\n  Name: All\n  Type: ALLTIME\n  Region: WORLDWIDE\n  Period: \n}\n")
        << "constructor order, not declaration order";

    EXPECT_EQ(Compact(RankingRequest()), R"({"region":"AE","referenceRank":0,"threshold":0,"size":0})");
    EXPECT_EQ(RankingRequest().ToJson(), "{\n  \"region\": \"AE\",\n  \"referenceRank\": 0,\n  \"threshold\": 0,\n  \"size\": 0\n}");

    const std::string line = R"({"rank":3,"value":-9000000000,"profile":)" + kProfile + "}";
    const auto ranking = Read<Ranking>(line);
    EXPECT_EQ(ranking.Value, -9000000000);
    ASSERT_TRUE(ranking.Profile);
    EXPECT_EQ(ranking.Profile->AvatarIconIndex, 2);
    EXPECT_EQ(Compact(ranking), line);

    EXPECT_EQ(EnumEntriesRegion().ToJson(), "{}");
    EXPECT_EQ(Compact(Read<EnumEntriesRegion>(R"({"anything":[1,2],"else":null})")), "{}");
    EXPECT_EQ(EnumEntriesRegion().ToString(), "class EnumEntriesRegion {\n}\n");
    EXPECT_TRUE(EnumEntriesRegion().Validate(core::ValidationContext{}).empty());
}

// Every model made with the fewest values: the members it writes, in declaration order, and its
// text lines in constructor order.
TEST(LeaderboardModelsTest, EachModelsMembersAndTextLines) {
    const std::string z = "00000000-0000-0000-0000-000000000000";
    const std::vector<ShapeCase> cases = {
        {"Leaderboard", [] { return ShapeOf(Leaderboard({}, "n")); }, R"({"type":"ALL_TIME","region":"AE","id":")" + z + R"(","name":"n"})",
         {"Id", "Name", "Type", "Region", "Period"}},
        {"Profile", [] { return ShapeOf(Profile({}, "A", "a")); },
         R"({"userId":")" + z + R"(","displayName":"A","avatarIconUrl":"a","avatarIconIndex":0})",
         {"UserId", "DisplayName", "AvatarIconUrl", "AvatarIconIndex"}},
        {"Ranking",
         [] {
             Ranking r(0, 0, Profile({}, "A", "a"));
             r.Profile.reset();
             return ShapeOf(r);
         },
         R"({"rank":0,"value":0,"profile":null})", {"Rank", "Value", "Profile"}},
        {"RankingRequest", [] { return ShapeOf(RankingRequest()); }, R"({"region":"AE","referenceRank":0,"threshold":0,"size":0})",
         {"Region", "Period", "ReferenceRank", "Threshold", "Size"}},
    };
    ExpectShapes(cases);
}

TEST(LeaderboardModelsTest, EachEnumerationListsItsMembersInOrder) {
    ExpectEnums({
        {"Leaderboard.Type", MembersOf<Leaderboard::TypeEnum>(), Numbered({"ALL_TIME", "MONTHLY"})},
        {"Leaderboard.Region", MembersOf<Leaderboard::RegionEnum>(), Numbered(kRegions)},
        {"RankingRequest.Region", MembersOf<RankingRequest::RegionEnum>(), Numbered(kRegions)},
    });
}

}  // namespace
}  // namespace rest::competition_test
