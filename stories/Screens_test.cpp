// Every level of every story read as a player reads it in the languages with the longest texts
// and in Arabic: nothing left in English, nothing off the screen, no text over another. One
// case a story, so the stories run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "stories/Stories.h"
#include "testkit/GameHarness.h"
#include "testkit/ScreenCheck.h"

namespace {

using game::Strings;
using Lang = game::Strings::Language;
using testkit::ScreenCheck;

// How wide a language's level texts (questions and tips) run, ideographs counting double.
std::size_t Width(Lang lang) {
    std::size_t width = 0;
    for (const auto& [key, text] : ScreenCheck::Table(lang)) {
        if (key.rfind("question_", 0) != 0 && key.rfind("tip", 0) != 0) continue;
        for (std::size_t i = 0; i < text.size();) {
            const auto lead = static_cast<unsigned char>(text[i]);
            const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            width += n >= 3 && lead >= 0xE3 && lead <= 0xED ? 2 : 1;
            i += n;
        }
    }
    return width;
}

// The two languages whose level texts run longest, then Arabic.
std::vector<Lang> Languages() {
    std::vector<Lang> all;
    for (int n = 1; n < Strings::LanguageCount; ++n) all.push_back(static_cast<Lang>(n));
    std::vector<std::pair<std::size_t, Lang>> widths;
    for (Lang l : all) widths.push_back({Width(l), l});
    std::sort(widths.begin(), widths.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Lang> out{widths[0].second, widths[1].second};
    if (std::find(out.begin(), out.end(), Lang::AR) == out.end()) out.push_back(Lang::AR);
    return out;
}

class StoryScreensTest : public testing::TestWithParam<std::string> {};

TEST_P(StoryScreensTest, EveryLevelReadsInTheLongestLanguagesAndArabic) {
    testkit::GameHarness h;
    h.RunWithoutAds();
    h.Boot();
    h.settings().SetInt("ZovuzaRivozWelcomePopUp", 1);
    const auto story = game::ParseStory(GetParam());
    ASSERT_TRUE(story);
    const std::vector<Lang> languages = Languages();
    std::vector<std::string> problems;
    const std::size_t levels = Strings::levels().at(*story).size();
    for (int index = 1; index + 1 < static_cast<int>(levels); ++index) {
        Strings::SetCurLang(Lang::EN);
        ASSERT_TRUE(h.OpenLevel(*story, index));
        h.Advance(1.0f);
        const std::string scene = h.ActiveSceneName();
        const std::set<std::string> english = ScreenCheck::ShownTexts();
        for (auto& p : ScreenCheck::Problems(scene)) problems.push_back(std::move(p));
        for (Lang lang : languages) {
            Strings::SetCurLang(lang);
            ASSERT_TRUE(h.OpenLevel(*story, index));
            h.Advance(1.0f);
            for (auto& p : ScreenCheck::Problems(scene, english)) problems.push_back(std::move(p));
        }
    }
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Stories, StoryScreensTest, testing::ValuesIn(stories::WithLevels()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
