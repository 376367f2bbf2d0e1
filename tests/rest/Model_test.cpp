// The model frame: the full constructor's check, ToString, ToJson and Validate from a field table,
// the two member orders, the two read modes, and the enumerations (shared, list items numbered
// from 1, wire strings that differ from the constants' names).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "rest/core/Model.h"
#include "rest/core/SharedEnums.h"

namespace rest {
namespace {

using core::DataMember;
using core::DescribeJson;
using core::Required;
using testing::HasSubstr;

struct Room : core::Model<Room> {
    std::optional<std::string> Name;
    explicit Room(std::optional<std::string> name = std::nullopt) : Name(std::move(name)) { RequireProperties(); }
    static constexpr auto JsonModel() { return DescribeJson("Room", DataMember(&Room::Name, "name", Required)); }

private:
    friend core::ModelAccess;
    explicit Room(core::ReadingConstructor) {}
};

// A competition-style model: the table in write order, the constructor in another order.
struct Member : core::Model<Member> {
    enum class RoleEnum : std::int32_t { MEMBER = 0, COLEADER = 1, LEADER = 2 };
    enum class EventDaysEnum : std::int32_t { MONDAY = 1, TUESDAY = 2, WEDNESDAY = 3, THURSDAY = 4, FRIDAY = 5, SATURDAY = 6, SUNDAY = 7 };
    using RegionEnum = core::RegionEnum<Member>;

    static constexpr std::array<core::EnumMember<RoleEnum>, 3> RoleMembers{
        {{RoleEnum::MEMBER, "MEMBER"}, {RoleEnum::COLEADER, "COLEADER", "CO_LEADER"}, {RoleEnum::LEADER, "LEADER"}}};
    friend constexpr std::span<const core::EnumMember<RoleEnum>> EnumMembersOf(RoleEnum) { return RoleMembers; }
    static constexpr std::array<core::EnumMember<EventDaysEnum>, 7> DayMembers{
        {{EventDaysEnum::MONDAY, "MONDAY"}, {EventDaysEnum::TUESDAY, "TUESDAY"}, {EventDaysEnum::WEDNESDAY, "WEDNESDAY"},
         {EventDaysEnum::THURSDAY, "THURSDAY"}, {EventDaysEnum::FRIDAY, "FRIDAY"}, {EventDaysEnum::SATURDAY, "SATURDAY"},
         {EventDaysEnum::SUNDAY, "SUNDAY"}}};
    friend constexpr std::span<const core::EnumMember<EventDaysEnum>> EnumMembersOf(EventDaysEnum) { return DayMembers; }

    base::Guid Id;
    std::optional<std::string> Nick;
    RoleEnum Role = RoleEnum::MEMBER;
    std::optional<RegionEnum> Region;
    std::int64_t Score = 0;
    std::int32_t Rank = 0;
    bool Active = false;
    base::DateTime Joined;
    std::optional<std::vector<EventDaysEnum>> EventDays;
    std::optional<std::map<std::string, nlohmann::json>> Extra;
    std::optional<Room> Home;

