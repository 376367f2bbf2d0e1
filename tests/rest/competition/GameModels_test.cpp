// The game service's models: the full constructors' refusals, and what each writes and reads
// (each model's members, text lines and enumerations as a whole: GameModelShapes_test.cpp).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include <nlohmann/json.hpp>

#include "rest/services/BGameApi/Model/ClaimResult.h"
#include "rest/services/BGameApi/Model/EventDates.h"
#include "rest/services/BGameApi/Model/EventLogCreateRequest.h"
#include "rest/services/BGameApi/Model/HelpRequestDto.h"
#include "rest/services/BGameApi/Model/InventoryResponse.h"
#include "rest/services/BGameApi/Model/MemberResponse.h"
#include "rest/services/BGameApi/Model/Message.h"
#include "rest/services/BGameApi/Model/MessageDto.h"
#include "rest/services/BGameApi/Model/ParticipationResponse.h"
#include "rest/services/BGameApi/Model/Room.h"
#include "rest/services/BGameApi/Model/RoomDto.h"
#include "rest/services/BGameApi/Model/RoomMemberDto.h"
#include "rest/services/BGameApi/Model/SendMessageRequest.h"
#include "rest/services/BGameApi/Model/SessionCreateRequest.h"
#include "rest/services/BGameApi/Model/TeamCreateRequest.h"
#include "rest/services/BGameApi/Model/TeamResponse.h"
#include "rest/services/BGameApi/Model/TeamUpdateRequest.h"
#include "rest/services/BGameApi/Model/Tournament.h"
#include "rest/services/BGameApi/Model/TournamentReward.h"
#include "rest/services/BGameApi/Model/Wallet.h"
#include "tests/rest/competition/Models.h"

