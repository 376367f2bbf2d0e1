// The game service's models, each as a whole: the members each writes made with the fewest
// values, its text lines, and its enumerations' members. Apart from GameModels_test.cpp, so
// neither is the slowest source of the suite.
#include <gtest/gtest.h>

#include <functional>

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

// Every model made with the fewest values: the members it writes, in declaration order, with the
// optional ones that hold their zero value left out; and its text lines in constructor order.
TEST(GameModelsTest, EachModelsMembersAndTextLines) {
    // The text that an unset id and an unset date take in JSON. The date carries neither a Z nor
    // an offset, as a default date has no zone. Both are spliced between raw strings, so the piece
    // before each ends in a quote and the piece after begins with one; dropping either quote
    // spoils the expected JSON.
    const std::string z = "00000000-0000-0000-0000-000000000000", d = "0001-01-01T00:00:00";
    // Each row holds a name, a lambda that makes the model, its JSON and its text labels. The two
    // orders differ on purpose: TeamCreateRequest writes type first in JSON, but its text starts
    // at Name and reaches Type fourth. The labels also cover what the JSON leaves out: ClaimResult
    // writes only success yet still has a Reason line. Enumerations show their first member when
    // none is passed, such as LEADER or PENDING. A new member in a model has to be added to both
    // lists.
    const std::vector<ShapeCase> cases = {
        {"TeamCreateRequest", [] { return ShapeOf(TeamCreateRequest("n", "d", "a")); },
         R"({"type":"PUBLIC","name":"n","description":"d","avatarUrl":"a","requiredLevel":0})",
         {"Name", "Description", "AvatarUrl", "Type", "RequiredLevel", "Region"}},
        {"TeamUpdateRequest", [] { return ShapeOf(TeamUpdateRequest("d")); }, R"({"description":"d"})",
         {"Description", "Type", "RequiredLevel"}},
        {"TeamResponse", [] { return ShapeOf(TeamResponse({}, "n", "c", "d", "a")); },
         R"({"type":"PUBLIC","region":"AE","name":"n","code":"c","description":"d","avatarUrl":"a","totalScore":0,"requiredLevel":0,)"
         R"("memberCount":0,"rankStars":0,"ownerUserId":")" + z + R"("})",
         {"Id", "Name", "Code", "Description", "AvatarUrl", "TotalScore", "RequiredLevel", "MemberCount", "RankStars", "OwnerUserId",
          "Type", "Region"}},
        {"MemberResponse", [] { return ShapeOf(MemberResponse({}, {}, "u")); },
         R"({"role":"LEADER","id":")" + z + R"(","userId":")" + z + R"(","userName":"u","userLevel":0})",
         {"Id", "UserId", "UserName", "Role", "UserLevel"}},
        {"ParticipationResponse", [] { return ShapeOf(ParticipationResponse()); }, R"({"status":"PENDING"})", {"Id", "Status"}},
        {"RoomDto", [] { return ShapeOf(RoomDto({}, "n", "p")); },
         R"({"type":"PRIVATE","id":")" + z + R"(","name":"n","photoUrl":"p","createdAt":")" + d + R"("})",
         {"Id", "Name", "PhotoUrl", "Type", "CreatedAt"}},
        {"RoomMemberDto", [] { return ShapeOf(RoomMemberDto()); }, R"({"role":"ADMIN","userId":")" + z + R"(","joinedAt":")" + d + R"("})",
         {"UserId", "Role", "JoinedAt"}},
        {"Tournament",
         [] {
             // The constructor refuses an absent date range, milestone list or day list, so a real
             // range and two typed empty vectors are passed. An empty list counts as a value and
             // is written as []; a bare {} in those places would mean no list and be refused. The
             // other {} arguments give zero ids, dates and enumeration members, while
             // eventDuration and the two top counts are left to their defaults and come out as 0.
             Tournament t({}, {}, {}, {}, "n", 0, "d", {}, {}, DateRange(), {}, 0, {}, 0, std::vector<std::int32_t>{},
                          std::vector<Tournament::EventDaysEnum>{});
             // The range can be cleared only after construction, as the constructor would refuse
             // it. A required member without a value is written as null, not dropped, hence
             // "dateRange":null in the expected text; it also keeps the nested members, which have
             // a row of their own, out of this one.
             t.DateRange.reset();
             return ShapeOf(t);
         },
         R"({"type":"BATTLE","region":"AE","status":"ACTIVE","level":"NORMAL","initStrategy":"IMMEDIATELY","matchType":"TIME_BASED",)"
         R"("scoreSubmissionType":"INCREMENT","createdAt":")" + d + R"(","updatedAt":")" + d + R"(","gameId":")" + z +
             R"(","name":"n","groupThreshold":0,"description":"d","dateRange":null,"minMemberLevel":0,"minMemberCount":0,)"
             R"("treasureMilestones":[],"eventDays":[],"eventDuration":0,"topTeamCount":0,"topContributorCount":0})",
         {"Id", "CreatedAt", "UpdatedAt", "GameId", "Name", "GroupThreshold", "Description", "Type", "Region", "DateRange", "Status",
          "MinMemberLevel", "Level", "MinMemberCount", "TreasureMilestones", "EventDays", "EventDuration", "InitStrategy", "MatchType",
          "ScoreSubmissionType", "TopTeamCount", "TopContributorCount"}},
        {"EventDates",
         [] {
             // The {} stands for the day and gives its zero member, which is why the JSON says
             // MONDAY. The range has to be present here for the constructor to accept the call.
             EventDates e({}, DateRange());
             // Clearing the member afterwards gives the state that the constructor does not allow,
             // so the row can show the null form of a required nested model.
             e.DateRange.reset();
             // The shape is taken after the reset; taken before it, the JSON would hold a whole
             // date range in place of null.
             return ShapeOf(e);
         },
         R"({"dayOfWeek":"MONDAY","dateRange":null})", {"DayOfWeek", "DateRange"}},
        {"DateRange", [] { return ShapeOf(DateRange()); },
         R"({"startDate":")" + d + R"(","endDate":")" + d + R"(","remainingTime":0,"currentUtcTime":")" + d + R"("})",
         {"StartDate", "EndDate", "RemainingTime", "CurrentUtcTime"}},
        {"TournamentReward", [] { return ShapeOf(TournamentReward()); },
         R"({"rewardType":"BATTLE_NORMAL_TEAM_REWARD","rewardId":")" + z + R"(","tournamentId":")" + z + R"(","teamId":")" + z +
             R"(","matchId":")" + z + R"("})",
         {"RewardId", "TournamentId", "TeamId", "MatchId", "RewardType"}},
        {"ClaimResult", [] { return ShapeOf(ClaimResult()); }, R"({"success":false})", {"Success", "Reason"}},
        {"Wallet", [] { return ShapeOf(Wallet(JsonMap{})); }, R"({"data":{}})", {"Data"}},
        {"HelpRequestDto", [] { return ShapeOf(HelpRequestDto()); },
         R"({"status":"ACTIVE","type":"LIFE","id":")" + z + R"(","userId":")" + z + R"(","createdAt":")" + d + R"(","cooldownAt":")" + d +
             R"(","amount":0,"received":0})",
         {"Id", "UserId", "CreatedAt", "CooldownAt", "Amount", "Received", "Status", "Type"}},
        {"InventoryResponse", [] { return ShapeOf(InventoryResponse()); },
         R"({"type":"LIFE","status":"AVAILABLE","id":")" + z + R"(","createdAt":")" + d + R"(","userId":")" + z + R"(","teamId":")" + z +
             R"(","gameId":")" + z + R"("})",
         {"Id", "CreatedAt", "UserId", "TeamId", "GameId", "Type", "Status"}},
        {"SendMessageRequest", [] { return ShapeOf(SendMessageRequest("c")); }, R"({"content":"c"})", {"Content"}},
        {"Message",
         [] {
             // Room and content are the two values that Message insists on, so a minimal room with
             // only a name and a photo is built for it. The remaining {} arguments are the id, the
             // creation time and the sender.
             Message m({}, {}, Room({}, {}, {}, {}, "r", "p"), {}, "c");
             // The room is removed again once the constructor has accepted it, and is then written
             // as null. The Room row further down covers the members of a room itself.
             m.Room.reset();
             // Of the values left at zero, id and senderId disappear from the JSON but createdAt
             // is still written with its zero date, and the absent data map is left out too.
             // MessageDto differs: its id is required, so it is written even when all zero, and
             // only its senderId goes missing.
             return ShapeOf(m);
         },
         R"({"type":"TEXT","createdAt":")" + d + R"(","room":null,"content":"c"})",
         {"Id", "CreatedAt", "Room", "SenderId", "Content", "Type", "Data"}},
        {"MessageDto", [] { return ShapeOf(MessageDto({}, {}, {}, "c")); },
         R"({"type":"TEXT","id":")" + z + R"(","content":"c","createdAt":")" + d + R"("})",
         {"Id", "SenderId", "Type", "Content", "CreatedAt", "Data"}},
        {"Room", [] { return ShapeOf(Room({}, {}, {}, {}, "n", "p")); },
         R"({"type":"PRIVATE","createdAt":")" + d + R"(","tenantId":")" + z + R"(","name":"n","photoUrl":"p"})",
         {"Id", "CreatedAt", "TenantId", "Type", "Name", "PhotoUrl"}},
        {"SessionCreateRequest", [] { return ShapeOf(SessionCreateRequest("d", JsonMap{}, "i", "v", 0, "g")); },
         R"({"platform":"IOS","deviceId":"d","deviceInfo":{},"idfv":"i","vendorId":"v","gameVersionCode":0,"gameVersionName":"g"})",
         {"DeviceId", "DeviceInfo", "Idfv", "VendorId", "GameVersionCode", "GameVersionName", "Platform"}},
        {"EventLogCreateRequest", [] { return ShapeOf(EventLogCreateRequest(JsonMap{})); },
         R"({"type":"SDK_INIT","data":{},"time":")" + d + R"("})", {"Data", "Type", "Time"}},
    };
    // The rows hold lambdas, not finished shapes, so filling the table makes no model; each is
    // made when its lambda is called.
    ExpectShapes(cases);
}

