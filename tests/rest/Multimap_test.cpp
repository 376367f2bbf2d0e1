#include "rest/core/Multimap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rest/core/RequestOptions.h"

namespace rest::core {
namespace {

using testing::ElementsAre;
using Map = Multimap<std::string, std::string>;

std::vector<std::pair<std::string, std::vector<std::string>>> Contents(const Map& map) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& [key, list] : map) out.emplace_back(key, *list);
    return out;
}

TEST(MultimapTest, AddsKeepKeyOrderAndValueOrder) {
    Map map;
    map.Add("b", "1");
    map.Add("a", "x");
    map.Add("b", "2");
    map.Add("a", std::vector<std::string>{"y", "z"});
    map.Add("c", std::nullopt);                  // none: no key
    map.Add("d", std::vector<std::string>{});    // empty list: no key
    EXPECT_EQ(map.Count(), 2u);
    EXPECT_FALSE(map.IsReadOnly());
    using Entry = std::pair<std::string, std::vector<std::string>>;
    EXPECT_THAT(Contents(map), ElementsAre(Entry{"b", {"1", "2"}}, Entry{"a", {"x", "y", "z"}}));
    EXPECT_THAT(map.Keys(), ElementsAre("b", "a"));
}

TEST(MultimapTest, ListAddCopiesButPairAndMultimapAddsShare) {
    Map map;
    std::vector<std::string> given{"1"};
    map.Add("copied", given);
    given.push_back("2");
    EXPECT_THAT(map["copied"], ElementsAre("1"));

    auto shared = std::make_shared<std::vector<std::string>>();
    map.Add(Map::Entry{"shared", shared});  // an empty list still makes a key
    EXPECT_EQ(map.Count(), 2u);
    shared->push_back("seen");
    EXPECT_THAT(map["shared"], ElementsAre("seen"));

    Map other;
    other.Add(map);
    other["shared"].push_back("through other");
    EXPECT_THAT(*shared, ElementsAre("seen", "through other"));
    EXPECT_EQ(map.TryGetValue("copied"), other.TryGetValue("copied"));
}

TEST(MultimapTest, RefusedAddsKeepTheMapAsItWas) {
    Map map;
    map.Add("B", "old");
    auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"new"});
    try {
        map.Add(Map::Entry{"B", list});
        FAIL() << "pair add under a present key";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Could not add values to Multimap.");
    }
    EXPECT_THAT(map["B"], ElementsAre("old"));

    Map incoming;
    incoming.Add("A", "a");
    incoming.Add("B", "b");
    incoming.Add("C", "c");
    EXPECT_THROW(map.Add(incoming), InvalidOperationError);
    using Entry = std::pair<std::string, std::vector<std::string>>;
    EXPECT_THAT(Contents(map), ElementsAre(Entry{"B", {"old"}}, Entry{"A", {"a"}}));  // A went in before B stopped it

    EXPECT_THROW(map.Add(map), InvalidOperationError);  // itself: fails at its first key, unchanged
    EXPECT_EQ(map.Count(), 2u);
    map.Add(Map());
    EXPECT_EQ(map.Count(), 2u);

    EXPECT_THROW(map.Add(Map::Entry{"null", nullptr}), MissingArgumentError);
    EXPECT_THROW(map.Set("null", nullptr), MissingArgumentError);
    EXPECT_FALSE(map.ContainsKey("null"));
}

TEST(MultimapTest, LookupsSetAndRemove) {
    Map map;
    map.Add("content-type", "text/plain");
    EXPECT_FALSE(map.ContainsKey("Content-Type"));  // letter case counts
    EXPECT_THROW(map["Content-Type"], KeyNotFoundError);
    EXPECT_EQ(map.TryGetValue("Content-Type"), nullptr);

    map.Set("content-type", std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b"}));
    EXPECT_THAT(map.At("content-type"), ElementsAre("a", "b"));
    map.Set("new", std::make_shared<std::vector<std::string>>());
    EXPECT_EQ(map.Count(), 2u);
    EXPECT_TRUE(map.Remove("content-type"));
    EXPECT_FALSE(map.Remove("content-type"));
    map.Add("later", "v");
    EXPECT_THAT(map.Keys(), ElementsAre("new", "later"));
    map.Clear();
    EXPECT_EQ(map.Count(), 0u);
}

TEST(MultimapTest, UnsupportedPairMembersAndCopyTo) {
    Map map;
    EXPECT_THROW(map.Contains(Map::Entry{"k", nullptr}), NotImplementedError);
    EXPECT_THROW(map.Remove(Map::Entry{"k", nullptr}), NotImplementedError);

    map.Add("a", "1");
    map.Add("b", "2");
    std::vector<Map::Entry> array(3);
    map.CopyTo(array, 1);
    EXPECT_EQ(array[1].first, "a");
    EXPECT_EQ(array[2].first, "b");
    EXPECT_THROW(map.CopyTo(array, 2), ArgumentError);   // one place left for two keys
    EXPECT_THROW(map.CopyTo(array, -1), ArgumentError);
    EXPECT_THROW(map.CopyTo(array, 4), ArgumentError);
}

TEST(MultimapTest, HeaderMapRefusesLineBreaksAndNul) {
    HeaderMultimap headers;
    headers.Add("Authorization", "Bearer abc");
    for (const std::string& bad : {std::string("a\r\nX-Injected: 1"), std::string("a\nb"), std::string("a\rb"),
                                  std::string("a\0b", 3)}) {
        EXPECT_THROW(headers.Add("X-Value", bad), ArgumentError) << bad;
        EXPECT_THROW(headers.Add("Authorization", std::vector<std::string>{"ok", bad}), ArgumentError);
        EXPECT_THROW(headers.Add(bad, "value"), ArgumentError);
    }
    Multimap<std::string, std::string> incoming;
    incoming.Add("X-Other", "line\r\n");
    EXPECT_THROW(headers.Add(incoming), ArgumentError);
    EXPECT_THROW(headers.Add("", "empty name"), ArgumentError);
    EXPECT_EQ(headers.Count(), 1u);
    EXPECT_THAT(headers["Authorization"], ElementsAre("Bearer abc"));
}

}  // namespace
}  // namespace rest::core