namespace rest::competition_test {
namespace {

using namespace BGameApi::Model;
using JsonMap = std::map<std::string, nlohmann::json>;
using testing::HasSubstr;
using testing::Not;

// The Utc kind is what makes this moment end in Z when written: 2025-01-31T13:45:00Z. The JSON
// texts below use the same moment.
const base::DateTime kUtc(2025, 1, 31, 13, 45, 0, base::DateTimeKind::Utc);
// This id is not all zero, so an optional id member that holds it is not left out on writing. It
// is in the lower-case, hyphenated form that the models write, as several tests compare the text
// they get back with it directly.
const std::string kUuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

// A constructor checks its required values in a fixed order and stops at the first that is
// missing. TeamCreateRequest("n", n, n) lacks two values, yet its message names only description.
// Reordering the checks in a model changes these messages.
TEST(GameModelsTest, FullConstructorsRefuseTheFirstMissingValue) {
    // A typed empty optional can be passed in any text position, so a row can give the earlier
    // values and leave a later one absent. It is not to be confused with the literal "n", which is
    // a present name.
    const std::optional<std::string> n;  // none
    // Used where Tournament has all values before its date range but not the range itself.
    const std::optional<DateRange> noRange;
    // One constructor call and the whole text expected from it; the word "made" stands for a call
    // that refuses nothing.
    struct Case {
        // The model made inside is a temporary and is dropped at once, since only whether it could
        // be made matters. Some lambdas capture n and noRange by reference, so they must not be
        // kept beyond this test.
        std::function<void()> make;
        const char* refusal;
    };
    // Where a model needs several values, its rows add them one at a time, so the message moves on
    // to the next member. SessionCreateRequest goes from deviceId to deviceInfo, idfv, vendorId
    // and, with the number 3 in place, gameVersionName. Empty maps and lists count as present:
    // JsonMap{} gets past deviceInfo, and an empty milestone list gets Tournament as far as
    // eventDays.
    const std::vector<Case> cases = {
        {[] { TeamCreateRequest(); }, "name is a required property for TeamCreateRequest and cannot be null"},
        {[&] { TeamCreateRequest("n", n, n); }, "description is a required property for TeamCreateRequest and cannot be null"},
        {[&] { TeamCreateRequest("n", "d", n); }, "avatarUrl is a required property for TeamCreateRequest and cannot be null"},
        {[] { TeamCreateRequest("n", "d", "a"); }, "made"},
        {[] { TeamUpdateRequest(); }, "description is a required property for TeamUpdateRequest and cannot be null"},
        {[] { TeamResponse(); }, "name is a required property for TeamResponse and cannot be null"},
        {[&] { TeamResponse({}, "n", n, n, n); }, "code is a required property for TeamResponse and cannot be null"},
        {[&] { TeamResponse({}, "n", "c", n, n); }, "description is a required property for TeamResponse and cannot be null"},
        {[&] { TeamResponse({}, "n", "c", "d", n); }, "avatarUrl is a required property for TeamResponse and cannot be null"},
        {[] { MemberResponse(); }, "userName is a required property for MemberResponse and cannot be null"},
        {[] { Tournament(); }, "name is a required property for Tournament and cannot be null"},
        {[&] { Tournament({}, {}, {}, {}, "n", 0, n); }, "description is a required property for Tournament and cannot be null"},
        {[&] { Tournament({}, {}, {}, {}, "n", 0, "d", {}, {}, noRange); },
         "dateRange is a required property for Tournament and cannot be null"},
        {[] { Tournament({}, {}, {}, {}, "n", 0, "d", {}, {}, DateRange()); },
         "treasureMilestones is a required property for Tournament and cannot be null"},
        {[] { Tournament({}, {}, {}, {}, "n", 0, "d", {}, {}, DateRange(), {}, 0, {}, 0, std::vector<std::int32_t>{}); },
         "eventDays is a required property for Tournament and cannot be null"},
        {[] { EventDates(); }, "dateRange is a required property for EventDates and cannot be null"},
        {[] { RoomDto(); }, "name is a required property for RoomDto and cannot be null"},
        {[&] { RoomDto({}, "n", n); }, "photoUrl is a required property for RoomDto and cannot be null"},
        {[] { Wallet(); }, "data is a required property for Wallet and cannot be null"},
        {[] { SendMessageRequest(); }, "content is a required property for SendMessageRequest and cannot be null"},
        {[] { Message(); }, "room is a required property for Message and cannot be null"},
        {[&] { Message({}, {}, Room({}, {}, {}, {}, "r", "p"), {}, n); }, "content is a required property for Message and cannot be null"},
        {[] { MessageDto(); }, "content is a required property for MessageDto and cannot be null"},
        {[] { MessageDto({}, {}, {}, "c"); }, "made"},
        {[] { Room(); }, "name is a required property for Room and cannot be null"},
        {[&] { Room({}, {}, {}, {}, "r", n); }, "photoUrl is a required property for Room and cannot be null"},
        {[] { SessionCreateRequest(); }, "deviceId is a required property for SessionCreateRequest and cannot be null"},
        {[] { SessionCreateRequest("d"); }, "deviceInfo is a required property for SessionCreateRequest and cannot be null"},
        {[] { SessionCreateRequest("d", JsonMap{}); }, "idfv is a required property for SessionCreateRequest and cannot be null"},
        {[] { SessionCreateRequest("d", JsonMap{}, "i"); }, "vendorId is a required property for SessionCreateRequest and cannot be null"},
        {[] { SessionCreateRequest("d", JsonMap{}, "i", "v", 3); },
         "gameVersionName is a required property for SessionCreateRequest and cannot be null"},
        {[] { EventLogCreateRequest(); }, "data is a required property for EventLogCreateRequest and cannot be null"},
        // Nothing to refuse.
        {[] { ParticipationResponse(); }, "made"},
        {[] { RoomMemberDto(); }, "made"},
        {[] { DateRange(); }, "made"},
        {[] { TournamentReward(); }, "made"},
        {[] { ClaimResult(); }, "made"},
        {[] { HelpRequestDto(); }, "made"},
        {[] { InventoryResponse(); }, "made"},
    };
    // The calls happen here, one row after another. EXPECT_EQ lets the loop go on after a
    // mismatch, so one run shows every row that differs.
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.make), c.refusal);
}