// Both the order and the numbers matter. The member numbered zero is what a model shows when no
// value is given, so putting ANDROID before IOS, for example, would change what a
// SessionCreateRequest made without a platform sends.
TEST(GameModelsTest, EachEnumerationListsItsMembersInOrder) {
    // Each row sets the members found in the enumeration against the wire names paired with
    // numbers. Numbering starts at 0 unless a second argument says otherwise, as for
    // Tournament.EventDays, where MONDAY is 1 and SUNDAY 7; EventDates.DayOfWeek uses the same
    // names from 0, so its MONDAY is 0. The names are the wire forms with underscores, such as
    // CO_LEADER, not the C++ enumerators such as COLEADER. Enumerations that look alike, such as
    // the three region lists, are separate types and each needs its row.
    ExpectEnums({
        {"TeamCreateRequest.Type", MembersOf<TeamCreateRequest::TypeEnum>(), Numbered({"PUBLIC", "PRIVATE"})},
        {"TeamCreateRequest.Region", MembersOf<TeamCreateRequest::RegionEnum>(), Numbered(kRegions)},
        {"TeamUpdateRequest.Type", MembersOf<TeamUpdateRequest::TypeEnum>(), Numbered({"PUBLIC", "PRIVATE"})},
        {"TeamResponse.Type", MembersOf<TeamResponse::TypeEnum>(), Numbered({"PUBLIC", "PRIVATE"})},
        {"TeamResponse.Region", MembersOf<TeamResponse::RegionEnum>(), Numbered(kRegions)},
        {"MemberResponse.Role", MembersOf<MemberResponse::RoleEnum>(), Numbered({"LEADER", "CO_LEADER", "MEMBER"})},
        {"ParticipationResponse.Status", MembersOf<ParticipationResponse::StatusEnum>(),
         Numbered({"PENDING", "APPROVED", "REJECTED", "BANNED", "LEFT", "CANCELED"})},
        {"RoomDto.Type", MembersOf<RoomDto::TypeEnum>(), Numbered({"PRIVATE", "GROUP"})},
        {"RoomMemberDto.Role", MembersOf<RoomMemberDto::RoleEnum>(), Numbered({"ADMIN", "MEMBER"})},
        {"Tournament.Type", MembersOf<Tournament::TypeEnum>(), Numbered({"BATTLE", "TREASURE"})},
        {"Tournament.Region", MembersOf<Tournament::RegionEnum>(), Numbered(kRegions)},
        {"Tournament.Status", MembersOf<Tournament::StatusEnum>(), Numbered({"ACTIVE", "FINISHED"})},
        {"Tournament.Level", MembersOf<Tournament::LevelEnum>(), Numbered({"NORMAL", "HARD", "SUPER_HARD"})},
        {"Tournament.InitStrategy", MembersOf<Tournament::InitStrategyEnum>(), Numbered({"IMMEDIATELY", "ON_TIME"})},
        {"Tournament.MatchType", MembersOf<Tournament::MatchTypeEnum>(), Numbered({"TIME_BASED", "TEAM_BASED"})},
        {"Tournament.ScoreSubmissionType", MembersOf<Tournament::ScoreSubmissionTypeEnum>(), Numbered({"INCREMENT"})},
        {"Tournament.EventDays", MembersOf<Tournament::EventDaysEnum>(), Numbered(kWeekdays, 1)},
        {"EventDates.DayOfWeek", MembersOf<EventDates::DayOfWeekEnum>(), Numbered(kWeekdays)},
        {"TournamentReward.RewardType", MembersOf<TournamentReward::RewardTypeEnum>(),
         Numbered({"BATTLE_NORMAL_TEAM_REWARD", "BATTLE_HARD_TEAM_REWARD", "BATTLE_SUPER_HARD_TEAM_REWARD", "BATTLE_NORMAL_TOP_CONTRIBUTOR",
                   "BATTLE_HARD_TOP_CONTRIBUTOR", "BATTLE_SUPER_HARD_TOP_CONTRIBUTOR", "TREASURE_MILESTONE_1", "TREASURE_MILESTONE_2",
                   "TREASURE_MILESTONE_3", "TREASURE_EXTRA_CONTRIBUTION"})},
        {"HelpRequestDto.Status", MembersOf<HelpRequestDto::StatusEnum>(), Numbered({"ACTIVE", "COMPLETED", "EXPIRED"})},
        {"HelpRequestDto.Type", MembersOf<HelpRequestDto::TypeEnum>(), Numbered({"LIFE", "BOOST"})},
        {"InventoryResponse.Type", MembersOf<InventoryResponse::TypeEnum>(), Numbered({"LIFE", "BOOST"})},
        {"InventoryResponse.Status", MembersOf<InventoryResponse::StatusEnum>(), Numbered({"AVAILABLE", "USED"})},
        {"Message.Type", MembersOf<Message::TypeEnum>(), Numbered({"TEXT", "SYSTEM", "ACTION", "ADMIN_ACTION"})},
        {"MessageDto.Type", MembersOf<MessageDto::TypeEnum>(), Numbered({"TEXT", "SYSTEM", "ACTION", "ADMIN_ACTION"})},
        {"Room.Type", MembersOf<Room::TypeEnum>(), Numbered({"PRIVATE", "GROUP"})},
        {"SessionCreateRequest.Platform", MembersOf<SessionCreateRequest::PlatformEnum>(), Numbered({"IOS", "ANDROID"})},
        {"EventLogCreateRequest.Type", MembersOf<EventLogCreateRequest::TypeEnum>(), Numbered({"SDK_INIT", "AD_LOADED", "REMOTE_CONFIG"})},
    });
}

}  // namespace
}  // namespace rest::competition_test
