/*
 * Pins the text a client puts into a request: parameters, dates under a pattern, the choice of
 * Content-Type and Accept, bare file names and Base64. ParameterToString turns one value into
 * text, and ParameterToMultiMap decides under which names such texts go; Contents flattens that
 * result so that order can be checked too. The date tests lean on two process-wide states, the
 * clock and the global configuration, which their fixture puts back afterwards. Most calls go
 * through one service's client, and a second service shows that global settings are kept apart.
 */
#include "rest/core/ClientUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <map>
#include <sstream>

#include "base/Clock.h"
#include "base/Guid.h"
#include "rest/services/BActivityApi/Library.h"
#include "rest/services/BConfigApi/Library.h"

namespace rest {

enum class LevelType { TYPE1, TYPE2, PLAIN };

// A specialization has to stand in a namespace that encloses the template, so this one sits in
// rest and not in the unnamed namespace below. It must also come before the first use with
// LevelType.
template <>
struct core::EnumMembers<LevelType> {
    // The third text, where there is one, is what ParameterToString writes, so TYPE1 goes out as
    // TYPE_1. PLAIN has none and goes out under its declared name.
    static constexpr std::array<EnumMember<LevelType>, 3> Members{{
        {LevelType::TYPE1, "TYPE1", "TYPE_1"},
        {LevelType::TYPE2, "TYPE2", "TYPE_2"},
        {LevelType::PLAIN, "PLAIN"},
    }};
};

namespace {

using Client = BActivityApi::Client;
using Utils = Client::ClientUtils;
using testing::ElementsAre;
using base::DateTime;
using base::DateTimeKind;
using base::TimeSpan;

// Copies the map into plain pairs in iteration order, so that ElementsAre checks the order of
// names as well as their values. Each list is held through a pointer and dereferenced here, so a
// null list must not occur.
std::vector<std::pair<std::string, std::vector<std::string>>> Contents(const core::Multimap<std::string, std::string>& map) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& [key, list] : map) out.emplace_back(key, *list);
    return out;
}
using Entry = std::pair<std::string, std::vector<std::string>>;