// A request may have no region at all, while a response has one from the start, so the same
// missing argument leads to different JSON in the two models.
TEST(GameModelsTest, TeamsWriteRegionsAndLeaveOutWhatIsAbsent) {
    using Region = TeamCreateRequest::RegionEnum;
    // The type is given as PUBLIC, its first member, and the level as 0, to show that neither is
    // dropped for being zero. The region argument is left off.
    TeamCreateRequest request("Owls", "night", "a.png", TeamCreateRequest::TypeEnum::PUBLIC, 0);
    EXPECT_EQ(Compact(request), R"({"type":"PUBLIC","name":"Owls","description":"night","avatarUrl":"a.png","requiredLevel":0})")
        << "no region member without a region";
    // The enumerator has no underscore but its wire string does, so the text cannot be derived
    // from the C++ name.
    request.Region = Region::WORLDWIDE;
    EXPECT_THAT(Compact(request), HasSubstr(R"("region":"WORLD_WIDE")"));
    // The same mapping in the other direction: the wire form with the underscore has to lead back
    // to the enumerator.
    EXPECT_EQ(Read<TeamCreateRequest>(R"({"type":"PRIVATE","region":"WORLD_WIDE","name":"n","description":"d","avatarUrl":"a",)"
                                      R"("requiredLevel":2})")
                  .Region,
              Region::WORLDWIDE);
    // The region list: its order is not alphabetical and both GB and UK are members.
    const std::vector<std::pair<Region, const char*>> regions = {
        {Region::AE, "AE"}, {Region::BE, "BE"}, {Region::BD, "BD"}, {Region::GB, "GB"}, {Region::LATAM, "LATAM"},
        {Region::PL, "PL"}, {Region::PK, "PK"}, {Region::UK, "UK"}, {Region::US, "US"}, {Region::OTHER, "OTHER"}};
    // The one request is reused, each turn replacing the region of the turn before. AE is among
    // them: although it is the first member, it is written once set, which sets it apart from
    // having no region.
    for (const auto& [region, wire] : regions) {
        request.Region = region;
        // The closing quote is part of the pattern, so a longer name that merely begins with the
        // expected one does not match.
        EXPECT_THAT(Compact(request), HasSubstr("\"region\":\"" + std::string(wire) + "\""));
    }
    // The numbers fix the places in the list, with BE at 4 ahead of BD at 5. A region inserted in
    // the middle would move all that follow it and fail the checks on later members.
    EXPECT_EQ(static_cast<int>(Region::BE), 4);
    EXPECT_EQ(static_cast<int>(Region::BD), 5);
    EXPECT_EQ(static_cast<int>(Region::LATAM), 25);
    EXPECT_EQ(static_cast<int>(Region::US), 43);
    EXPECT_EQ(static_cast<int>(Region::WORLDWIDE), 45);
    EXPECT_EQ(static_cast<int>(Region::OTHER), 48);

    // Only the id and the four required texts are passed; the rest shows the defaults.
    const TeamResponse team({}, "n", "c", "d", "a");
    EXPECT_EQ(team.Region, TeamResponse::RegionEnum::AE);
    EXPECT_EQ(team.Type, TeamResponse::TypeEnum::PUBLIC);
    // Two ids are all zero here and are treated differently: the optional id is left out, while
    // ownerUserId is required and is written with its zeros.
    EXPECT_EQ(Compact(team),
              R"({"type":"PUBLIC","region":"AE","name":"n","code":"c","description":"d","avatarUrl":"a","totalScore":0,)"
              R"("requiredLevel":0,"memberCount":0,"rankStars":0,"ownerUserId":"00000000-0000-0000-0000-000000000000"})")
        << "an all-zero id is left out, the zero region is written";

    // The constructor needs a description, so one is given first and cleared on the next line to
    // reach the null state.
    TeamUpdateRequest update("calm");
    update.Description.reset();
    // By default a required member without a value is written as null, while the absent type and
    // level are left out.
    EXPECT_EQ(Compact(update), R"({"description":null})");
    // Under Ignore the null of the required member goes as well, which leaves an empty object.
    EXPECT_EQ(Compact(update, core::NullValueHandling::Ignore), "{}");
    update.RequiredLevel = 4;
    // PUBLIC is the zero member, so this tells a present type from an absent one. It is set after
    // the level but still written first, as the order comes from the model and not from the
    // assignments.
    update.Type = TeamUpdateRequest::TypeEnum::PUBLIC;
    EXPECT_EQ(Compact(update), R"({"type":"PUBLIC","description":null,"requiredLevel":4})")
        << "a type that is present is written, even the first one";
}

