#include "rest/core/JsonModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "rest/core/Decimal.h"

namespace rest::core {

enum class Region { AE, WORLDWIDE };
enum class Platform { IOS, ANDROID };

template <>
struct EnumMembers<Region> {
    static constexpr std::array<EnumMember<Region>, 2> Members{{{Region::AE, "AE"}, {Region::WORLDWIDE, "WORLDWIDE", "WORLD_WIDE"}}};
};
template <>
struct EnumMembers<Platform> {
    static constexpr std::array<EnumMember<Platform>, 2> Members{{{Platform::IOS, "IOS"}, {Platform::ANDROID, "ANDROID"}}};
};

namespace {

struct Token {
    std::optional<std::string> AccessToken;
    std::optional<std::string> RefreshToken;
    static constexpr auto JsonModel() {
        return DescribeJson("Token", DataMember(&Token::AccessToken, "access_token", JsonPresence::Required),
                            DataMember(&Token::RefreshToken, "refresh_token"));
    }
};

// Declaration order puts the enumerations first, as the services' models do.
struct Record {
    Platform platform = Platform::IOS;
    std::optional<Region> region;
    int level = 0;
    std::optional<std::string> deviceId;
    base::Guid id;
    Decimal price;
    double ratio = 0;
    base::DateTime at;
    base::DateTime birthday;
    std::optional<std::vector<Token>> tokens;
    std::optional<std::map<std::string, nlohmann::json>> gameData;
    std::shared_ptr<Token> owner;
    bool premium = false;
    static constexpr auto JsonModel() {
        return DescribeJson("Record", DataMember(&Record::platform, "platform", JsonPresence::Required),
                            DataMember(&Record::region, "region"), DataMember(&Record::level, "level", JsonPresence::Required),
                            DataMember(&Record::deviceId, "deviceId", JsonPresence::Required), DataMember(&Record::id, "id"),
                            DataMember(&Record::price, "price"), DataMember(&Record::ratio, "ratio"),
                            DataMember(&Record::at, "at"), DataMember(&Record::birthday, "birthday").AsDate(),
                            DataMember(&Record::tokens, "tokens"), DataMember(&Record::gameData, "gameData"),
                            DataMember(&Record::owner, "owner"), DataMember(&Record::premium, "premium"));
    }
};

// Members without declared names follow the naming setting.
struct Plain {
    std::optional<std::string> UserName;
    int ID = 0;
    static constexpr auto JsonModel() {
        return DescribeJson("Plain", Property(&Plain::UserName, "UserName"), Property(&Plain::ID, "ID"));
    }
};

struct Profile {
    std::optional<std::string> displayName;
    std::optional<std::string> avatar;
    static constexpr auto JsonModel() {
        return DescribeJson("Profile", DataMember(&Profile::displayName, "displayName", JsonPresence::Required),
                            DataMember(&Profile::avatar, "avatar"))
            .ReadThroughConstructor();
    }
};

JsonOptions Options(NullValueHandling nulls = NullValueHandling::Include, JsonNaming naming = JsonNaming::CamelCase,
                    MissingMemberHandling missing = MissingMemberHandling::Ignore) {
    JsonOptions options;
    options.NullValues = nulls;
    options.Naming = naming;
    options.MissingMembers = missing;
    return options;
}

std::string ReadError(std::string_view text, auto read) {
    try {
        read(text);
    } catch (const JsonError& e) {
        return e.what();
    }
    return "no error";
}

TEST(DecimalTest, ParsesAndWritesExactly) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"}, {"-12.50", "-12.50"}, {"0.001", "0.001"}, {"1e3", "1000"}, {"2.5E-2", "0.025"},
        {"0.1", "0.1"}, {"-0.0", "0.0"}, {"+7", "7"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"12345678901234567890.12345678", "12345678901234567890.12345678"},
        {"0.1000000000000000000000000000000000", "0.1000000000000000000000000000"},  // zeros past 28 dropped
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Decimal::Parse(text).ToString(), expected) << text;
    for (const char* bad : {"", "-", ".", "1e", "1.2.3", "0x10", " 1", "79228162514264337593543950336",
                            "0.00000000000000000000000000001", "1e29"})
        EXPECT_FALSE(Decimal::TryParse(bad)) << bad;
}

