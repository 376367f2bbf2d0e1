#!/usr/bin/env python3
"""Writes the endpoint classes and models of the three competition libraries (game, leaderboard,
tournament) from the tables below, as plain C++ over the endpoint and model frames of rest/core.

Run from the repository root after changing a table: python3 scripts/competition_clients.py
The output is checked in; the build never runs this script.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STYLE = "{BasedOnStyle: Google, ColumnLimit: 130, IndentWidth: 4, AccessModifierOffset: -4, SortIncludes: false}"

# ---------------------------------------------------------------------------------------------
# Enumerations. A member list is the wire strings in order; a member's name is its wire string
# without "_". Shared lists name a template of rest/core/SharedEnums.h or
# rest/services/Competition/SharedEnums.h that gives each model its own type.
SHARED = {
    "Region": ("core::RegionEnum", "AE"),
    "Platform": ("core::PlatformEnum", "IOS"),
    "TeamType": ("competition::TeamTypeEnum", "PUBLIC"),
    "RoomType": ("competition::RoomTypeEnum", "PRIVATE"),
    "MessageType": ("competition::MessageTypeEnum", "TEXT"),
    "HelpType": ("competition::HelpTypeEnum", "LIFE"),
    "DayOfWeek": ("competition::DayOfWeekEnum", "MONDAY"),
    "EventDays": ("competition::EventDaysEnum", None),
}


class M:
    """A model: its properties in declaration (write) order and its constructor order."""

    def __init__(self, name, ctor, props, enums=None, doc="", through_constructor=False):
        self.name, self.doc, self.through = name, doc, through_constructor
        self.ctor = ctor.split()
        self.props = [Prop(*p) for p in props]
        self.enums = enums or {}
        names = [p.arg for p in self.props]
        assert sorted(names) == sorted(self.ctor), (name, names, self.ctor)


class Prop:
    def __init__(self, name, kind, required=True, json=None):
        self.name, self.kind, self.required = name, kind, required
        self.json = json or name[0].lower() + name[1:]
        self.arg = self.json if json is None else name[0].lower() + name[1:]


# Property kinds: bool, int32, int64, text, uuid, datetime, map (text to any JSON value),
# enum (the property's own enumeration), list:int32, list:enum, model:<Name>.

GAME_MODELS = [
    M("TeamCreateRequest", "name description avatarUrl type requiredLevel region",
      [("Type", "enum"), ("Region", "enum", False), ("Name", "text"), ("Description", "text"), ("AvatarUrl", "text"),
       ("RequiredLevel", "int32")],
      {"Type": "TeamType", "Region": "Region"}, "A new team."),
    M("TeamUpdateRequest", "description type requiredLevel",
      [("Type", "enum", False), ("Description", "text"), ("RequiredLevel", "int32", False)],
      {"Type": "TeamType"}, "Changes to a team; an absent type and a level of 0 are left out."),
    M("TeamResponse", "id name code description avatarUrl totalScore requiredLevel memberCount rankStars ownerUserId type region",
      [("Type", "enum"), ("Region", "enum"), ("Id", "uuid", False), ("Name", "text"), ("Code", "text"),
       ("Description", "text"), ("AvatarUrl", "text"), ("TotalScore", "int32"), ("RequiredLevel", "int32"),
       ("MemberCount", "int32"), ("RankStars", "int32"), ("OwnerUserId", "uuid")],
      {"Type": "TeamType", "Region": "Region"}, "A team as the service shows it."),
    M("MemberResponse", "id userId userName role userLevel",
      [("Role", "enum"), ("Id", "uuid"), ("UserId", "uuid"), ("UserName", "text"), ("UserLevel", "int32")],
      {"Role": ["LEADER", "CO_LEADER", "MEMBER"]}, "One member of a team; Id is what role changes and kicks take."),
    M("ParticipationResponse", "id status", [("Status", "enum"), ("Id", "uuid", False)],
      {"Status": ["PENDING", "APPROVED", "REJECTED", "BANNED", "LEFT", "CANCELED"]}, "A request to join a team and its state."),
    M("RoomDto", "id name photoUrl type createdAt",
      [("Type", "enum"), ("Id", "uuid"), ("Name", "text"), ("PhotoUrl", "text"), ("CreatedAt", "datetime")],
      {"Type": "RoomType"}, "A message room as read by itself (the room inside a posted message is Room)."),
    M("RoomMemberDto", "userId role joinedAt", [("Role", "enum"), ("UserId", "uuid"), ("JoinedAt", "datetime")],
      {"Role": ["ADMIN", "MEMBER"]}, "One member of a message room."),
    M("Tournament",
      "id createdAt updatedAt gameId name groupThreshold description type region dateRange status minMemberLevel level "
      "minMemberCount treasureMilestones eventDays eventDuration initStrategy matchType scoreSubmissionType topTeamCount "
      "topContributorCount",
      [("Type", "enum"), ("Region", "enum"), ("Status", "enum"), ("Level", "enum"), ("InitStrategy", "enum"),
       ("MatchType", "enum"), ("ScoreSubmissionType", "enum"), ("Id", "uuid", False), ("CreatedAt", "datetime"),
       ("UpdatedAt", "datetime"), ("GameId", "uuid"), ("Name", "text"), ("GroupThreshold", "int32"),
       ("Description", "text"), ("DateRange", "model:DateRange"), ("MinMemberLevel", "int32"),
       ("MinMemberCount", "int32"), ("TreasureMilestones", "list:int32"), ("EventDays", "list:enum"),
       ("EventDuration", "int32"), ("TopTeamCount", "int32"), ("TopContributorCount", "int32")],
      {"Type": ["BATTLE", "TREASURE"], "Region": "Region", "Status": ["ACTIVE", "FINISHED"],
       "Level": ["NORMAL", "HARD", "SUPER_HARD"], "InitStrategy": ["IMMEDIATELY", "ON_TIME"],
       "MatchType": ["TIME_BASED", "TEAM_BASED"], "ScoreSubmissionType": ["INCREMENT"], "EventDays": "EventDays"},
      "A team tournament."),
    M("EventDates", "dayOfWeek dateRange", [("DayOfWeek", "enum"), ("DateRange", "model:DateRange")],
      {"DayOfWeek": "DayOfWeek"}, "One event of a team tournament: the active, next or previous one."),
    M("TournamentReward", "rewardId tournamentId teamId matchId rewardType",
      [("RewardType", "enum"), ("RewardId", "uuid"), ("TournamentId", "uuid"), ("TeamId", "uuid"), ("MatchId", "uuid")],
      {"RewardType": ["BATTLE_NORMAL_TEAM_REWARD", "BATTLE_HARD_TEAM_REWARD", "BATTLE_SUPER_HARD_TEAM_REWARD",
                      "BATTLE_NORMAL_TOP_CONTRIBUTOR", "BATTLE_HARD_TOP_CONTRIBUTOR", "BATTLE_SUPER_HARD_TOP_CONTRIBUTOR",
                      "TREASURE_MILESTONE_1", "TREASURE_MILESTONE_2", "TREASURE_MILESTONE_3",
                      "TREASURE_EXTRA_CONTRIBUTION"]},
      "A reward of a team tournament that the current member may claim."),
    M("ClaimResult", "success reason", [("Success", "bool"), ("Reason", "text", False)], {},
      "The outcome of claiming a reward."),
    M("Wallet", "data", [("Data", "map")], {}, "The member's wallet, a free-form map."),
    M("HelpRequestDto", "id userId createdAt cooldownAt amount received status type",
      [("Status", "enum"), ("Type", "enum"), ("Id", "uuid"), ("UserId", "uuid"), ("CreatedAt", "datetime"),
       ("CooldownAt", "datetime"), ("Amount", "int32"), ("Received", "int32")],
      {"Status": ["ACTIVE", "COMPLETED", "EXPIRED"], "Type": "HelpType"}, "An open request of a team member for help."),
    M("InventoryResponse", "id createdAt userId teamId gameId type status",
      [("Type", "enum"), ("Status", "enum"), ("Id", "uuid"), ("CreatedAt", "datetime"), ("UserId", "uuid"),
       ("TeamId", "uuid"), ("GameId", "uuid")],
      {"Type": "HelpType", "Status": ["AVAILABLE", "USED"]}, "One item of help that a user holds."),
    M("SendMessageRequest", "content", [("Content", "text")], {}, "The text to post in a room."),
    M("Message", "id createdAt room senderId content type data",
      [("Type", "enum"), ("Id", "uuid", False), ("CreatedAt", "datetime"), ("Room", "model:Room"),
       ("SenderId", "uuid", False), ("Content", "text"), ("Data", "map", False)],
      {"Type": "MessageType"}, "A posted message, as the service returns it after sending."),
    M("MessageDto", "id senderId type content createdAt data",
      [("Type", "enum"), ("Id", "uuid"), ("SenderId", "uuid", False), ("Content", "text"), ("CreatedAt", "datetime"),
       ("Data", "map", False)],
      {"Type": "MessageType"}, "A message as listed in a room."),
    M("Room", "id createdAt tenantId type name photoUrl",
      [("Type", "enum"), ("Id", "uuid", False), ("CreatedAt", "datetime"), ("TenantId", "uuid"), ("Name", "text"),
       ("PhotoUrl", "text")],
      {"Type": "RoomType"}, "The room of a posted message."),
    M("SessionCreateRequest", "deviceId deviceInfo idfv vendorId gameVersionCode gameVersionName platform",
      [("Platform", "enum"), ("DeviceId", "text"), ("DeviceInfo", "map"), ("Idfv", "text"), ("VendorId", "text"),
       ("GameVersionCode", "int32"), ("GameVersionName", "text")],
      {"Platform": "Platform"}, "The device and build that open an event-log session."),
    M("EventLogCreateRequest", "data type time", [("Type", "enum"), ("Data", "map"), ("Time", "datetime")],
      {"Type": ["SDK_INIT", "AD_LOADED", "REMOTE_CONFIG"]}, "One entry of a session's event log."),
]

LEADERBOARD_MODELS = [
    M("Leaderboard", "id name type region period",
      [("Type", "enum"), ("Region", "enum"), ("Id", "uuid"), ("Name", "text"), ("Period", "text", False)],
      {"Type": ["ALL_TIME", "MONTHLY"], "Region": "Region"}, "One leaderboard.", True),
    M("Profile", "userId displayName avatarIconUrl avatarIconIndex",
      [("UserId", "uuid"), ("DisplayName", "text"), ("AvatarIconUrl", "text"), ("AvatarIconIndex", "int32")], {},
      "The public face of a player in a ranking line.", True),
    M("Ranking", "rank value profile", [("Rank", "int32"), ("Value", "int64"), ("Profile", "model:Profile")], {},
      "One line of a ranking.", True),
    M("RankingRequest", "region period referenceRank threshold size",
      [("Region", "enum"), ("Period", "text", False), ("ReferenceRank", "int32"), ("Threshold", "int32"),
       ("Size", "int32")],
      {"Region": "Region"}, "The question of the three ranking reads.", True),
    M("EnumEntriesRegion", "", [], {}, "A record without members: it reads any object and writes \"{}\"."),
]

TOURNAMENT_MODELS = [
    M("Tournament", "id name eventDays eventDuration matchDuration region dateRange matchType scoreSubmissionType",
      [("Region", "enum"), ("MatchType", "enum"), ("ScoreSubmissionType", "enum"), ("Id", "uuid"), ("Name", "text"),
       ("EventDays", "list:enum"), ("EventDuration", "int32"), ("MatchDuration", "int32"),
       ("DateRange", "model:DateRange")],
      {"Region": "Region", "MatchType": ["SCORE_THRESHOLD", "TIME_BASED", "ELIMINATION", "FIRST_TO_SCORE", "TEAM_BASED"],
       "ScoreSubmissionType": ["INCREMENT", "REPLACE", "TEAM_BASED"], "EventDays": "EventDays"},
      "A tournament's settings."),
    M("Event", "dayOfWeek dateRange", [("DayOfWeek", "enum"), ("DateRange", "model:DateRange")],
      {"DayOfWeek": "DayOfWeek"}, "One event of a tournament."),
    M("EventInfo", "active eventData", [("Active", "bool"), ("EventData", "model:Event")], {},
      "Whether a tournament has an event running, with that event."),
    M("Match", "id name status dateRange",
      [("Status", "enum"), ("Id", "uuid"), ("Name", "text"), ("DateRange", "model:DateRange")],
      {"Status": ["PENDING", "STARTED", "FINISHED"]}, "One match of a tournament."),
    M("Player", "id score user match status",
      [("Status", "enum"), ("Id", "uuid"), ("Score", "int64"), ("User", "model:User"), ("Match", "model:Match")],
      {"Status": ["ACTIVE", "LEFT"]}, "A user's participation in a tournament, with the score and the match."),
    M("Rank", "varRank score createdAt updatedAt user",
      [("VarRank", "int32", True, "rank"), ("Score", "int64"), ("CreatedAt", "datetime"), ("UpdatedAt", "datetime"),
       ("User", "model:User")], {}, "One line of a match's ranking."),
    M("User", "id username deviceId vendorAdId platform region game profile gameData",
      [("Platform", "enum", False), ("Region", "enum"), ("Id", "uuid"), ("Username", "text"), ("DeviceId", "text"),
       ("VendorAdId", "text"), ("Game", "text"), ("Profile", "model:Profile"), ("GameData", "map")],
      {"Platform": "Platform", "Region": "Region"}, "The account behind a player or a rank."),
    M("Profile", "displayName avatarIconUrl", [("DisplayName", "text"), ("AvatarIconUrl", "text")], {},
      "A user's display name and avatar."),
]

# ---------------------------------------------------------------------------------------------
# Endpoint classes. Parameters: (place, name, kind) with place path, query, optquery or body and
# kind uuid, int32, int64, text, map or model:<Name>. Results: text, int32, json (untyped),
# none, model:<Name>, list:<Name>, list:text, map:text, map:json.


class Op:
    def __init__(self, name, verb, path, params, result):
        self.name, self.verb, self.path, self.result = name, verb, path, result
        self.params = params


class Api:
    def __init__(self, name, secured, doc, ops):
        self.name, self.secured, self.doc, self.ops = name, secured, doc, ops
        assert [o.name for o in ops] == sorted(o.name for o in ops), name


P = lambda n, k="uuid": ("path", n, k)
Q = lambda n, k: ("query", n, k)
OQ = lambda n, k: ("optquery", n, k)
B = lambda n, k: ("body", n, k)

GAME_APIS = [
    Api("EventLogRestControllerApi", True, "Records one client event in a session's log.", [
        Op("Create", "Post", "/v1/eventlog", [Q("sessionId", "uuid"), B("eventLogCreateRequest", "model:EventLogCreateRequest")], "text"),
    ]),
    Api("HelpInventoryRestControllerApi", False, "The calling player's help items.", [
        Op("GetUserActiveInventoryList", "Get", "/v1/help/inventory/list", [], "list:InventoryResponse"),
        Op("UseInventory", "Post", "/v1/help/inventory/{inventoryId}/use", [P("inventoryId")], "none"),
    ]),
    Api("HelpRestControllerApi", False, "Help between team members: asking, listing, counting and answering.", [
        Op("CreateHelpRequest", "Post", "/v1/help/request", [Q("amount", "int32")], "none"),
        Op("GetAllActiveRequestsByTeam", "Get", "/v1/help/{teamId}/requests", [P("teamId")], "list:HelpRequestDto"),
        Op("GetWeeklyHelpResponseCount", "Get", "/v1/help/{teamId}/count", [P("teamId"), OQ("userId", "uuid")], "int32"),
        Op("ResponseToRequest", "Post", "/v1/help/{requestId}/response", [P("requestId")], "none"),
    ]),
    Api("MemberRestControllerApi", False, "A team's member list and a member's role.", [
        Op("ChangeRole", "Post", "/v1/members/{memberId}/role", [P("memberId"), Q("role", "text")], "none"),
        Op("GetMemberList", "Get", "/v1/members/{teamId}/list", [P("teamId")], "list:MemberResponse"),
    ]),
    Api("MessageRestControllerApi", True, "A chat room's messages: reading them, sending one.", [
        Op("GetMessages", "Get", "/v1/messages/{roomId}/get-messages", [P("roomId")], "list:MessageDto"),
        Op("SendMessage", "Post", "/v1/messages/{roomId}/send", [P("roomId"), B("sendMessageRequest", "model:SendMessageRequest")], "model:Message"),
    ]),
    Api("ParticipationRestControllerApi", False, "A player's membership of a team: joining, answering, kicking, leaving.", [
        Op("CreateRequest", "Post", "/v1/participation/{teamId}/join", [P("teamId")], "model:ParticipationResponse"),
        Op("GetPendingRequests", "Get", "/v1/participation/{teamId}/requests", [P("teamId")], "list:ParticipationResponse"),
        Op("HandleRequest", "Post", "/v1/participation/{requestId}/handle", [P("requestId"), Q("status", "text")], "model:ParticipationResponse"),
        Op("KickMember", "Post", "/v1/participation/kick", [Q("memberId", "uuid"), Q("reason", "text")], "none"),
        Op("LeaveTeam", "Post", "/v1/participation/leave", [], "none"),
    ]),
    Api("RewardRestControllerApi", False, "The rewards of team tournaments: listing the claimable ones, claiming one.", [
        Op("ClaimReward", "Post", "/v1/team/tournaments/rewards/claim/{rewardId}", [P("rewardId")], "model:ClaimResult"),
        Op("GetEligibleRewardsForCurrentMember", "Get", "/v1/team/tournaments/rewards", [], "list:TournamentReward"),
    ]),
    Api("RoomRestControllerApi", True, "A message room and its members.", [
        Op("GetMembers", "Get", "/v1/rooms/{roomId}/members", [P("roomId")], "list:RoomMemberDto"),
        Op("GetRoom", "Get", "/v1/rooms/{roomId}/room", [P("roomId")], "model:RoomDto"),
    ]),
    Api("SessionRestControllerApi", True, "Opens an event-log session for a platform.", [
        Op("Create1", "Post", "/v1/eventlog/session", [B("sessionCreateRequest", "model:SessionCreateRequest")], "text"),
    ]),
    Api("TeamRestControllerApi", True, "Teams: creating, reading, drawing at random, the top list, searching, updating.", [
        Op("CreateTeam", "Post", "/v1/teams/create", [B("teamCreateRequest", "model:TeamCreateRequest")], "model:TeamResponse"),
        Op("GetRandomTeams", "Get", "/v1/teams/random", [Q("count", "int32"), OQ("region", "text")], "list:TeamResponse"),
        Op("GetTeamInfo", "Get", "/v1/teams/{teamId}/info", [P("teamId")], "model:TeamResponse"),
        Op("GetTopTeams", "Get", "/v1/teams/top", [Q("page", "int32"), Q("size", "int32"), OQ("region", "text")], "list:TeamResponse"),
        Op("SearchTeams", "Get", "/v1/teams/search", [Q("query", "text")], "list:TeamResponse"),
        Op("UpdateTeam", "Put", "/v1/teams/{teamId}/update", [P("teamId"), B("teamUpdateRequest", "model:TeamUpdateRequest")], "model:TeamResponse"),
    ]),
    Api("TournamentRestControllerApi", False, "Team tournaments: the lists, a tournament's events, joining, leaving, scores.", [
        Op("ActiveEvent", "Get", "/v1/team/tournaments/active-event/{tournamentId}", [P("tournamentId")], "model:EventDates"),
        Op("JoinTournament", "Get", "/v1/team/tournaments/join/{tournamentId}/{teamId}", [P("tournamentId"), P("teamId")], "none"),
        Op("LeaveTournament", "Get", "/v1/team/tournaments/leave/{tournamentId}/{teamId}", [P("tournamentId"), P("teamId")], "none"),
        Op("NextEvent", "Get", "/v1/team/tournaments/next-event/{tournamentId}", [P("tournamentId")], "model:EventDates"),
        Op("PreviousEvent", "Get", "/v1/team/tournaments/previous-event/{tournamentId}", [P("tournamentId")], "model:EventDates"),
        Op("SubmitScore", "Post", "/v1/team/tournaments/submit-score/{tournamentId}/{memberId}",
           [P("tournamentId"), P("memberId"), Q("score", "int64")], "none"),
        Op("Tournaments", "Get", "/v1/team/tournaments", [], "list:Tournament"),
        Op("TournamentsOfTeam", "Get", "/v1/team/tournaments/team-active-tournaments/{teamId}", [P("teamId")], "list:Tournament"),
    ]),
    Api("WalletRestControllerApi", True, "The member's key-value wallet.", [
        Op("DebugHeaders", "Get", "/v1/wallet/debug", [], "map:text"),
        Op("DeleteValue", "Delete", "/v1/wallet/{key}", [P("key", "text")], "model:Wallet"),
        Op("GetData", "Get", "/v1/wallet", [], "map:json"),
        Op("GetValue", "Get", "/v1/wallet/{key}", [P("key", "text")], "json"),
        Op("UpdateData", "Put", "/v1/wallet", [B("requestBody", "map")], "model:Wallet"),
    ]),
]

LEADERBOARD_APIS = [
    Api("LeaderboardRestControllerApi", True, "The leaderboards, by period and region, and the known regions.", [
        Op("AllLeaderboards", "Get", "/v1/leaderboards", [], "list:Leaderboard"),
        Op("LeaderboardByPeriodAndRegion", "Get", "/v1/leaderboards/region/{region}/period/{period}",
           [P("period", "text"), P("region", "text")], "list:Leaderboard"),
        Op("LeaderboardsByPeriod", "Get", "/v1/leaderboards/period/{period}", [P("period", "text")], "list:Leaderboard"),
        Op("LeaderboardsByRegion", "Get", "/v1/leaderboards/region/{region}", [P("region", "text")], "list:Leaderboard"),
        Op("Regions", "Get", "/v1/leaderboards/regions", [], "list:text"),
    ]),
    Api("RankingRestControllerApi", True, "Slices of a ranking: the top, around a rank, around the calling user.", [
        Op("NeighborRankings", "Post", "/v1/rankings/neighbors", [B("rankingRequest", "model:RankingRequest")], "list:Ranking"),
        Op("TopRankings", "Post", "/v1/rankings/top", [B("rankingRequest", "model:RankingRequest")], "list:Ranking"),
        Op("UserNeighborRankings", "Post", "/v1/rankings/user-neighbors", [B("rankingRequest", "model:RankingRequest")], "list:Ranking"),
    ]),
    Api("ScoreRestControllerApi", True, "Submits a score for a region.", [
        Op("SubmitScore", "Post", "/v1/scores", [Q("region", "text"), Q("value", "int64")], "none"),
    ]),
]

TOURNAMENT_APIS = [
    Api("RegionRestControllerApi", False, "The region codes that the tournament service knows.", [
        Op("Regions", "Get", "/regions", [], "list:text"),
    ]),
    Api("TournamentRestControllerApi", True, "Tournaments, their events, matches and ranks, joining, leaving, scores.", [
        Op("ActiveEvent", "Get", "/v1/tournaments/active-event/{tournament}", [P("tournament")], "model:Event"),
        Op("ActivePlayer", "Get", "/v1/tournaments/active-player/{tournament}", [P("tournament")], "model:Player"),
        Op("EventInfo", "Get", "/v1/tournaments/event-info/{tournament}", [P("tournament")], "model:EventInfo"),
        Op("JoinTournament", "Get", "/v1/tournaments/join/{tournament}", [P("tournament")], "model:Player"),
        Op("LastMatch", "Get", "/v1/tournaments/last-match/{tournament}", [P("tournament")], "model:Match"),
        Op("LeaveTournament", "Get", "/v1/tournaments/leave/{tournament}", [P("tournament")], "none"),
        Op("Match", "Get", "/v1/tournaments/match/{match}", [P("match")], "model:Match"),
        Op("Matches", "Get", "/v1/tournaments/matches/{tournament}", [P("tournament")], "list:Match"),
        Op("NextEvent", "Get", "/v1/tournaments/next-event/{tournament}", [P("tournament")], "model:Event"),
        Op("PreviousEvent", "Get", "/v1/tournaments/previous-event/{tournament}", [P("tournament")], "model:Event"),
        Op("RanksOfMatch", "Get", "/v1/tournaments/ranks/{match}", [P("match")], "list:Rank"),
        Op("SubmitScore", "Post", "/v1/tournaments/submit-score", [Q("player", "uuid"), Q("score", "int64")], "model:Player"),
        Op("Tournaments", "Get", "/v1/tournaments", [], "list:Tournament"),
        Op("TournamentsOfMine", "Get", "/v1/tournaments/mine", [], "list:Tournament"),
    ]),
]

LIBRARIES = [
    ("BGameApi", GAME_MODELS, GAME_APIS),
    ("BLeaderboardApi", LEADERBOARD_MODELS, LEADERBOARD_APIS),
    ("BTournamentApi", TOURNAMENT_MODELS, TOURNAMENT_APIS),
]
SHARED_MODELS = {"DateRange"}  # rest/services/Competition/DateRange.h, one type per library

# ---------------------------------------------------------------------------------------------


def wire_members(wires):
    return [(w.replace("_", ""), w) for w in wires]


def enum_type(model, prop):
    return prop.name + "Enum"


def is_enum_prop(prop):
    return prop.kind == "enum"


def member_type(lib, model, prop):
    k = prop.kind
    if k == "bool":
        return "bool"
    if k in ("int32", "int64"):
        return "std::%s_t" % k
    if k == "text":
        return "std::optional<std::string>"
    if k == "uuid":
        return "base::Guid"
    if k == "datetime":
        return "base::DateTime"
    if k == "map":
        return "std::optional<std::map<std::string, nlohmann::json>>"
    if k == "enum":
        t = enum_type(model, prop)
        return t if prop.required else "std::optional<%s>" % t
    if k == "list:int32":
        return "std::optional<std::vector<std::int32_t>>"
    if k == "list:enum":
        return "std::optional<std::vector<%s>>" % enum_type(model, prop)
    if k.startswith("model:"):
        # Qualified: a member may have its type's name (User User).
        return "std::optional<%s::Model::%s>" % (lib, k[6:])
    raise ValueError(k)


def zero_value(model, prop):
    k = prop.kind
    if k == "bool":
        return "false"
    if k in ("int32", "int64"):
        return "0"
    if k in ("uuid", "datetime"):
        return "{}"
    if k == "enum" and prop.required:
        source = model.enums[prop.name]
        first = SHARED[source][1] if isinstance(source, str) else wire_members(source)[0][0]
        return "%s::%s" % (enum_type(model, prop), first)
    return "std::nullopt"


def member_init(model, prop):
    k = prop.kind
    if k == "bool":
        return " = false"
    if k in ("int32", "int64"):
        return " = 0"
    if k == "enum" and prop.required:
        return " = " + zero_value(model, prop)
    return ""


def movable(prop):
    return prop.kind in ("text", "map", "list:int32", "list:enum") or prop.kind.startswith("model:")


def empty_model_header(lib, model):
    return """#pragma once