// The two weekday enumerations share their wire names but not their numbers, so casting a number
// from one to the other would be a day off.
TEST(GameModelsTest, TournamentDaysAreNumberedFromOneAndEventDaysFromZero) {
    // The text is read and later compared with what is written, so it has to be in the writer's
    // own form: members in declaration order, no spaces, and half a second as .5 without trailing
    // zeros. It has no id, which is optional and is left out again on writing.
    const std::string tournament =
        R"({"type":"TREASURE","region":"WORLD_WIDE","status":"FINISHED","level":"SUPER_HARD","initStrategy":"ON_TIME",)"
        R"("matchType":"TIME_BASED","scoreSubmissionType":"INCREMENT","createdAt":"2025-01-31T13:45:00Z",)"
        R"("updatedAt":"2025-01-31T13:45:00.5Z","gameId":")" + kUuid + R"(","name":"Cup","groupThreshold":5,)"
        R"("description":"d","dateRange":{"startDate":"2025-01-31T13:45:00Z","endDate":"2025-02-01T00:00:00Z",)"
        R"("remainingTime":3600,"currentUtcTime":"2025-01-31T14:00:00Z"},"minMemberLevel":1,"minMemberCount":2,)"
        R"("treasureMilestones":[10,20],"eventDays":["MONDAY","SUNDAY"],"eventDuration":3,"topTeamCount":4,)"
        R"("topContributorCount":5})";
    const auto read = Read<Tournament>(tournament);
    // This and the size check are ASSERTs because the lines below dereference the list and index
    // into it; on a failure the test stops before it does so.
    ASSERT_TRUE(read.EventDays);
    ASSERT_EQ(read.EventDays->size(), 2u);
    EXPECT_EQ(static_cast<int>((*read.EventDays)[0]), 1);
    // Counting from MONDAY as 1 puts SUNDAY at 7, where the enumeration of EventDates would have
    // 6.
    EXPECT_EQ(static_cast<int>((*read.EventDays)[1]), 7);
    EXPECT_EQ(read.Level, Tournament::LevelEnum::SUPERHARD);
    EXPECT_EQ(read.DateRange->RemainingTime, 3600);
    EXPECT_EQ(Compact(read), tournament) << "written back member for member, in declaration order";

    const auto event = Read<EventDates>(R"({"dayOfWeek":"MONDAY","dateRange":{"startDate":"2025-01-31T13:45:00Z",)"
                                        R"("endDate":"2025-01-31T13:45:00Z","remainingTime":0,"currentUtcTime":"2025-01-31T13:45:00Z"}})");
    // The same wire word MONDAY that gave 1 for a tournament gives 0 here.
    EXPECT_EQ(static_cast<int>(event.DayOfWeek), 0);
    // A default date range writes its dates without a Z, unlike the dates read above, because a
    // default date has no zone.
    EXPECT_EQ(Compact(EventDates(EventDates::DayOfWeekEnum::SUNDAY, DateRange())),
              R"({"dayOfWeek":"SUNDAY","dateRange":{"startDate":"0001-01-01T00:00:00","endDate":"0001-01-01T00:00:00",)"
              R"("remainingTime":0,"currentUtcTime":"0001-01-01T00:00:00"}})");

    // A nested date range that lacks a member fails the whole reading.
    EXPECT_THAT(ReadError<EventDates>(R"({"dayOfWeek":"MONDAY","dateRange":{"startDate":"2025-01-31T13:45:00Z",)"
                                      R"("endDate":"2025-01-31T13:45:00Z","remainingTime":0}})"),
                HasSubstr("currentUtcTime"));
    // A day name that is not a member is an error and does not fall back to the zero member.
    EXPECT_THAT(ReadError<EventDates>(R"({"dayOfWeek":"SOMEDAY","dateRange":null})"), HasSubstr("enumeration"));

    // The text form is not the JSON form: enumerations appear under their C++ names without
    // underscores, and dates as month, day, year.
    const std::string text = read.ToString();
    EXPECT_THAT(text, HasSubstr("  Level: SUPERHARD\n"));
    EXPECT_THAT(text, HasSubstr("  InitStrategy: ONTIME\n"));
    EXPECT_THAT(text, HasSubstr("  MatchType: TIMEBASED\n"));
    // Lists show only the word List, never their elements, so this text cannot be used to compare
    // their contents.
    EXPECT_THAT(text, HasSubstr("  TreasureMilestones: List\n  EventDays: List\n"));
    // The nested block is not indented further: StartDate has the same two spaces as the members
    // of the tournament.
    EXPECT_THAT(text, HasSubstr("  DateRange: class DateRange {\n  StartDate: 01/31/2025 13:45:00\n"));
    EXPECT_THAT(text, HasSubstr("  CurrentUtcTime: 01/31/2025 14:00:00\n}\n\n  Status: FINISHED\n"))
        << "the nested block ends with an empty line";
}