TEST(DecimalTest, ComparesByValueAcrossScales) {
    EXPECT_EQ(Decimal::Parse("1.5"), Decimal::Parse("1.50"));
    EXPECT_LT(Decimal::Parse("-2"), Decimal::Parse("-1.99"));
    EXPECT_LT(Decimal::Parse("0.1"), Decimal::Parse("0.1000000000000000000000000001"));
    EXPECT_GT(Decimal::Parse("79228162514264337593543950335"), Decimal::Parse("7922816251426433759354395033.5"));
    EXPECT_EQ(Decimal::Parse("0"), Decimal::Parse("-0.000"));
    EXPECT_EQ(Decimal(-42), Decimal::Parse("-42.0"));
}

TEST(JsonNamingTest, CamelCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"UserName", "userName"}, {"ID", "id"}, {"URLValue", "urlValue"}, {"userName", "userName"}, {"A", "a"}, {"", ""}};
    for (const auto& [name, expected] : cases) EXPECT_EQ(ToCamelCase(name), expected);
    EXPECT_EQ(ToJsonText(Plain{"ann", 3}, Options()), R"({"userName":"ann","id":3})");
    EXPECT_EQ(ToJsonText(Plain{"ann", 3}, Options(NullValueHandling::Include, JsonNaming::AsDeclared)),
              R"({"UserName":"ann","ID":3})");
    EXPECT_EQ(FromJsonText<Plain>(R"({"USERNAME":"bo","Id":4})", Options()).UserName, "bo") << "letter case is a fallback";
}

TEST(JsonModelTest, WritesInTableOrderWithDeclaredNames) {
    Record record;
    record.platform = Platform::ANDROID;
    record.region = Region::WORLDWIDE;
    record.level = 12;
    record.deviceId = "dev";
    record.id = base::Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    record.price = Decimal::Parse("4.990");
    record.ratio = 0.25;
    record.at = base::DateTime(2024, 3, 5, 14, 7, 9, 500, base::DateTimeKind::Utc);
    record.birthday = base::DateTime(2001, 2, 3);
    record.tokens = std::vector<Token>{{"a\"b", std::nullopt}};
    record.gameData = std::map<std::string, nlohmann::json>{{"Key One", nlohmann::json::parse(R"([1,2.5,null])")}};
    record.premium = true;
    EXPECT_EQ(ToJsonText(record, Options()),
              R"({"platform":"ANDROID","region":"WORLD_WIDE","level":12,"deviceId":"dev",)"
              R"("id":"0f8fad5b-d9cb-469f-a165-70867728950e","price":4.990,"ratio":0.25,"at":"2024-03-05T14:07:09.5Z",)"
              R"("birthday":"2001-02-03","tokens":[{"access_token":"a\"b"}],"gameData":{"Key One":[1,2.5,null]},)"
              R"("premium":true})");
}

TEST(JsonModelTest, LeavesOutZeroValuesAndNoneAsTheSettingsSay) {
    const Record empty;
    // Required members stay; optional ones at their zero value go; none is null while nulls are included.
    EXPECT_EQ(ToJsonText(empty, Options()), R"({"platform":"IOS","level":0,"deviceId":null})");
    EXPECT_EQ(ToJsonText(empty, Options(NullValueHandling::Ignore)), R"({"platform":"IOS","level":0})");
    EXPECT_EQ(ToJsonText(Token{}, Options()), R"({"access_token":null})");
    EXPECT_EQ(ToJsonText(std::optional<Token>(), Options()), "null");
    EXPECT_EQ(ToJsonText(std::string("x\n"), Options()), R"("x\n")");
}

TEST(JsonModelTest, IndentedForModelsOwnText) {
    JsonOptions options = Options();
    options.Formatting = JsonFormatting::Indented;
    EXPECT_EQ(ToJsonText(Token{"a", "b"}, options), "{\n  \"access_token\": \"a\",\n  \"refresh_token\": \"b\"\n}");
    EXPECT_EQ(ToJsonText(std::vector<std::vector<int>>{{}, {1}}, options), "[\n  [],\n  [\n    1\n  ]\n]");
}

