// Server answers read as JSON: into a model of every member kind the services use, and as a
// generic value that must write back to text which reads as the same value.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Guid.h"
#include "fuzz/FuzzInput.h"
#include "rest/core/Decimal.h"
#include "rest/core/JsonModel.h"

namespace rest::core {

// Second is declared with one more spelling than First, so the two entries exercise both forms of
// EnumMember.
enum class Kind { First, Second };
template <>
struct EnumMembers<Kind> {
    static constexpr std::array<EnumMember<Kind>, 2> Members{{{Kind::First, "FIRST"}, {Kind::Second, "SECOND", "SECOND_ONE"}}};
};

namespace {

struct Item {
    std::optional<std::string> name;
    std::int64_t count = 0;
    static constexpr auto JsonModel() {
        return DescribeJson("Item", DataMember(&Item::name, "name", JsonPresence::Required), DataMember(&Item::count, "count"));
    }
};

// The fields cover the shapes of member the reader must handle: enum, optional, integer, floating
// point, date, list, map of raw JSON and shared pointer. A field added here is read and written
// only once DescribeJson below lists it too.
struct Answer {
    Kind kind = Kind::First;
    std::optional<Kind> other;
    int level = 0;
    std::optional<std::string> text;
    base::Guid id;
    Decimal price;
    double ratio = 0;
    float share = 0;
    base::DateTime at;
    // Has the same type as at, but is described with AsDate, so both date forms of one C++ type
    // are exercised.
    base::DateTime day;
    std::optional<std::vector<Item>> items;
    std::optional<std::map<std::string, nlohmann::json>> data;
    std::shared_ptr<Item> owner;
    std::vector<std::uint64_t> counters;
    bool flag = false;
    static constexpr auto JsonModel() {
        return DescribeJson("Answer", DataMember(&Answer::kind, "kind", JsonPresence::Required), DataMember(&Answer::other, "other"),
                            DataMember(&Answer::level, "level"), DataMember(&Answer::text, "text"), DataMember(&Answer::id, "id"),
                            DataMember(&Answer::price, "price"), DataMember(&Answer::ratio, "ratio"),
                            DataMember(&Answer::share, "share"), DataMember(&Answer::at, "at"),
                            DataMember(&Answer::day, "day").AsDate(), DataMember(&Answer::items, "items"),
                            DataMember(&Answer::data, "data"), DataMember(&Answer::owner, "owner"),
                            DataMember(&Answer::counters, "counters"), DataMember(&Answer::flag, "flag"));
    }
};

}  // namespace
}  // namespace rest::core

// The first input byte picks the options and the remaining bytes are the JSON text, so one text
// can be tried under each combination of settings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rest::core;
    fuzz::Input in(data, size);
    const std::uint8_t choice = in.Byte();
    const std::string_view text = in.Rest();
    JsonOptions options;
    // The low four bits each switch one option. A choice of 5 (binary 0101) gives ignored nulls,
    // ignored missing members, camel-case names and no indentation.
    options.NullValues = choice & 1 ? NullValueHandling::Ignore : NullValueHandling::Include;
    options.MissingMembers = choice & 2 ? MissingMemberHandling::Error : MissingMemberHandling::Ignore;
    options.Naming = choice & 4 ? JsonNaming::CamelCase : JsonNaming::AsDeclared;
    options.Formatting = choice & 8 ? JsonFormatting::Indented : JsonFormatting::None;
    try {
        // A JsonError is an ordinary outcome for arbitrary text and ends this part only. A failed
        // Check or another exception type is not caught here.
        const auto answer = FromJsonText<Answer>(text, options);
        const auto again = FromJsonText<Answer>(ToJsonText(answer, options), options);
        fuzz::Check(again.level == answer.level && again.text == answer.text && again.id == answer.id);
    } catch (const JsonError&) {
    }
    // Has its own try, so text that does not fit Answer still reaches the generic reader.
    try {
        const auto value = FromJsonText<nlohmann::json>(text, options);
        const std::string written = ToJsonText(value, options);
        const auto back = FromJsonText<nlohmann::json>(written, options);
        // Compares the two written texts rather than the values: writing must settle after one
        // pass under the same options.
        fuzz::Check(ToJsonText(back, options) == written);
    } catch (const JsonError&) {
    }
    return 0;
}