TEST(ParameterToStringTest, PlainValues) {
    // An absent value becomes empty text, not the word null.
    EXPECT_EQ(Utils::ParameterToString(std::nullopt), "");
    EXPECT_EQ(Utils::ParameterToString(std::optional<int>()), "");
    EXPECT_EQ(Utils::ParameterToString(true), "true");
    EXPECT_EQ(Utils::ParameterToString(false), "false");
    EXPECT_EQ(Utils::ParameterToString(42), "42");
    EXPECT_EQ(Utils::ParameterToString(-7), "-7");
    EXPECT_EQ(Utils::ParameterToString(std::int64_t{1234567890123}), "1234567890123");
    EXPECT_EQ(Utils::ParameterToString(1.5), "1.5");
    EXPECT_EQ(Utils::ParameterToString(0.25f), "0.25");
    // Commas in a single text are left alone, so the result looks the same as a joined list of a
    // and b.
    EXPECT_EQ(Utils::ParameterToString("a,b"), "a,b");
    EXPECT_EQ(Utils::ParameterToString(std::string("text")), "text");
    EXPECT_EQ(Utils::ParameterToString('c'), "c");
    // The cast picks the handling of a C string that happens to be null; a bare nullptr would have
    // another type.
    EXPECT_EQ(Utils::ParameterToString(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(Utils::ParameterToString(LevelType::TYPE1), "TYPE_1");
    EXPECT_EQ(Utils::ParameterToString(LevelType::PLAIN), "PLAIN");
    // 9 is no declared member, so there is no name to write and the number itself comes out.
    EXPECT_EQ(Utils::ParameterToString(static_cast<LevelType>(9)), "9");
    const auto guid = base::Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(Utils::ParameterToString(guid), "0f8fad5b-d9cb-469f-a165-70867728950e");
}

TEST(ParameterToStringTest, Collections) {
    EXPECT_EQ(Utils::ParameterToString(std::vector<int>{1, 2, 3}), "1,2,3");
    EXPECT_EQ(Utils::ParameterToString(std::vector<int>{}), "");
    EXPECT_EQ(Utils::ParameterToString(std::list<std::string>{"a", "b"}), "a,b");
    using Item = std::variant<int, std::vector<int>>;
    // An inner list is joined in the same way as the outer one, so {1,2} and 3 give 1,2,3 and the
    // nesting can't be read back.
    EXPECT_EQ(Utils::ParameterToString(std::vector<Item>{std::vector<int>{1, 2}, 3}), "1,2,3");
    // An absent item keeps its place as empty text, hence the two commas in a row.
    EXPECT_EQ(Utils::ParameterToString(std::vector<std::optional<std::string>>{"a", std::nullopt, "b"}), "a,,b");
    EXPECT_EQ(Utils::ParameterToString(std::vector<LevelType>{LevelType::TYPE1, LevelType::PLAIN}), "TYPE_1,PLAIN");
    const auto a = base::Guid::Parse("00000000-0000-0000-0000-000000000001");
    const auto b = base::Guid::Parse("ffffffff-ffff-ffff-ffff-fffffffffffe");
    const std::string ids = Utils::ParameterToString(std::vector<base::Guid>{a, b});
    EXPECT_EQ(ids, "00000000-0000-0000-0000-000000000001,ffffffff-ffff-ffff-ffff-fffffffffffe");
    // Joining leaves the comma bare; escaping is a separate, later step that turns it into %2C and
    // leaves the hyphens.
    EXPECT_EQ(core::EscapeDataString(ids), "00000000-0000-0000-0000-000000000001%2Cffffffff-ffff-ffff-ffff-fffffffffffe");
}

// Fixes the clock and its local offset, so the expected texts don't depend on the time zone of the
// machine that runs the tests.
class DateParameterTest : public testing::Test {
protected:
    // The second argument is the offset of local time, two hours ahead, which is where the +02:00
    // of the Local case comes from.
    void SetUp() override { base::SetClock(std::make_shared<base::FixedClock>(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0))); }
    // Clock and global pattern outlive the test object, so a value left behind would change the
    // dates in later tests of the same process.
    void TearDown() override {
        base::ResetClock();
        Global().SetDateTimeFormat(std::nullopt);
    }
    // The instance is handed out in a form without setters, hence the cast. Casting to a reference
    // makes a wrong type throw std::bad_cast instead of giving a null to trip over later.
    static Client::Configuration& Global() {
        return dynamic_cast<Client::Configuration&>(*Client::GlobalConfiguration::Instance());
    }
    // The same wall time for each kind, so differences in the output come from the kind alone. The
    // 500 milliseconds show up as .5000000.
    static DateTime At(DateTimeKind kind) { return DateTime(2024, 3, 5, 14, 7, 9, 500, kind); }
};

// A DateTime takes its suffix from its kind: Z for Utc, the clock's offset for Local, nothing for
// Unspecified. A DateTimeOffset writes its offset as numbers, even a zero one as +00:00.
TEST_F(DateParameterTest, RoundTripFormByKindAndOffset) {
    EXPECT_EQ(Utils::ParameterToString(At(DateTimeKind::Utc)), "2024-03-05T14:07:09.5000000Z");
    EXPECT_EQ(Utils::ParameterToString(At(DateTimeKind::Local)), "2024-03-05T14:07:09.5000000+02:00");
    EXPECT_EQ(Utils::ParameterToString(At(DateTimeKind::Unspecified)), "2024-03-05T14:07:09.5000000");
    EXPECT_EQ(Utils::ParameterToString(core::DateTimeOffset(At(DateTimeKind::Unspecified), TimeSpan(2, 0, 0))),
              "2024-03-05T14:07:09.5000000+02:00");
    EXPECT_EQ(Utils::ParameterToString(core::DateTimeOffset(At(DateTimeKind::Utc), TimeSpan::Zero())),
              "2024-03-05T14:07:09.5000000+00:00");
    EXPECT_EQ(Utils::ParameterToString(core::DateTimeOffset(At(DateTimeKind::Unspecified), -TimeSpan(5, 30, 0))),
              "2024-03-05T14:07:09.5000000-05:30");
}

TEST_F(DateParameterTest, PatternComesFromTheGivenOrTheGlobalConfiguration) {
    Client::Configuration dateOnly;
    dateOnly.SetDateTimeFormat("yyyy-MM-dd");
    EXPECT_EQ(Utils::ParameterToString(At(DateTimeKind::Utc), &dateOnly), "2024-03-05");
    // The given configuration is handed on to the items of a collection as well.
    EXPECT_EQ(Utils::ParameterToString(std::vector<DateTime>{At(DateTimeKind::Utc)}, &dateOnly), "2024-03-05");

    // The quoted T is literal text. Seconds are the smallest part named, so the half second is
    // dropped.
    Global().SetDateTimeFormat("yyyyMMdd'T'HHmmss");
    EXPECT_EQ(Utils::ParameterToString(At(DateTimeKind::Utc)), "20240305T140709");
    EXPECT_THAT(Contents(Utils::ParameterToMultiMap("", "since", At(DateTimeKind::Utc))),
              ElementsAre(Entry{"since", {"20240305T140709"}}));
    // Another library's global pattern is its own.
    EXPECT_EQ(BConfigApi::Client::ClientUtils::ParameterToString(At(DateTimeKind::Utc)), "2024-03-05T14:07:09.5000000Z");
}

TEST(DateFormatTest, Patterns) {
    // 50 milliseconds need a leading zero in the fraction: .050, not .50.
    const DateTime t(2024, 3, 5, 14, 7, 9, 50, DateTimeKind::Utc);
    // A single letter such as o, s, u or R picks a whole fixed form, while %d makes the letter a
    // pattern of its own and gives the day, 5. f keeps trailing zeros and F drops them, so .050
    // becomes 050 under fff and 05 under FFF. Quotes and the backslash mark literal text.
    const std::pair<std::string, std::string> cases[] = {
        {"o", "2024-03-05T14:07:09.0500000Z"},
        {"s", "2024-03-05T14:07:09"},
        {"u", "2024-03-05 14:07:09Z"},
        {"R", "Tue, 05 Mar 2024 14:07:09 GMT"},
        {"yyyy-MM-dd", "2024-03-05"},
        {"d/M/yy h:mm tt", "5/3/24 2:07 PM"},
        {"dddd, MMMM d", "Tuesday, March 5"},
        {"HH:mm:ss.fff", "14:07:09.050"},
        {"ss.FFF", "09.05"},
        {"ss.FFFF'x'", "09.05x"},
        {"'literal' \\y yyyy", "literal y 2024"},
        {"%d", "5"},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(core::FormatDateTime(t, pattern), expected) << pattern;
    // With no fraction left to write, the dot in front of FFF goes too.
    EXPECT_EQ(core::FormatDateTime(DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc), "ss.FFF"), "09");
    // An unknown single letter, an unclosed quote and a run of eight f are errors; the o form
    // writes seven fraction digits.
    EXPECT_THROW(core::FormatDateTime(t, "Q"), core::FormatError);
    EXPECT_THROW(core::FormatDateTime(t, "'open"), core::FormatError);
    EXPECT_THROW(core::FormatDateTime(t, "ffffffff"), core::FormatError);
    EXPECT_EQ(core::OpenAPIDateConverter::Write(t), "2024-03-05");
    // Reading is strict: 29 February passes in leap year 2024 but not in 2023, and a one-digit
    // month is refused. Failure is an empty result, not an exception.
    EXPECT_EQ(core::OpenAPIDateConverter::Read("2024-02-29"), DateTime(2024, 2, 29));
    EXPECT_EQ(core::OpenAPIDateConverter::Read("2023-02-29"), std::nullopt);
    EXPECT_EQ(core::OpenAPIDateConverter::Read("2024-3-05"), std::nullopt);
}

TEST(ParameterToMultiMapTest, FormatsAndShapes) {
    // An empty format joins the items into one value; multi keeps one value per item under the
    // same name.
    EXPECT_THAT(Contents(Utils::ParameterToMultiMap("", "ids", std::vector<int>{1, 2})), ElementsAre(Entry{"ids", {"1,2"}}));
    EXPECT_THAT(Contents(Utils::ParameterToMultiMap("multi", "ids", std::vector<std::string>{"a", "b"})),
                ElementsAre(Entry{"ids", {"a", "b"}}));
    EXPECT_THAT(Contents(Utils::ParameterToMultiMap("Multi", "ids", std::vector<std::string>{"a", "b"})),
                ElementsAre(Entry{"ids", {"a,b"}}));  // format names are case-sensitive
    EXPECT_THAT(Contents(Utils::ParameterToMultiMap("", "tag", "red")), ElementsAre(Entry{"tag", {"red"}}));
    // An absent value still gives an entry, holding one empty text, so the name isn't lost.
    EXPECT_THAT(Contents(Utils::ParameterToMultiMap("", "tag", std::nullopt)), ElementsAre(Entry{"tag", {""}}));
    // The optional is unwrapped before the format is applied, so its items are still split.
    EXPECT_THAT(Contents(Utils::ParameterToMultiMap("multi", "ids", std::optional<std::vector<int>>(std::vector<int>{4, 5}))),
                ElementsAre(Entry{"ids", {"4", "5"}}));

    const std::map<std::string, std::string> filter{{"status", "open"}};
    EXPECT_THAT(Contents(Utils::ParameterToMultiMap("deepObject", "filter", filter)),
                ElementsAre(Entry{"filter[status]", {"open"}}));
    // Without deepObject the map's own keys become the parameter names, and the name filter
    // disappears.
    EXPECT_THAT(Contents(Utils::ParameterToMultiMap("", "filter", filter)), ElementsAre(Entry{"status", {"open"}}));
    // StringMap keeps insertion order, so b stays ahead of a in the results.
    const core::StringMap ordered{{"b", "2"}, {"a", "1"}};
    EXPECT_THAT(Contents(Utils::ParameterToMultiMap("deepObject", "f", ordered)),
                ElementsAre(Entry{"f[b]", {"2"}}, Entry{"f[a]", {"1"}}));
    // Under multi a map counts as a collection of pairs, each written as [key, value].
    EXPECT_THAT(Contents(Utils::ParameterToMultiMap("multi", "f", ordered)), ElementsAre(Entry{"f", {"[b, 2]", "[a, 1]"}}));
}

TEST(ParameterToMultiMapTest, OneParameterNameJoinsAQueryOnlyOnce) {
    core::RequestOptions options;
    options.QueryParameters.Add(Utils::ParameterToMultiMap("", "tag", "red"));
    options.QueryParameters.Add(Utils::ParameterToMultiMap("", "company", "acme"));
    // A second tag is refused, neither replacing red nor joining it, and the refused call leaves
    // the options as they were.
    EXPECT_THROW(options.QueryParameters.Add(Utils::ParameterToMultiMap("", "tag", "blue")), core::InvalidOperationError);
    EXPECT_THAT(Contents(options.QueryParameters), ElementsAre(Entry{"tag", {"red"}}, Entry{"company", {"acme"}}));
}

TEST(MediaTypeTest, IsJsonMime) {
    // Case is ignored, and blanks or parameters may follow the type. Other subtypes count when
    // they end in +json and both sides of a single slash have text before it: json-patch+json
    // passes, json-seq and /x+json don't. A leading blank or a line break among the parameters is
    // refused.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {"application/json", true},
        {"APPLICATION/JSON; charset=UTF-8", true},
        {"application/json   ", true},
        {"application/json \t; q=1", true},
        {"application/json-patch+json", true},
        {"application/vnd.api+json", true},
        {"application/problem+JSON;x", true},
        {"text/json", false},
        {"application/jsonx", false},
        {"application/json-seq", false},
        {" application/json", false},
        {"application/+json", false},
        {"/x+json", false},
        {"a/b/c+json", false},
        {"application/json x", false},
        {"application/json;\r\nX: y", false},
        {"", false},
        {"   ", false},
        {std::nullopt, false},
    };
    for (const auto& [mime, json] : cases) EXPECT_EQ(Utils::IsJsonMime(mime), json) << mime.value_or("<none>");
    // Length must not matter: a matcher that recursed for each character could run out of stack
    // here.
    EXPECT_FALSE(Utils::IsJsonMime("application/" + std::string(200'000, 'x')));
    EXPECT_TRUE(Utils::IsJsonMime("application/json;" + std::string(200'000, 'x')));
}

TEST(MediaTypeTest, HeaderChoice) {
    // No types to choose from means no header at all, not an empty one.
    EXPECT_EQ(Utils::SelectHeaderContentType({}), std::nullopt);
    EXPECT_EQ(Utils::SelectHeaderContentType({"multipart/form-data"}), "multipart/form-data");
    EXPECT_EQ(Utils::SelectHeaderContentType({"text/plain", "application/vnd.api+json"}), "application/vnd.api+json");
    // Without a JSON type the first entry is taken, since a body has one type. Accept may name
    // several, so there the whole list is joined.
    EXPECT_EQ(Utils::SelectHeaderContentType({"text/plain", "application/xml"}), "text/plain");
    EXPECT_EQ(Utils::SelectHeaderAccept({}), std::nullopt);
    // The answer is in lower case although the list has capitals, so it is not the list's own
    // entry.
    EXPECT_EQ(Utils::SelectHeaderAccept({"application/xml", "APPLICATION/JSON"}), "application/json");
    EXPECT_EQ(Utils::SelectHeaderAccept({"text/plain", "application/xml"}), "text/plain,application/xml");
    EXPECT_EQ(Utils::SelectHeaderAccept({"application/vnd.api+json"}), "application/vnd.api+json");
}

TEST(SanitizeFilenameTest, KeepsTheBareNameAndRefusesNoName) {
    // What follows the last slash or backslash is kept, whichever comes later. Only the exact
    // names . and .. are refused, so ..hidden passes.
    const std::pair<std::string, std::string> cases[] = {
        {"a/b/report.pdf", "report.pdf"},
        {"C:\\dir\\report.pdf", "report.pdf"},
        {"report.pdf", "report.pdf"},
        {"../../etc/passwd", "passwd"},
        {"mixed\\dir/name.txt", "name.txt"},
        {"..hidden", "..hidden"},
    };
    for (const auto& [name, bare] : cases) EXPECT_EQ(Utils::SanitizeFilename(name), bare) << name;
    // The length 3 is needed for the last text; without it the string would end at the zero byte
    // and test a plain x.
    for (const std::string& bad : {std::string(""), std::string("dir/"), std::string("."), std::string(".."),
                                  std::string("a/.."), std::string("a\\."), std::string("x\0y", 3)}) {
        EXPECT_THROW(Utils::SanitizeFilename(bad), core::ArgumentError) << bad;
    }
}

TEST(ClientUtilsTest, Base64AndReadAsBytes) {
    // One, two and three bytes give two, one and no padding signs. The last case is two UTF-8
    // bytes, encoded as they stand.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"user:pass", "dXNlcjpwYXNz"}, {"\xC3\xA9", "w6k="},
    };
    for (const auto& [text, encoded] : cases) EXPECT_EQ(Utils::Base64Encode(text), encoded) << text;

    std::istringstream stream("skipped:rest of it");
    // Eight characters, the colon included, are consumed first: reading starts at the current
    // position and doesn't rewind.
    stream.ignore(8);
    const auto bytes = Utils::ReadAsBytes(stream);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "rest of it");
}

}  // namespace
}  // namespace rest