TEST(JsonModelTest, ReadsEveryMemberKind) {
    const auto record = FromJsonText<Record>(
        R"({"platform":"ANDROID","region":"world_wide","level":7,"deviceId":"d","id":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
        R"("price":12345678901234567890.12345678,"ratio":1e-1,"at":"2024-03-05T14:07:09.5Z","birthday":"2001-02-03",)"
        R"("tokens":[{"access_token":"t"}],"gameData":{"k":{"x":1.5}},"owner":{"access_token":"o"},"premium":true,"extra":[1]})",
        Options());
    EXPECT_EQ(record.platform, Platform::ANDROID);
    EXPECT_EQ(record.region, Region::WORLDWIDE) << "wire names match ignoring case as a fallback";
    EXPECT_EQ(record.level, 7);
    EXPECT_EQ(record.price.ToString(), "12345678901234567890.12345678") << "no floating point on the way";
    EXPECT_DOUBLE_EQ(record.ratio, 0.1);
    EXPECT_EQ(record.at, base::DateTime(2024, 3, 5, 14, 7, 9, 500));
    EXPECT_EQ(record.at.Kind(), base::DateTimeKind::Utc);
    EXPECT_EQ(record.birthday, base::DateTime(2001, 2, 3));
    ASSERT_TRUE(record.tokens);
    EXPECT_EQ(record.tokens->at(0).AccessToken, "t");
    EXPECT_EQ(record.gameData->at("k")["x"].get<double>(), 1.5);
    ASSERT_TRUE(record.owner);
    EXPECT_EQ(record.owner->AccessToken, "o");
    EXPECT_TRUE(record.premium);
}

TEST(JsonModelTest, NullsSetNoneOrAreSkipped) {
    Token token = FromJsonText<Token>(R"({"access_token":null,"refresh_token":"r"})", Options());
    EXPECT_EQ(token.AccessToken, std::nullopt) << "a required member may be null";
    EXPECT_EQ(token.RefreshToken, "r");
    // Under Ignore a null leaves the member as the reading made it, also for value types.
    const auto record = FromJsonText<Record>(R"({"platform":"IOS","level":null,"deviceId":null})",
                                             Options(NullValueHandling::Ignore));
    EXPECT_EQ(record.level, 0);
    EXPECT_EQ(FromJsonText<std::optional<Token>>("", Options()), std::nullopt) << "an empty text reads as null";
}

