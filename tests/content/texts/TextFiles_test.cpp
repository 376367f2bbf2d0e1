// The packaged text files: every language must offer what English offers, or a screen
// shows a missing key, a broken format string or a level list the flow cannot open.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Text.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// File forms of the game's languages, in enumeration order.
const std::vector<std::string> kLanguages = {"en", "tr", "es", "pt", "de", "fr", "it", "ru", "cns", "vn", "cnt",
                                             "kr", "pl", "jp", "th", "hi", "in", "ms", "ar", "cz", "hu", "ro"};

// Languages whose translation has landed: their texts must no longer be English copies. Each
// language joins this list in the change that brings its translation.
const std::set<std::string> kTranslatedLanguages = {"tr", "es", "pt", "de", "fr", "it", "ru", "cns", "vn", "cnt", "kr",
                                                     "pl", "jp", "th", "hi", "in", "ms", "ar", "cz", "hu", "ro"};

// Texts that are rightly the same as English in a language (names, numbers, words the language
// has borrowed), by key. Keep it short: each entry is a text its readers see in English.
const std::map<std::string, std::set<std::string>> kSameAsEnglish = {
    {"de", {"level_title"}},
    {"in", {"level_title"}},
};

const std::set<std::string> kStories = {
    "Fitness",      "Prison",     "Agent",      "QuestForZorbelDragon", "Family",
    "Joe",          "SmithJoe",   "Tom",        "Emily",                "Betty",
    "SmithJoe2",    "CaptainMary", "HighSchool", "Eddie",               "PromDates",
    "FitnessWithBubba", "BubbaNeedsFriends", "AlienInvasion", "SmithJoeVWho", "AgentBubba",
    "SmithJoeBigzorbel"};

fs::path FilesFolder() {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    return root ? fs::path(root) / "content" / "files" : fs::path();
}

// Parse failures are reported by the test that reads the file, not thrown out of the fixture.
json Load(const std::string& name, std::string& error) {
    std::ifstream in(FilesFolder() / name, std::ios::binary);
    if (!in) {
        error = name + ": missing";
        return json();
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return json::parse(text.str());
    } catch (const json::exception& e) {
        error = name + ": " + e.what();
        return json();
    }
}

// "{0}", "{1:D4}" and the like, as the composite formatting reads them; sorted so that order
// changes in a translation are allowed but a lost or extra placeholder is not.
std::vector<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{(\d+)(?:[,:][^}]*)?\})");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    std::sort(found.begin(), found.end());
    return found;
}

// A text as a reader compares it: letter case and spacing do not make a translation.
std::string Comparable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isspace(c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += static_cast<char>(std::tolower(c));
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Keys of table whose text reads as English's own, leaving out the allowed keys. A key the
// table lacks is reported by the key test.
std::vector<std::string> EnglishCopies(const json& english, const json& table, const std::set<std::string>& allowed) {
    std::vector<std::string> copies;
    for (const auto& [key, text] : english.items()) {
        if (allowed.count(key) || !table.contains(key) || !table[key].is_string()) continue;
        if (Comparable(table[key].get<std::string>()) == Comparable(text.get<std::string>())) copies.push_back(key);
    }
    return copies;
}

// Allowed keys that English lacks or that the table translates after all: the list only shrinks
// by hand, so a stale entry would silently let a later copy through.
std::vector<std::string> StaleAllowances(const json& english, const json& table, const std::set<std::string>& allowed) {
    std::vector<std::string> stale;
    for (const auto& key : allowed) {
        const bool same = english.contains(key) && table.contains(key) && table[key].is_string() &&
                          Comparable(table[key].get<std::string>()) == Comparable(english[key].get<std::string>());
        if (!same) stale.push_back(key);
    }
    return stale;
}

std::vector<std::string> SortedTags(const std::string& text) {
    auto tags = engine::RichTextTags(text);
    std::sort(tags.begin(), tags.end());
    return tags;
}

std::string TagName(const std::string& tag) {
    const size_t from = tag[1] == '/' ? 2 : 1;
    std::string name = tag.substr(from, tag.find_first_of("= >", from) - from);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// Every closing tag closes the innermost open tag of its name, so translated words cannot slip
// out of their colour or link. Pictures and line breaks open nothing.
bool ClosingTagsMatch(const std::string& text) {
    std::vector<std::string> open;
    for (const auto& tag : engine::RichTextTags(text)) {
        const std::string name = TagName(tag);
        if (tag[1] != '/') {
            if (name != "sprite" && name != "br") open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return false;
        } else {
            open.pop_back();
        }
    }
    return true;
}

class TextFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const auto& lang : kLanguages) {
            std::string error;
            strings_[lang] = Load("strings_" + lang + ".json", error);
            if (!error.empty()) errors_.push_back(error);
            error.clear();
            levels_[lang] = Load("levels_" + lang + ".json", error);
            if (!error.empty()) errors_.push_back(error);
        }
    }
    void SetUp() override {
        ASSERT_NE(std::getenv("GAME_SOURCE_DIR"), nullptr) << "run through CTest, which sets GAME_SOURCE_DIR";
    }

    static inline std::map<std::string, json> strings_;
    static inline std::map<std::string, json> levels_;
    static inline std::vector<std::string> errors_;
};