// %s
#include "rest/core/Model.h"

namespace rest::%s::Model {

struct %s : core::Model<%s> {
    %s() = default;  // also the JSON reader's
    static constexpr auto JsonModel() { return core::DescribeJson<%s>("%s"); }
};

}  // namespace rest::%s::Model
""" % (model.doc, lib, model.name, model.name, model.name, model.name, model.name, lib)


def model_header(lib, model):
    if not model.props:
        return empty_model_header(lib, model)
    out = []
    includes = {"<optional>", "<string>", "<cstdint>", "<utility>"}
    local = {'"rest/core/Model.h"'}
    enum_lines = []
    uses_json = any(p.kind == "map" for p in model.props)
    for prop in model.props:
        if prop.kind.startswith("model:"):
            other = prop.kind[6:]
            local.add('"rest/services/%s/Model/%s.h"' % (lib, other))
        if prop.kind.startswith("list"):
            includes.add("<vector>")
        if prop.kind == "map":
            includes.add("<map>")
    for prop in model.props:
        if prop.kind not in ("enum", "list:enum"):
            continue
        source = model.enums[prop.name]
        t = enum_type(model, prop)
        if isinstance(source, str):
            template = SHARED[source][0]
            local.add('"rest/core/SharedEnums.h"' if template.startswith("core::") else
                      '"rest/services/Competition/SharedEnums.h"')
            enum_lines.append("    using %s = %s<%s>;" % (t, template, model.name))
        else:
            includes.update({"<array>", "<span>"})
            members = wire_members(source)
            enum_lines.append("    enum class %s : std::int32_t { %s };" % (
                t, ", ".join("%s = %d" % (n, i) for i, (n, _) in enumerate(members))))
            items = ", ".join("{%s::%s, \"%s\"%s}" % (t, n, n, "" if n == w else ", \"%s\"" % w) for n, w in members)
            enum_lines.append("    static constexpr std::array<core::EnumMember<%s>, %d> %sMembers{{%s}};" % (
                t, len(members), prop.name, items))
            enum_lines.append(
                "    friend constexpr std::span<const core::EnumMember<%s>> EnumMembersOf(%s) { return %sMembers; }" % (
                    t, t, prop.name))
    if any(p.kind in ("uuid",) for p in model.props):
        local.add('"base/Guid.h"')
    if any(p.kind == "datetime" for p in model.props):
        local.add('"base/DateTime.h"')
    out.append("#pragma once")
    out.append("// %s" % model.doc)
    for inc in sorted(includes):
        out.append("#include %s" % inc)
    out.append("")
    if uses_json:
        out.append("#include <nlohmann/json.hpp>  // the free-form map's values")
        out.append("")
    for inc in sorted(local):
        out.append("#include %s" % inc)
    out.append("")
    out.append("namespace rest::%s::Model {" % lib)
    out.append("")
    out.append("struct %s : core::Model<%s> {" % (model.name, model.name))
    out.extend(enum_lines)
    if enum_lines:
        out.append("")
    for prop in model.props:
        out.append("    %s %s%s;" % (member_type(lib, model, prop), prop.name, member_init(model, prop)))
    out.append("")
    by_arg = {p.arg: p for p in model.props}
    params = ", ".join("%s %s = %s" % (member_type(lib, model, by_arg[a]), a, zero_value(model, by_arg[a])) for a in model.ctor)
    inits = ", ".join("%s(%s)" % (p.name, "std::move(%s)" % p.arg if movable(p) else p.arg) for p in model.props)
    checks = any(p.required and (p.kind in ("text", "map", "list:int32", "list:enum") or p.kind.startswith("model:"))
                 for p in model.props)
    out.append("    explicit %s(%s)" % (model.name, params))
    out.append("        : %s {%s}" % (inits, " RequireProperties(); " if checks else ""))
    out.append("")
    # The table in constructor order; check whether "enumerations first" gives the declaration order.
    ctor_props = [by_arg[a] for a in model.ctor]
    enums_first = [p for p in ctor_props if is_enum_prop(p)] + [p for p in ctor_props if not is_enum_prop(p)]
    rows = []
    for p in model.props if enums_first != model.props else ctor_props:
        row = "DataMember(&M::%s, \"%s\"%s)" % (p.name, p.json, ", Required" if p.required else "")
        if p.json != p.name[0].lower() + p.name[1:]:
            row += ".Named(\"%s\")" % p.name
        rows.append(row)
    suffix = ""
    if not model.props:
        pass
    elif enums_first == model.props:
        if any(is_enum_prop(p) for p in model.props) and ctor_props != model.props:
            suffix = ".EnumerationsFirst()"
    else:
        suffix = ".WithConstructorOrder(%s)" % ", ".join("&M::%s" % p.name for p in ctor_props)
    if model.through:
        suffix += ".ReadThroughConstructor()"
    comment = {
        ".EnumerationsFirst()": "    // In constructor order; written with the enumerations first.",
    }.get(suffix.replace(".ReadThroughConstructor()", ""), "")
    if model.through:
        comment = "    // Read through the full constructor, so its checks run on answers too." + (
            "\n" + comment if comment else "")
    if comment:
        out.append(comment)
    out.append("    static constexpr auto JsonModel() {")
    out.append("        using namespace core;")
    out.append("        using M = %s;" % model.name)
    out.append("        return DescribeJson(\"%s\", %s)%s;" % (model.name, ", ".join(rows), suffix))
    out.append("    }")
    out.append("")
    out.append("private:")
    out.append("    friend core::ModelAccess;")
    out.append("    explicit %s(core::ReadingConstructor) {}" % model.name)
    out.append("};")
    out.append("")
    out.append("}  // namespace rest::%s::Model" % lib)
    return "\n".join(out) + "\n"


def param_type(kind, in_signature=True):
    if kind == "uuid":
        return "const base::Guid&"
    if kind in ("int32", "int64"):
        return "std::%s_t" % kind
    if kind == "text":
        return "const std::optional<std::string>&"
    if kind == "map":
        return "const std::optional<std::map<std::string, nlohmann::json>>&"
    if kind.startswith("model:"):
        return "const std::optional<Model::%s>&" % kind[6:]
    raise ValueError(kind)


def optional_param_type(kind):
    if kind == "uuid":
        return "const std::optional<base::Guid>&"
    if kind == "text":
        return "const std::optional<std::string>&"
    raise ValueError(kind)


def result_type(result):
    if result == "text":
        return "std::string"
    if result == "int32":
        return "std::int32_t"
    if result in ("json", "none"):
        return "nlohmann::json"
    if result.startswith("model:"):
        return "std::optional<Model::%s>" % result[6:]
    if result == "list:text":
        return "std::optional<std::vector<std::string>>"
    if result.startswith("list:"):
        return "std::optional<std::vector<Model::%s>>" % result[5:]
    if result == "map:text":
        return "std::optional<std::map<std::string, std::string>>"
    if result == "map:json":
        return "std::optional<std::map<std::string, nlohmann::json>>"
    raise ValueError(result)


def plain_type(result):
    return "void" if result == "none" else result_type(result)


def params_decl(op, defaults, token=False):
    parts = []
    for place, name, kind in op.params:
        t = optional_param_type(kind) if place == "optquery" else param_type(kind)
        parts.append("%s %s%s" % (t, name, " = std::nullopt" if (place == "optquery" and defaults) else ""))
    if token:
        parts.append("base::CancellationToken cancellationToken%s" % (" = {}" if defaults else ""))
    return ", ".join(parts)


def args(op, token=False):
    names = [n for _, n, _ in op.params]
    if token:
        names.append("std::move(cancellationToken)")
    return ", ".join(names)


def frame_params(op):
    helper = {"path": "Path", "query": "Query", "optquery": "OptionalQuery", "body": "Body"}
    return "".join(", core::%s(\"%s\", %s)" % (helper[p], n, n) for p, n, _ in op.params)


def api_files(lib, api):
    ops = api.ops
    uses_json = any(o.result in ("json", "none", "map:json") or any(k == "map" for _, _, k in o.params) for o in ops)
    models = set()
    for o in ops:
        for _, _, k in o.params:
            if k.startswith("model:"):
                models.add(k[6:])
        if o.result.startswith("model:"):
            models.add(o.result[6:])
        elif o.result.startswith("list:") and o.result != "list:text":
            models.add(o.result[5:])
    std = {"<optional>", "<string>"}
    if any(o.result.startswith("list") for o in ops):
        std.add("<vector>")
    if any(o.result.startswith("map") or any(k == "map" for _, _, k in o.params) for o in ops):
        std.add("<map>")
    if any(o.result == "int32" or any(k in ("int32", "int64") for _, _, k in o.params) for o in ops):
        std.add("<cstdint>")
    h = ["#pragma once", "// %s" % api.doc]
    h += ["#include %s" % s for s in sorted(std)]
    h.append("")
    if uses_json:
        h += ["#include <nlohmann/json.hpp>  // untyped answers and bodies", ""]
    h.append('#include "base/Guid.h"')
    h.append('#include "rest/services/%s/Library.h"' % lib)
    h += ['#include "rest/services/%s/Model/%s.h"' % (lib, m) for m in sorted(models)]
    h += ["", "namespace rest::%s::Api {" % lib, ""]
    iface = "I" + api.name
    h.append("class %sSync : public virtual Client::IApiAccessor {" % iface)
    h.append("public:")
    for o in ops:
        h.append("    virtual %s %s(%s) = 0;" % (plain_type(o.result), o.name, params_decl(o, True)))
        h.append("    virtual Client::ApiResponse<%s> %sWithHttpInfo(%s) = 0;" % (result_type(o.result), o.name, params_decl(o, True)))
    h.append("};")
    h.append("")
    h.append("class %sAsync : public virtual Client::IApiAccessor {" % iface)
    h.append("public:")
    for o in ops:
        plain = "base::Task<%s>" % ("void" if o.result == "none" else result_type(o.result))
        h.append("    virtual %s %sAsync(%s) = 0;" % (plain, o.name, params_decl(o, True, True)))
        h.append("    virtual base::Task<Client::ApiResponse<%s>> %sWithHttpInfoAsync(%s) = 0;" % (
            result_type(o.result), o.name, params_decl(o, True, True)))
    h.append("};")
    h.append("")
    h.append("class %s : public %sSync, public %sAsync {};" % (iface, iface, iface))
    h.append("")
    h.append("class %s : public Client::ApiEndpoint, public %s {" % (api.name, iface))
    h.append("public:")
    h.append("    using ApiEndpoint::ApiEndpoint;")
    h.append("")
    security = "core::Security::GameIdAndBearer" if api.secured else "core::Security::None"
    h.append("    // clang-format off")
    for o in ops:
        consumes = "core::MediaTypes::Json" if any(p == "body" for p, _, _ in o.params) else "core::MediaTypes::None"
        h.append("    static constexpr core::Operation %sOperation{" % o.name)
        h.append("        \"%s\", \"%s\", core::HttpVerb::%s, \"%s\"," % (api.name, o.name, o.verb, o.path))
        h.append("        %s, core::MediaTypes::Json, %s};" % (consumes, security))
    h.append("    // clang-format on")
    h.append("")
    for o in ops:
        plain = "base::Task<%s>" % ("void" if o.result == "none" else result_type(o.result))
        h.append("    %s %s(%s) override;" % (plain_type(o.result), o.name, params_decl(o, True)))
        h.append("    Client::ApiResponse<%s> %sWithHttpInfo(%s) override;" % (result_type(o.result), o.name, params_decl(o, True)))
        h.append("    %s %sAsync(%s) override;" % (plain, o.name, params_decl(o, True, True)))
        h.append("    base::Task<Client::ApiResponse<%s>> %sWithHttpInfoAsync(%s) override;" % (
            result_type(o.result), o.name, params_decl(o, True, True)))
    h.append("};")
    h.append("")
    h.append("}  // namespace rest::%s::Api" % lib)

    c = ['#include "rest/services/%s/Api/%s.h"' % (lib, api.name), "", "namespace rest::%s::Api {" % lib, ""]
    for o in ops:
        r = result_type(o.result)
        plain = "base::Task<%s>" % ("void" if o.result == "none" else r)
        if o.result == "none":
            c.append("void %s::%s(%s) { %sWithHttpInfo(%s); }" % (api.name, o.name, params_decl(o, False), o.name, args(o)))
        else:
            c.append("%s %s::%s(%s) { return %sWithHttpInfo(%s).Data(); }" % (r, api.name, o.name, params_decl(o, False), o.name, args(o)))
        c.append("Client::ApiResponse<%s> %s::%sWithHttpInfo(%s) {" % (r, api.name, o.name, params_decl(o, False)))
        c.append("    return Invoke<%s>(%sOperation%s);" % (r, o.name, frame_params(o)))
        c.append("}")
        c.append("%s %s::%sAsync(%s) {" % (plain, api.name, o.name, params_decl(o, False, True)))
        c.append("    return %s(%sWithHttpInfoAsync(%s));" % ("Completion" if o.result == "none" else "DataOf", o.name, args(o, True)))
        c.append("}")
        c.append("base::Task<Client::ApiResponse<%s>> %s::%sWithHttpInfoAsync(%s) {" % (r, api.name, o.name, params_decl(o, False, True)))
        c.append("    return InvokeAsync<%s>(%sOperation, std::move(cancellationToken)%s);" % (r, o.name, frame_params(o)))
        c.append("}")
        c.append("")
    c.append("}  // namespace rest::%s::Api" % lib)
    return "\n".join(h) + "\n", "\n".join(c) + "\n"


def shared_model_alias(lib, name):
    return ("#pragma once\n// The time frame of a tournament or of one of its events, with the service's clock.\n"
            "#include \"rest/services/%s/Library.h\"\n#include \"rest/services/Competition/DateRange.h\"\n\n"
            "namespace rest::%s::Model {\n\nusing DateRange = competition::DateRange<Library>;\n\n"
            "}  // namespace rest::%s::Model\n" % (lib, lib, lib))


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    formatted = subprocess.run(["clang-format", "-style=" + STYLE, "--assume-filename=" + full], input=text,
                               capture_output=True, text=True, check=True).stdout
    with open(full, "w") as f:
        f.write(formatted)


def main():
    for lib, models, apis in LIBRARIES:
        for model in models:
            write("rest/services/%s/Model/%s.h" % (lib, model.name), model_header(lib, model))
        if lib != "BLeaderboardApi":
            write("rest/services/%s/Model/DateRange.h" % lib, shared_model_alias(lib, "DateRange"))
        for api in apis:
            header, source = api_files(lib, api)
            write("rest/services/%s/Api/%s.h" % (lib, api.name), header)
            write("rest/services/%s/Api/%s.cpp" % (lib, api.name), source)


if __name__ == "__main__":
    sys.exit(main())