// Covers which ids are required. It differs between models that otherwise look alike, such as
// RoomDto and Room, or MessageDto and Message.
TEST(GameModelsTest, MembersRoomsAndMessages) {
    const auto member = Read<MemberResponse>(R"({"role":"CO_LEADER","id":")" + kUuid + R"(","userId":")" + kUuid +
                                             R"(","userName":"Ann","userLevel":9})");
    // The wire string CO_LEADER becomes COLEADER in C++ and in the text form, and gets its
    // underscore back when written as JSON.
    EXPECT_EQ(member.Role, MemberResponse::RoleEnum::COLEADER);
    EXPECT_THAT(member.ToString(), HasSubstr("  Role: COLEADER\n"));
    EXPECT_THAT(Compact(member), HasSubstr(R"("role":"CO_LEADER")"));

    // A room read by itself needs its id; the room inside a message does not.
    EXPECT_THAT(ReadError<RoomDto>(R"({"type":"GROUP","name":"n","photoUrl":"p","createdAt":"2025-01-31T13:45:00Z"})"),
                HasSubstr("'id'"));
    // This piece is used both in the input and in the expected output of the message, so its
    // members have to stand in the order in which Room writes them. It has no id, which a Room
    // accepts.
    const std::string room = R"({"type":"GROUP","createdAt":"2025-01-31T13:45:00Z","tenantId":")" + kUuid +
                             R"(","name":"n","photoUrl":"p"})";
    const auto message = Read<Message>(R"({"type":"ADMIN_ACTION","createdAt":"2025-01-31T13:45:00Z","room":)" + room +
                                       R"(,"content":"hi"})");
    // A missing optional id is read as the all-zero id and not as an absent value, so IsEmpty is
    // the way to tell; the data map, in contrast, is truly absent.
    EXPECT_TRUE(message.Id.IsEmpty());
    EXPECT_TRUE(message.SenderId.IsEmpty());
    EXPECT_FALSE(message.Data);
    EXPECT_EQ(message.Type, Message::TypeEnum::ADMINACTION);
    EXPECT_EQ(Compact(message), R"({"type":"ADMIN_ACTION","createdAt":"2025-01-31T13:45:00Z","room":)" + room + R"(,"content":"hi"})")
        << "all-zero ids and an absent map are left out";
    // The outer message does have a createdAt, so the one named in the error is that of the room.
    EXPECT_THAT(ReadError<Message>(R"({"type":"TEXT","createdAt":"2025-01-31T13:45:00Z","room":{"type":"GROUP"},"content":"hi"})"),
                HasSubstr("createdAt")) << "a nested room that lacks its members fails the message";
    // A MessageDto without an id is an error, although a Message without one was read above.
    EXPECT_THAT(ReadError<MessageDto>(R"({"type":"TEXT","content":"hi","createdAt":"2025-01-31T13:45:00Z"})"), HasSubstr("'id'"));

    // The message that was read is const, so the map is added to a copy.
    Message shown = message;
    shown.Data = JsonMap{{"k", 1}};
    const std::string text = shown.ToString();
    // The text form prints the all-zero id of the room, which the JSON leaves out.
    EXPECT_THAT(text, HasSubstr("  CreatedAt: 01/31/2025 13:45:00\n  Room: class Room {\n  Id: 00000000-0000-0000-0000-000000000000\n"));
    // The data map shows only as Map, without its keys. The blank line after the room comes from
    // the end of its own block followed by the end of the outer line.
    EXPECT_THAT(text, HasSubstr("  PhotoUrl: p\n}\n\n  SenderId: 00000000-0000-0000-0000-000000000000\n  Content: hi\n"
                                "  Type: ADMINACTION\n  Data: Map\n}\n"));

    // The content is present but null, and the free-form data has a null deep inside; the two
    // travel different ways, one as a model member and one as plain JSON.
    const auto listed = Read<MessageDto>(R"({"type":"SYSTEM","id":")" + kUuid + R"(","content":null,"createdAt":"2025-01-31T13:45:00Z",)"
                                         R"("data":{"a":[1,{"b":null}]}})");
    EXPECT_FALSE(listed.Content) << "a required text may be null";
    // Both nulls survive the round trip, while the sender, which was not in the input, stays out.
    EXPECT_EQ(Compact(listed), R"({"type":"SYSTEM","id":")" + kUuid + R"(","content":null,"createdAt":"2025-01-31T13:45:00Z",)"
                               R"("data":{"a":[1,{"b":null}]}})");
}