TEST_F(TextFilesTest, EveryLanguageHasBothFilesAsJsonObjects) {
    EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
    for (const auto& lang : kLanguages) {
        EXPECT_TRUE(strings_[lang].is_object()) << "strings_" << lang;
        EXPECT_TRUE(levels_[lang].is_object()) << "levels_" << lang;
    }
}

TEST_F(TextFilesTest, EveryStringsFileHoldsExactlyTheEnglishKeysWithNonEmptyTexts) {
    const json& english = strings_["en"];
    ASSERT_TRUE(english.is_object());
    for (const auto& lang : kLanguages) {
        const json& table = strings_[lang];
        if (!table.is_object()) continue;  // reported above
        for (const auto& [key, text] : table.items()) {
            EXPECT_TRUE(english.contains(key)) << lang << " has a key English lacks: " << key;
            ASSERT_TRUE(text.is_string()) << lang << ": " << key;
            EXPECT_FALSE(text.get<std::string>().empty()) << lang << ": " << key;
        }
        for (const auto& [key, text] : english.items())
            EXPECT_TRUE(table.contains(key)) << lang << " lacks " << key;
    }
}

TEST_F(TextFilesTest, TranslationsKeepTheEnglishPlaceholdersAndTags) {
    const json& english = strings_["en"];
    ASSERT_TRUE(english.is_object());
    for (const auto& lang : kLanguages) {
        const json& table = strings_[lang];
        if (!table.is_object()) continue;
        for (const auto& [key, text] : english.items()) {
            if (!table.contains(key) || !table[key].is_string()) continue;  // reported by the key test
            const std::string& source = text.get_ref<const std::string&>();
            const std::string& translated = table[key].get_ref<const std::string&>();
            EXPECT_EQ(Placeholders(translated), Placeholders(source)) << lang << ": " << key;
            EXPECT_EQ(SortedTags(translated), SortedTags(source)) << lang << ": " << key;
            if (ClosingTagsMatch(source)) {
                EXPECT_TRUE(ClosingTagsMatch(translated)) << lang << ": " << key << " closes a tag out of order";
            }
        }
    }
}

