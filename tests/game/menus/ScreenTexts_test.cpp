// Every menu screen and both hint pop-ups read as a player in each language reads them: nothing
// left in English, nothing off the screen, no text over another.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "game/core/Strings.h"
#include "game/menus/SelectLanguagePanel.h"
#include "game/menus/ShowHint2Panel.h"
#include "game/menus/ShowHintPanel.h"
#include "testkit/ScreenCheck.h"
#include "tests/game/menus/MenuFixture.h"

using game::Story;
using game::Strings;
using Lang = game::Strings::Language;
using testkit::ScreenCheck;

namespace {

const char* const kScreens[] = {"StartScreen", "NextLevel",  "FinalLevel", "WheelScreen", "BonusScreen",    "Levels",
                                "LevelRate",   "Shop",       "Settings",   "OtherGames",  "ComingSoonLevel"};

class ScreenTextsTest : public menutest::MenuTest, public testing::WithParamInterface<Lang> {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StubStory(Story::Joe);
        const auto& ids = Strings::levels().at(Story::Joe);
        for (size_t i = 1; i + 1 < ids.size(); ++i)
            h.scenes().Register("Joe" + std::to_string(ids[i]), [] {
                content::scene::BeginLevel("bg").level->AddComponent<gametest::StubLevel>();
            });
        gm().currentStory = Story::Joe;
        gm().SetCurrentLevel(Story::Joe, 7);
        gm().coinOfficer->CoinAdditionAndSubstraction(1000);
    }

    // Each screen as it is read, in order: its name and what the player sees wrong.
    using Visit = std::function<void(const std::string& screen)>;
    void VisitAll(const Visit& visit) {
        for (const char* screen : kScreens) {
            h.LoadScene(screen);
            h.Advance(1.0f);
            visit(screen);
            if (std::string(screen) == "Settings") {
                h.input().Tap("LanguageButton");
                h.Advance(1.0f);
                visit("Settings language picker");
            }
        }
        ASSERT_TRUE(h.OpenLevel(Story::Joe, 7));
        h.Advance(1.0f);
        visit("Joe7 level screen");
        h.input().Tap("BottomHintButton");
        h.Advance(1.0f);
        ASSERT_TRUE(game::ShowHintPanel::isOpened());
        visit("Joe7 hint");
        h.input().PressBack();
        h.Advance(1.0f);
        h.input().Tap("BottomHint2Button");
        h.Advance(1.0f);
        ASSERT_TRUE(game::ShowHint2Panel::isOpened());
        visit("Joe7 second hint");
    }
};

TEST_P(ScreenTextsTest, EveryMenuScreenAndHintReadsInTheLanguage) {
    std::map<std::string, std::set<std::string>> english;
    Strings::SetCurLang(Lang::EN);
    VisitAll([&](const std::string& screen) { english[screen] = ScreenCheck::ShownTexts(); });
    // The hints are bought now: the same screens again, from the start.
    Strings::SetCurLang(GetParam());
    std::vector<std::string> problems;
    std::size_t visited = 0;
    VisitAll([&](const std::string& screen) {
        ++visited;
        EXPECT_FALSE(ScreenCheck::ShownTexts().empty()) << screen << " shows no text";
        for (auto& p : ScreenCheck::Problems(screen, english[screen])) problems.push_back(std::move(p));
    });
    EXPECT_EQ(visited, english.size());
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

std::vector<Lang> AllLanguages() {
    std::vector<Lang> out;
    for (int n = 0; n < Strings::LanguageCount; ++n) out.push_back(static_cast<Lang>(n));
    return out;
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextsTest, testing::ValuesIn(AllLanguages()),
                         [](const testing::TestParamInfo<Lang>& info) { return Strings::FileForm(info.param); });

}  // namespace
