#pragma once
// Helpers of the competition model tests: a model's compact JSON with nulls written (before the
// backend session installs its defaults) or left out (after), reading under either, the text
// with which a full constructor refuses a missing value, and a model's shape: its JSON and the
// order of the lines of its text form.
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "rest/core/EnumMember.h"
#include "rest/core/Errors.h"
#include "rest/core/JsonModel.h"
#include "rest/core/JsonSettings.h"

namespace rest::competition_test {

inline core::JsonOptions Options(core::NullValueHandling nulls = core::NullValueHandling::Include) {
    core::JsonOptions options = core::ResolveJsonOptions(nullptr);
    options.NullValues = nulls;
    return options;
}

template <class T>
std::string Compact(const T& model, core::NullValueHandling nulls = core::NullValueHandling::Include) {
    return core::ToJsonText(model, Options(nulls));
}

template <class T>
T Read(std::string_view text, core::NullValueHandling nulls = core::NullValueHandling::Include) {
    return core::FromJsonText<T>(text, Options(nulls));
}

// The reading's error text, or "read".
template <class T>
std::string ReadError(std::string_view text) {
    try {
        Read<T>(text);
    } catch (const core::JsonError& e) {
        return e.what();
    }
    return "read";
}

// The parameter text of the full constructor's refusal, or "made".
template <class F>
std::string Refusal(F make) {
    try {
        make();
    } catch (const core::MissingArgumentError& e) {
        return e.ParamName();
    }
    return "made";
}

// What a model made with the fewest values writes (nulls included) and the property names of its
// text form, line by line; nested models are left null so their lines do not mix in.
struct ModelShape {
    std::string json;
    std::vector<std::string> lines;
};

template <class T>
ModelShape ShapeOf(const T& model) {
    ModelShape shape{Compact(model), {}};
    const std::string text = model.ToString();
    static const std::regex line(R"(\n  (\w+): )");
    for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) shape.lines.push_back((*it)[1]);
    return shape;
}

struct ShapeCase {
    const char* model;
    std::function<ModelShape()> make;
    std::string json;
    std::vector<std::string> lines;  // in constructor order
};

// An enumeration's members as its model lists them: number, name and wire text, in order.
using EnumList = std::vector<std::tuple<int, std::string, std::string>>;

template <class E>
EnumList MembersOf() {
    EnumList members;
    for (const auto& m : core::AllEnumMembers<E>())
        members.emplace_back(static_cast<int>(m.Value), std::string(m.Name), std::string(m.WireName.value_or(m.Name)));
    return members;
}

// The wire texts numbered from `first`, each named by its text without "_".
inline EnumList Numbered(const std::vector<std::string>& wires, int first = 0) {
    EnumList members;
    for (const auto& wire : wires) {
        std::string name;
        for (const char c : wire) {
            if (c != '_') name += c;
        }
        members.emplace_back(first++, name, wire);
    }
    return members;
}

inline const std::vector<std::string> kRegions = {
    "AE", "AR", "AT", "AU", "BE", "BD", "BR", "CA", "CH", "CN", "DE", "DK", "EG", "ES", "FI", "FR", "GB",
    "HK", "ID", "IN", "IS", "IT", "JP", "KR", "KZ", "LATAM", "LU", "MX", "MY", "NA", "NG", "NL", "NO", "PL",
    "PK", "QA", "RU", "SA", "SE", "SG", "TH", "TR", "UK", "US", "VN", "WORLD_WIDE", "EMEA", "APAC", "OTHER"};
inline const std::vector<std::string> kWeekdays = {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"};

struct EnumCase {
    const char* enumeration;
    EnumList members, expected;
};

inline void ExpectEnums(const std::vector<EnumCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(c.members, c.expected) << c.enumeration;
}

inline void ExpectShapes(const std::vector<ShapeCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const ModelShape shape = c.make();
        EXPECT_EQ(shape.json, c.json);
        EXPECT_EQ(shape.lines, c.lines);
    }
}

}  // namespace rest::competition_test