// The kind of a date decides its ending in JSON: Z for Utc, an offset for Local.
TEST(GameModelsTest, RequestsWriteTheirWireStringsAndDateForms) {
    // With no fraction of a second, none is written: the text goes from 00 straight to Z.
    EXPECT_EQ(Compact(EventLogCreateRequest(JsonMap{}, EventLogCreateRequest::TypeEnum::SDKINIT, kUtc)),
              R"({"type":"SDK_INIT","data":{},"time":"2025-01-31T13:45:00Z"})");
    // 250 milliseconds are written as .25, without the trailing zero.
    EXPECT_EQ(Compact(EventLogCreateRequest(JsonMap{}, EventLogCreateRequest::TypeEnum::REMOTECONFIG,
                                            base::DateTime(2025, 1, 31, 13, 45, 0, 250, base::DateTimeKind::Utc))),
              R"({"type":"REMOTE_CONFIG","data":{},"time":"2025-01-31T13:45:00.25Z"})");
    // The offset of a local date depends on the time zone of the machine, so the text is kept and
    // matched by pattern.
    const std::string local = Compact(EventLogCreateRequest(JsonMap{}, EventLogCreateRequest::TypeEnum::ADLOADED,
                                                            base::DateTime(2025, 1, 31, 13, 45, 0, base::DateTimeKind::Local)));
    // Any sign and any hh:mm offset will do, but a Z will not, so even a machine set to UTC has to
    // write an offset for a local date. The text is printed on failure to show what was written.
    EXPECT_TRUE(std::regex_search(local, std::regex(R"("time":"2025-01-31T13:45:00[+-]\d\d:\d\d")"))) << local;
    const auto again = Read<EventLogCreateRequest>(R"({"type":"AD_LOADED","data":{"n":1.5},"time":"2025-01-31T13:45:00Z"})");
    // The kind is checked apart from the moment, so the test does not depend on whether comparing
    // two dates looks at the kind.
    EXPECT_EQ(again.Time.Kind(), base::DateTimeKind::Utc);
    EXPECT_EQ(again.Time, kUtc);
    EXPECT_EQ(again.Data->at("n"), 1.5);

    // No platform is passed, so IOS, the first member, is sent. It is the last constructor
    // argument but the first member in the JSON. The "14" in the device map stays a string.
    EXPECT_EQ(Compact(SessionCreateRequest("d", JsonMap{{"os", "14"}}, "i", "v", 7, "1.0")),
              R"({"platform":"IOS","deviceId":"d","deviceInfo":{"os":"14"},"idfv":"i","vendorId":"v","gameVersionCode":7,)"
              R"("gameVersionName":"1.0"})");
}