    explicit Member(std::optional<std::string> nick = std::nullopt, base::Guid id = {}, std::int32_t rank = 0,
                    RoleEnum role = RoleEnum::MEMBER, std::optional<RegionEnum> region = std::nullopt, std::int64_t score = 0,
                    bool active = false, base::DateTime joined = {}, std::optional<std::vector<EventDaysEnum>> eventDays = std::nullopt,
                    std::optional<std::map<std::string, nlohmann::json>> extra = std::nullopt, std::optional<Room> home = std::nullopt)
        : Id(id), Nick(std::move(nick)), Role(role), Region(region), Score(score), Rank(rank), Active(active), Joined(joined),
          EventDays(std::move(eventDays)), Extra(std::move(extra)), Home(std::move(home)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using M = Member;
        return DescribeJson("Member", DataMember(&M::Id, "id", Required), DataMember(&M::Nick, "nick", Required),
                            DataMember(&M::Role, "role", Required), DataMember(&M::Region, "region"),
                            DataMember(&M::Score, "score"), DataMember(&M::Rank, "rank", Required).Named("VarRank"),
                            DataMember(&M::Active, "active"), DataMember(&M::Joined, "joined"), DataMember(&M::EventDays, "eventDays"),
                            DataMember(&M::Extra, "extra"), DataMember(&M::Home, "home", Required))
            .WithConstructorOrder(&M::Nick, &M::Id, &M::Rank, &M::Role, &M::Region, &M::Score, &M::Active, &M::Joined, &M::EventDays,
                                  &M::Extra, &M::Home);
    }

private:
    friend core::ModelAccess;
    explicit Member(core::ReadingConstructor) {}
};

// A model read through its full constructor: the constructor's check runs on what arrives.
struct Profile : core::Model<Profile> {
    std::optional<std::string> DisplayName;
    std::int32_t Level = 0;
    explicit Profile(std::optional<std::string> displayName = std::nullopt, std::int32_t level = 0)
        : DisplayName(std::move(displayName)), Level(level) {
        RequireProperties();
    }
    static constexpr auto JsonModel() {
        return DescribeJson("Profile", DataMember(&Profile::DisplayName, "displayName", Required),
                            DataMember(&Profile::Level, "level", Required))
            .ReadThroughConstructor();
    }

private:
    friend core::ModelAccess;
    explicit Profile(core::ReadingConstructor) {}
};

// Two required texts, written in one order and constructed in the other.
struct Swapped : core::Model<Swapped> {
    std::optional<std::string> First;
    std::optional<std::string> Second;
    explicit Swapped(std::optional<std::string> second = std::nullopt, std::optional<std::string> first = std::nullopt)
        : First(std::move(first)), Second(std::move(second)) {
        RequireProperties();
    }
    static constexpr auto JsonModel() {
        return DescribeJson("Swapped", DataMember(&Swapped::First, "first", Required), DataMember(&Swapped::Second, "second", Required))
            .WithConstructorOrder(&Swapped::Second, &Swapped::First);
    }
};

core::JsonOptions Defaults(core::NullValueHandling nulls = core::NullValueHandling::Include) {
    core::JsonOptions options = core::ResolveJsonOptions(nullptr);
    options.NullValues = nulls;
    return options;
}

template <class T>
std::string ReadError(std::string_view text, core::NullValueHandling nulls = core::NullValueHandling::Include) {
    try {
        core::FromJsonText<T>(text, Defaults(nulls));
    } catch (const core::JsonError& e) {
        return e.what();
    }
    return "no error";
}

std::string Refusal(const std::function<void()>& make) {
    try {
        make();
    } catch (const core::MissingArgumentError& e) {
        return e.ParamName();
    }
    return "no error";
}

TEST(ModelTest, TheFullConstructorRefusesTheFirstNullRequiredArgument) {
    EXPECT_EQ(Refusal([] { Member(); }), "nick is a required property for Member and cannot be null");
    EXPECT_EQ(Refusal([] { Member("ann"); }), "home is a required property for Member and cannot be null")
        << "optional members and values that cannot be null are not checked";
    EXPECT_EQ(Refusal([] { Member("ann", base::Guid(), 0, Member::RoleEnum::MEMBER, std::nullopt, 0, false, {}, std::nullopt, std::nullopt, Room("r")); }),
              "no error");
    EXPECT_EQ(Refusal([] { Room(); }), "name is a required property for Room and cannot be null");
    EXPECT_EQ(Refusal([] { Swapped(); }), "second is a required property for Swapped and cannot be null")
        << "the constructor's order decides, not the written one";
    EXPECT_EQ(Swapped("s", "f").ToString(), "class Swapped {\n  Second: s\n  First: f\n}\n");
    Member member("ann", base::Guid(), 0, Member::RoleEnum::MEMBER, std::nullopt, 0, false, {}, std::nullopt, std::nullopt, Room("r"));
    member.Nick.reset();  // a setter checks nothing
    EXPECT_FALSE(member.Nick);
}

TEST(ModelTest, ToStringFollowsTheConstructorOrder) {
    const base::Guid id = base::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    Member member("ann", id, -3, Member::RoleEnum::COLEADER, Member::RegionEnum::WORLDWIDE, 9000000000, true,
                  base::DateTime(2025, 1, 31, 13, 45, 0, base::DateTimeKind::Utc),
                  std::vector<Member::EventDaysEnum>{Member::EventDaysEnum::MONDAY}, std::map<std::string, nlohmann::json>{{"a", 1}},
                  Room("lobby"));
    EXPECT_EQ(member.ToString(),
              "class Member {\n"
              "  Nick: ann\n"
              "  Id: 0f8fad5b-d9cb-469f-a165-70867728950e\n"
              "  VarRank: -3\n"
              "  Role: COLEADER\n"
              "  Region: WORLDWIDE\n"
              "  Score: 9000000000\n"
              "  Active: True\n"
              "  Joined: 01/31/2025 13:45:00\n"
              "  EventDays: List\n"
              "  Extra: Map\n"
              "  Home: class Room {\n"
              "  Name: lobby\n"
              "}\n"
              "\n"
              "}\n");
    member.Role = static_cast<Member::RoleEnum>(7);
    member.Region.reset();
    member.Home.reset();
    member.Active = false;
    EXPECT_THAT(member.ToString(), HasSubstr("  Role: 7\n  Region: \n"));
    EXPECT_THAT(member.ToString(), HasSubstr("  Active: False\n"));
    EXPECT_THAT(member.ToString(), HasSubstr("  Home: \n}\n"));
    EXPECT_TRUE(member.Validate(core::ValidationContext{&member}).empty());
}

TEST(ModelTest, JsonInWriteOrderWithTheFlags) {
    Member member("ann", base::Guid(), 0, Member::RoleEnum::MEMBER, std::nullopt, 0, false, {}, std::nullopt, std::nullopt, Room("r"));
    EXPECT_EQ(core::ToJsonText(member, Defaults()),
              R"({"id":"00000000-0000-0000-0000-000000000000","nick":"ann","role":"MEMBER","rank":0,"home":{"name":"r"}})")
        << "required members always, optional ones only away from their zero value";
    member.Region = Member::RegionEnum::WORLDWIDE;
    member.Role = Member::RoleEnum::COLEADER;
    member.EventDays = {Member::EventDaysEnum::MONDAY, Member::EventDaysEnum::SUNDAY};
    member.Score = 5;
    member.Nick.reset();
    EXPECT_EQ(core::ToJsonText(member, Defaults()),
              R"({"id":"00000000-0000-0000-0000-000000000000","nick":null,"role":"CO_LEADER","region":"WORLD_WIDE","score":5,)"
              R"("rank":0,"eventDays":["MONDAY","SUNDAY"],"home":{"name":"r"}})");
    EXPECT_THAT(core::ToJsonText(member, Defaults(core::NullValueHandling::Ignore)), testing::Not(HasSubstr("nick")));
    EXPECT_EQ(Room("r").ToJson(), "{\n  \"name\": \"r\"\n}");
}

TEST(ModelTest, ReadingThroughTheReadingConstructorTakesNulls) {
    const auto read = core::FromJsonText<Member>(
        R"({"nick":null,"id":"0f8fad5b-d9cb-469f-a165-70867728950e","role":"CO_LEADER","rank":4,"home":null,)"
        R"("eventDays":["SUNDAY","MONDAY"],"region":"WORLD_WIDE","unknown":1})",
        Defaults());
    EXPECT_FALSE(read.Nick);
    EXPECT_FALSE(read.Home);
    EXPECT_EQ(read.Role, Member::RoleEnum::COLEADER);
    EXPECT_EQ(read.Region, Member::RegionEnum::WORLDWIDE);
    EXPECT_EQ(static_cast<int>(*read.Region), 45);
    ASSERT_TRUE(read.EventDays);
    EXPECT_EQ(static_cast<int>(read.EventDays->front()), 7) << "list items' days are numbered from 1";
    EXPECT_EQ(static_cast<int>(read.EventDays->back()), 1);
    EXPECT_EQ(read.Rank, 4);
    EXPECT_EQ(ReadError<Member>(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","role":"MEMBER","rank":1,"home":null})"),
              "Required property 'nick' not found in JSON.");
    EXPECT_THAT(ReadError<Member>(R"({"nick":"a","id":"x","role":"MEMBER","rank":1,"home":null})"), HasSubstr("identifier"));
    EXPECT_THAT(ReadError<Member>(R"({"nick":"a","id":"0f8fad5b-d9cb-469f-a165-70867728950e","role":"COLEADER","rank":1,"home":null})"),
                HasSubstr("enumeration")) << "the constant's name is not its wire string";
}

TEST(ModelTest, ReadingThroughTheFullConstructorRunsItsCheck) {
    EXPECT_EQ(ReadError<Profile>(R"({"displayName":null,"level":1})"), "displayName is a required property for Profile and cannot be null");
    EXPECT_EQ(ReadError<Profile>(R"({"level":1})"), "displayName is a required property for Profile and cannot be null");
    EXPECT_EQ(ReadError<Profile>(R"({"displayName":null,"level":1})", core::NullValueHandling::Ignore),
              "displayName is a required property for Profile and cannot be null");
    EXPECT_EQ(ReadError<Profile>(R"({"displayName":"Ann"})"), "Required property 'level' not found in JSON.")
        << "a value the constructor would take as 0 is still required";
    EXPECT_EQ(core::FromJsonText<Profile>(R"({"displayName":"Ann","level":3})", Defaults()).Level, 3);
    // The same members through the reading constructor take the null.
    EXPECT_EQ(ReadError<Room>(R"({"name":null})"), "no error");
}

TEST(ModelTest, EachModelHasItsOwnSharedEnumeration) {
    static_assert(!std::is_same_v<core::PlatformEnum<Member>, core::PlatformEnum<Profile>>);
    static_assert(!std::is_same_v<core::RegionEnum<Member>, core::RegionEnum<Room>>);
    using Region = core::RegionEnum<Room>;
    EXPECT_EQ(static_cast<int>(Region::AE), 0);
    EXPECT_EQ(static_cast<int>(Region::BD), 5);
    EXPECT_EQ(static_cast<int>(Region::PK), 34);
    EXPECT_EQ(static_cast<int>(Region::WORLDWIDE), 45);
    EXPECT_EQ(static_cast<int>(Region::OTHER), 48);
    EXPECT_EQ(core::AllEnumMembers<Region>().size(), 49u);
    // Every region in its place, with its wire string.
    constexpr std::array<std::string_view, 49> regions{
        "AE", "AR", "AT", "AU", "BE", "BD", "BR", "CA", "CH", "CN", "DE", "DK", "EG", "ES", "FI", "FR", "GB",
        "HK", "ID", "IN", "IS", "IT", "JP", "KR", "KZ", "LATAM", "LU", "MX", "MY", "NA", "NG", "NL", "NO", "PL",
        "PK", "QA", "RU", "SA", "SE", "SG", "TH", "TR", "UK", "US", "VN", "WORLD_WIDE", "EMEA", "APAC", "OTHER"};
    for (std::size_t value = 0; value < regions.size(); ++value) {
        SCOPED_TRACE(regions[value]);
        const std::string wire = "\"" + std::string(regions[value]) + "\"";
        EXPECT_EQ(core::ToJsonText(static_cast<Region>(value), Defaults()), wire);
        EXPECT_EQ(static_cast<std::size_t>(core::FromJsonText<Region>(wire, Defaults())), value);
    }
    EXPECT_EQ(core::FindEnumMember(Region::GB)->Name, "GB");
    EXPECT_EQ(core::FindEnumMember(Region::UK)->Name, "UK");
    EXPECT_EQ(core::ToJsonText(Region::WORLDWIDE, Defaults()), "\"WORLD_WIDE\"");
    EXPECT_EQ(core::FromJsonText<core::PlatformEnum<Room>>("\"ANDROID\"", Defaults()), core::PlatformEnum<Room>::ANDROID);
}

}  // namespace
}  // namespace rest