// Guards the checks above against passing because they find nothing.
TEST(TextFilesPlaceholders, FoundInEveryFormTheFormatterReads) {
    EXPECT_EQ(Placeholders("Level {0}"), std::vector<std::string>{"0"});
    EXPECT_EQ(Placeholders("{2} {0:D4} {1,5}"), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_TRUE(Placeholders("no braces, {x} and {} are text").empty());
}

TEST(TextFilesTags, ClosingTagsMustCloseTheInnermostOpenTag) {
    struct Case {
        const char* text;
        bool matches;
    };
    const Case cases[] = {
        {"plain", true},
        {"<sprite=0>+20<br>more", true},
        {"<color=#F00>Bob</color> and <b>Ann</b>", true},
        {"<link=\"x\"><color=#F00>here</color></link>", true},
        {"<B>loud</b>", true},
        {"<size=50%>+ left open", true},
        {"</b>early<b>", false},
        {"<b><i>crossed</b></i>", false},
        {"<color=#F00>red</size>", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ClosingTagsMatch(c.text), c.matches) << c.text;
    EXPECT_EQ(SortedTags("<i>a</i> <b>b</b>"), SortedTags("<b>b</b> <i>a</i>"));
    EXPECT_NE(SortedTags("<color=#F00>a</color>"), SortedTags("<color=#0F0>a</color>"));
}

TEST_F(TextFilesTest, TranslatedLanguagesHaveNoEnglishCopies) {
    const json& english = strings_["en"];
    ASSERT_TRUE(english.is_object());
    static const std::set<std::string> none;
    for (const auto& lang : kTranslatedLanguages) {
        const json& table = strings_[lang];
        if (!table.is_object()) continue;
        const auto allowed = kSameAsEnglish.count(lang) ? kSameAsEnglish.at(lang) : none;
        const auto copies = EnglishCopies(english, table, allowed);
        EXPECT_TRUE(copies.empty()) << lang << " still reads in English (" << copies.size()
                                    << " texts): " << ::testing::PrintToString(copies);
    }
}

// Every allowance stays true in every language listed, translated yet or not.
TEST_F(TextFilesTest, TextsAllowedToReadAsEnglishStillDo) {
    const json& english = strings_["en"];
    ASSERT_TRUE(english.is_object());
    for (const auto& [lang, allowed] : kSameAsEnglish) {
        const json& table = strings_[lang];
        if (!table.is_object()) continue;
        EXPECT_TRUE(StaleAllowances(english, table, allowed).empty())
            << lang << ": " << ::testing::PrintToString(StaleAllowances(english, table, allowed));
    }
}

TEST(TextFilesTranslationLists, NameOnlyLanguagesOtherThanEnglish) {
    const std::set<std::string> others(kLanguages.begin() + 1, kLanguages.end());
    for (const auto& lang : kTranslatedLanguages) EXPECT_TRUE(others.count(lang)) << "not a translation: " << lang;
    for (const auto& [lang, allowed] : kSameAsEnglish) {
        EXPECT_TRUE(others.count(lang)) << "not a translation: " << lang;
        EXPECT_FALSE(allowed.empty()) << lang;
    }
}

TEST(TextFilesCopies, FoundWhateverTheCaseAndSpacing) {
    const json english = {{"q", "Open the door."}, {"ok", "OK"}, {"title", "Level {0}"}, {"name", "Bubba"}};
    const json table = {{"q", "  OPEN the\tdoor. "}, {"ok", "OK"}, {"title", "Nivel {0}"}, {"name", "Bubba"}};
    EXPECT_EQ(EnglishCopies(english, table, {"ok"}), (std::vector<std::string>{"name", "q"}));
    EXPECT_EQ(EnglishCopies(english, table, {"ok", "name", "q"}), std::vector<std::string>{});
    EXPECT_TRUE(EnglishCopies(english, json{{"q", "Öffne die Tür."}}, {}).empty());
    EXPECT_EQ(StaleAllowances(english, table, {"ok", "title", "gone"}), (std::vector<std::string>{"gone", "title"}));
}

TEST_F(TextFilesTest, LevelListsNameOnlyStoriesAndMatchEnglish) {
    const json& english = levels_["en"];
    ASSERT_TRUE(english.is_object());
    for (const auto& lang : kLanguages) {
        const json& lists = levels_[lang];
        if (!lists.is_object()) continue;
        for (const auto& [story, ids] : lists.items()) {
            EXPECT_TRUE(kStories.count(story)) << lang << " names no story: " << story;
            ASSERT_TRUE(ids.is_array()) << lang << ": " << story;
            for (const auto& id : ids) EXPECT_TRUE(id.is_number_integer()) << lang << ": " << story;
        }
        EXPECT_EQ(lists, english) << "levels_" << lang << " differs from English";
    }
}

TEST_F(TextFilesTest, EveryStoryHasPlayableLevelsWithDistinctIds) {
    const json& english = levels_["en"];
    ASSERT_TRUE(english.is_object());
    for (const auto& story : kStories) {
        ASSERT_TRUE(english.contains(story)) << "no level list for " << story;
        const auto ids = english[story].get<std::vector<int>>();
        ASSERT_GE(ids.size(), 3u) << story << " needs its two ends and a playable level";
        const std::set<int> playable(ids.begin() + 1, ids.end() - 1);
        EXPECT_EQ(playable.size(), ids.size() - 2) << story << " repeats a playable id, so two indexes share a scene";
    }
}

// Every opened level shows its question and offers two hints, read by the level's scene name.
TEST_F(TextFilesTest, EveryPlayableLevelHasItsQuestionAndBothHints) {
    const json& english = strings_["en"];
    const json& lists = levels_["en"];
    ASSERT_TRUE(english.is_object() && lists.is_object());
    for (const auto& [story, ids] : lists.items()) {
        for (std::size_t i = 1; i + 1 < ids.size(); ++i) {
            const std::string scene = story + std::to_string(ids[i].get<int>());
            for (const char* prefix : {"question_", "tip1_", "tip2_"})
                EXPECT_TRUE(english.contains(prefix + scene)) << "missing " << prefix << scene;
        }
    }
}

TEST_F(TextFilesTest, KeysReadByFixedNameArePresent) {
    std::vector<std::string> keys = {"level_title",
                                     "level_completed",
                                     "reward_wheel_spin_again",
                                     "reward_wheel_1_day_hint2",
                                     "settings_try_our_other_games",
                                     "settings_english",
                                     "settings_share_text",
                                     "settings_email_text",
                                     "custom1_228",
                                     "custom2_267",
                                     "custom5_187"};
    for (int i = 1; i <= 4; ++i) {
        keys.push_back("day3_gift_title" + std::to_string(i));
        keys.push_back("day3_gift_notif_title" + std::to_string(i));
    }
    for (int day : {1, 2, 3, 4, 5, 6, 7, 10, 15, 20, 30})
        for (int variant = 1; variant <= 3; ++variant)
            keys.push_back("notificationDay_" + std::to_string(day) + "_" + std::to_string(variant));
    const json& english = strings_["en"];
    ASSERT_TRUE(english.is_object());
    for (const auto& key : keys) EXPECT_TRUE(english.contains(key)) << "missing " << key;
}

}  // namespace