TEST(GameModelsTest, HelpRewardsClaimsAndWallet) {
    // EXPIRED and BOOST are not the first members of their enumerations, so a reader that left the
    // defaults in place would be noticed.
    const auto help = Read<HelpRequestDto>(R"({"status":"EXPIRED","type":"BOOST","id":")" + kUuid + R"(","userId":")" + kUuid +
                                           R"(","createdAt":"2025-01-31T13:45:00Z","cooldownAt":"2025-01-31T14:45:00Z",)"
                                           R"("amount":3,"received":1})");
    EXPECT_EQ(help.Status, HelpRequestDto::StatusEnum::EXPIRED);
    EXPECT_EQ(help.Type, HelpRequestDto::TypeEnum::BOOST);
    // The whole text is compared, which also fixes the order: status and type come last here,
    // though they come first in the JSON.
    EXPECT_EQ(help.ToString(),
              "class HelpRequestDto {\n  Id: " + kUuid + "\n  UserId: " + kUuid +
                  "\n  CreatedAt: 01/31/2025 13:45:00\n  CooldownAt: 01/31/2025 14:45:00\n  Amount: 3\n  Received: 1\n"
                  "  Status: EXPIRED\n  Type: BOOST\n}\n");
    // An object with only its two enumerations fails, so the ids, dates and counts do not quietly
    // become zero when they are missing.
    EXPECT_THAT(ReadError<HelpRequestDto>(R"({"status":"ACTIVE","type":"LIFE"})"), HasSubstr("Required property"));

    const auto item = Read<InventoryResponse>(R"({"type":"LIFE","status":"USED","id":")" + kUuid + R"(","createdAt":"2025-01-31T13:45:00Z",)"
                                              R"("userId":")" + kUuid + R"(","teamId":")" + kUuid + R"(","gameId":")" + kUuid + R"("})");
    EXPECT_EQ(item.Status, InventoryResponse::StatusEnum::USED);

    const auto reward = Read<TournamentReward>(R"({"rewardType":"TREASURE_MILESTONE_3","rewardId":")" + kUuid + R"(","tournamentId":")" +
                                               kUuid + R"(","teamId":")" + kUuid + R"(","matchId":")" + kUuid + R"("})");
    EXPECT_EQ(reward.RewardType, TournamentReward::RewardTypeEnum::TREASUREMILESTONE3);
    // The six battle rewards take 0 to 5 and the first two milestones 6 and 7, which puts the
    // third at 8.
    EXPECT_EQ(static_cast<int>(reward.RewardType), 8);
    EXPECT_THAT(reward.ToString(), HasSubstr("  RewardType: TREASUREMILESTONE3\n"));

    const auto claim = Read<ClaimResult>(R"({"success":false})");
    // An absent reason is allowed when reading, and the next line shows that it is left out again
    // and not written as null.
    EXPECT_FALSE(claim.Reason);
    EXPECT_EQ(Compact(claim), R"({"success":false})");
    // The text form writes a boolean as True with a capital, where JSON has it in lower case.
    EXPECT_EQ(ClaimResult(true, "late").ToString(), "class ClaimResult {\n  Success: True\n  Reason: late\n}\n");

    const auto wallet = Read<Wallet>(R"({"data":{"coins":5,"skins":["red"],"box":{"a":null}}})");
    // The keys come back sorted, box before coins before skins, because the data is held in an
    // ordered map; the order of the input is not kept. The null inside box stays.
    EXPECT_EQ(Compact(wallet), R"({"data":{"box":{"a":null},"coins":5,"skins":["red"]}})");
    // An empty data object would be accepted, but a missing one is not.
    EXPECT_THAT(ReadError<Wallet>("{}"), HasSubstr("'data'"));

    const auto participation = Read<ParticipationResponse>(R"({"status":"CANCELED"})");
    EXPECT_EQ(participation.Status, ParticipationResponse::StatusEnum::CANCELED);
    EXPECT_EQ(Compact(participation), R"({"status":"CANCELED"})");
    // The wire names have to match exactly: the spelling with two Ls is not a member and fails the
    // reading.
    EXPECT_THAT(ReadError<ParticipationResponse>(R"({"status":"CANCELLED"})"), HasSubstr("enumeration"));
    // Validation reports nothing for this model; an empty result means no complaints.
    EXPECT_TRUE(participation.Validate(core::ValidationContext{}).empty());
}

}  // namespace
}  // namespace rest::competition_test