TEST(JsonModelTest, ReadFailuresNameThePlace) {
    const auto record = [](std::string_view text) { return FromJsonText<Record>(text, Options()); };
    const std::pair<const char*, const char*> cases[] = {
        {R"({"level":1,"deviceId":null})", "Required property 'platform' not found in JSON."},
        {R"({"platform":"PC","level":1,"deviceId":null})", "Cannot read the text \"PC\" as an enumeration value. Path 'platform'."},
        {R"({"platform":0,"level":1,"deviceId":null})", "Cannot read the number 0 as an enumeration value. Path 'platform'."},
        {R"({"platform":"IOS","level":3000000000,"deviceId":null})", "Cannot read the number 3000000000 as a 32-bit integer. Path 'level'."},
        {R"({"platform":"IOS","level":1.5,"deviceId":null})", "Cannot read the number 1.5 as a whole number. Path 'level'."},
        {R"({"platform":"IOS","level":null,"deviceId":null})", "Cannot read null as a whole number. Path 'level'."},
        {R"({"platform":"IOS","level":1,"deviceId":null,"tokens":[{"access_token":1}]})",
         "Cannot read the number 1 as a text. Path 'tokens[0].access_token'."},
        {R"({"platform":"IOS","level":1,"deviceId":null,"id":"nope"})", "Cannot read the text \"nope\" as an identifier. Path 'id'."},
        {R"({"platform":"IOS","level":1,"deviceId":null,"price":1e40})",
         "Cannot read the number 1e40 as a decimal of 96 bits and at most 28 decimals. Path 'price'."},
        {R"([])", "Cannot read an array as an object of Record."},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(ReadError(text, record), message) << text;
    EXPECT_THAT(ReadError("{\"a\":", record), testing::HasSubstr("parse error"));
    const auto strict = [](std::string_view text) {
        return FromJsonText<Token>(text, Options(NullValueHandling::Include, JsonNaming::CamelCase, MissingMemberHandling::Error));
    };
    EXPECT_EQ(ReadError(R"({"access_token":"a","scope":"x"})", strict),
              "Could not find member 'scope' on object of type 'Token'. Path 'scope'.");
}

TEST(JsonModelTest, ConstructorReadRefusesNoneInRequiredMembers) {
    const auto read = [](std::string_view text) { return FromJsonText<Profile>(text, Options(NullValueHandling::Ignore)); };
    EXPECT_EQ(ReadError(R"({"displayName":null})", read), "displayName is a required property for Profile and cannot be null");
    // The constructor is called with what the JSON lacks as none, and refuses it.
    EXPECT_EQ(ReadError(R"({"avatar":"a"})", read), "displayName is a required property for Profile and cannot be null");
    EXPECT_EQ(read(R"({"displayName":"Ann"})").displayName, "Ann");
}

TEST(JsonValueTest, ScalarsAndGenericValues) {
    EXPECT_TRUE(FromJsonText<bool>("true", Options()));
    EXPECT_EQ(FromJsonText<std::int64_t>("-9007199254740993", Options()), -9007199254740993);
    EXPECT_EQ(FromJsonText<std::vector<int>>("[1,2]", Options()), (std::vector<int>{1, 2}));
    EXPECT_EQ(FromJsonText<nlohmann::json>(R"({"a":[1.25,"x"]})", Options()), nlohmann::json::parse(R"({"a":[1.25,"x"]})"));
    EXPECT_EQ(ToJsonText(nlohmann::json::parse(R"({"a":[1.25,"x"]})"), Options()), R"({"a":[1.25,"x"]})");
    const auto boolean = [](std::string_view text) { return FromJsonText<bool>(text, Options()); };
    EXPECT_EQ(ReadError("\"yes\"", boolean), "Cannot read the text \"yes\" as a truth value.");
    EXPECT_EQ(ReadError("", boolean), "Cannot read null as a truth value.");
    EXPECT_THROW(ToJsonText(std::string("\xff"), Options()), JsonError);
    EXPECT_EQ(ToJsonText(std::vector<float>{0.1f, 2.5f}, Options()), "[0.1,2.5]") << "a float writes as a float";
    EXPECT_FLOAT_EQ(FromJsonText<float>("0.1", Options()), 0.1f);
}

TEST(JsonValueTest, StringsAndNamesAreEscapedAsTheJsonLibraryWritesThem) {
    // Plain text is copied as it is; the rest goes the library's way, byte for byte.
    std::vector<std::string> texts = {"plain text 0-9 ~!",
                                      "quote \" and \\ backslash",
                                      std::string("nul \0 bell \x07 esc \x1b unit \x1f", 25),
                                      "\b\f\n\r\t",
                                      "del \x7f space ",
                                      "h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x98\x80",
                                      ""};
    // Each ASCII character alone among plain ones: one that needs escaping decides for the whole text.
    for (int c = 0; c < 0x80; ++c) texts.push_back("a" + std::string(1, static_cast<char>(c)) + "b");
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ToJsonText(text, Options()), nlohmann::json(text).dump());
        std::map<std::string, int> named{{text, 1}};
        EXPECT_EQ(ToJsonText(named, Options()), "{" + nlohmann::json(text).dump() + ":1}");
    }
    // A lone continuation byte, the first one past ASCII among them.
    for (const std::string bad : {"\xff", "a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\x80", "key \x80\x80"}) {
        EXPECT_THROW(ToJsonText(bad, Options()), JsonError);
        EXPECT_THROW(ToJsonText(std::map<std::string, int>{{bad, 1}}, Options()), JsonError);
    }
}

// Text from a server is read with its nesting limited, as a parse error; values up to the limit copy
// and write back exactly (the copy keeps member order, element order and number kinds).
TEST(JsonValueTest, NestingIsLimitedAndDeepValuesCopyExactly) {
    std::string deepest;
    for (int i = 0; i < 32; ++i) deepest += "{\"k\":[";
    deepest += "1.5,-2,18446744073709551615,\"t\",null,true";
    for (int i = 0; i < 32; ++i) deepest += "]}";
    const auto read = FromJsonText<nlohmann::json>(deepest, Options());
    EXPECT_EQ(read, nlohmann::json::parse(deepest));
    EXPECT_EQ(ToJsonText(read, Options()), deepest);
    EXPECT_EQ(ToJsonText(FromJsonText<nlohmann::json>(R"({"b":[3,{"z":1,"a":[]}],"a":{}})", Options()), Options()),
              R"({"a":{},"b":[3,{"a":[],"z":1}]})");

    const auto generic = [](std::string_view text) { return FromJsonText<nlohmann::json>(text, Options()); };
    EXPECT_THAT(ReadError("[" + deepest + "]", generic), testing::HasSubstr("deeper than 64"));
    EXPECT_THAT(ReadError(std::string(100000, '['), generic), testing::HasSubstr("deeper than 64"));
    const auto record = [](std::string_view text) { return FromJsonText<Record>(text, Options()); };
    EXPECT_THAT(ReadError(R"({"platform":"IOS","level":1,"deviceId":null,"gameData":{"x":)" + std::string(70, '[') +
                              std::string(70, ']') + "}}",
                          record),
                testing::HasSubstr("deeper than 64"));
}

}  // namespace
}  // namespace rest::core
