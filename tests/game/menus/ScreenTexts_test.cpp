// Every menu screen and both hint pop-ups read as a player in each language reads them: nothing
// left in English, nothing off the screen, no text over another.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Format.h"
#include "content/LevelSceneKit.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/menus/ShowHint2Panel.h"
#include "game/menus/ShowHintPanel.h"
#include "game/menus/WatchAdPanel.h"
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
        ASSERT_TRUE(h.OpenLevel(Story::Joe, 7));
        h.Advance(1.0f);
        // Back from the shop (the first round's), a level offers the watch-ad pop-up.
        if (game::WatchAdPanel::isOpened()) {
            h.input().PressBack();
            h.Advance(1.0f);
        }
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
        h.input().PressBack();
        h.Advance(1.0f);
        for (const char* screen : kScreens) {
            h.LoadScene(screen);
            h.Advance(1.0f);
            visit(screen);
            if (std::string(screen) == "Settings") {
                h.input().Tap("LanguageButton");
                h.Advance(1.0f);
                visit("Settings language picker");
                h.input().PressBack();
                h.Advance(1.0f);
            }
        }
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

namespace {

// The check itself, on a screen made for it: each fault it looks for, and what it lets pass.
class ScreenCheckTest : public menutest::MenuTest {
protected:
    engine::Transform* canvas = nullptr;
    void SetUp() override {
        MenuTest::SetUp();
        h.scenes().Register("Probe", [] {});
        h.LoadScene("Probe");
        h.Step();
        auto* go = engine::GameObject::CreateUI("Canvas");
        go->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920}, 0.5f);
        canvas = go->transform();
    }
    engine::Text* Write(const std::string& name, const std::string& text, engine::Vector2 at, engine::Vector2 size = {400, 60}) {
        auto* go = engine::GameObject::CreateUI(name, canvas);
        go->rectTransform()->SetAnchoredPosition(at);
        go->rectTransform()->SetSizeDelta(size);
        auto* t = go->AddComponent<engine::Text>();
        t->SetFontSize(40);
        t->SetText(text);
        return t;
    }
    std::vector<std::string> Problems() {
        h.Step();
        return ScreenCheck::Problems("Probe", {"play now"});
    }
};

TEST_F(ScreenCheckTest, FindsEnglishTextsTextsOffTheScreenAndTextsOverEachOther) {
    Strings::SetCurLang(Lang::DE);
    const std::string closeDe = Strings::Get("menu_close");
    Write("Price", "x20", {0, 800});
    Write("Level", base::Format(Strings::Get("level_title"), 12), {0, 700});
    Write("Name", "Deutsch", {0, 600});
    Write("Close", closeDe, {0, 500});
    Write("Letter", "Y", {0, 400});
    EXPECT_EQ(Problems(), std::vector<std::string>{}) << "numbers, names and the language's own texts";

    Strings::SetCurLang(Lang::EN);
    const std::string closeEn = Strings::Get("menu_close");
    Strings::SetCurLang(Lang::DE);
    auto* english = Write("Closing", closeEn, {0, 300});
    auto* literal = Write("Play", "Play Now", {0, 200});
    EXPECT_EQ(Problems(), (std::vector<std::string>{"Probe in de: Closing reads in English: \"" + closeEn + "\"",
                                                   "Probe in de: Play reads in English: \"Play Now\""}));
    english->SetText(closeDe);
    literal->SetText("");

    // Half of it past the right edge, its centre on the screen.
    Write("Edge", "Weiter weiter weiter", {450, -200}, {400, 60});
    EXPECT_EQ(Problems(), std::vector<std::string>{"Probe in de: Edge runs off the screen: \"Weiter weiter weiter\""});
    h.Find("Edge")->SetActive(false);

    Write("Upper", "Eins zwei drei", {0, -400});
    Write("Lower", "Vier", {30, -420});
    EXPECT_EQ(Problems(), std::vector<std::string>{"Probe in de: Lower \"Vier\" lies over Upper \"Eins zwei drei\""});
    h.Find("Lower")->rectTransform()->SetAnchoredPosition({30, -480});
    EXPECT_EQ(Problems(), std::vector<std::string>{}) << "a line apart";
}

}  // namespace

namespace {

// The check's edges: a number in an English text, a single letter, Arabic runs, a text far back in
// the order over a later one, a corner over a corner.
TEST_F(ScreenCheckTest, EnglishWithANumberInEveryLanguageAndOverlapsOfAnyTwoTexts) {
    Strings::SetCurLang(Lang::EN);
    const std::string hintEn = base::Format(Strings::Get("hint_number"), 2);
    Strings::SetCurLang(Lang::DE);
    auto* hint = Write("Hint", hintEn, {0, 800});
    EXPECT_EQ(Problems(), std::vector<std::string>{"Probe in de: Hint reads in English: \"" + hintEn + "\""})
        << "a number stands for the placeholder";
    hint->SetText(base::Format(Strings::Get("hint_number"), 2));
    Write("Letter", "Y", {0, 700});
    h.Step();
    EXPECT_EQ(ScreenCheck::Problems("Probe", {"y"}), std::vector<std::string>{}) << "a single letter is no English";

    Strings::SetCurLang(Lang::AR);
    hint->SetText(hintEn);
    EXPECT_EQ(Problems(), std::vector<std::string>{"Probe in ar: Hint reads in English: \"" + hintEn + "\""})
        << "right-to-left screens too";
    hint->gameObject()->SetActive(false);
    Strings::SetCurLang(Lang::DE);

    // The first text and the third over each other, a text between them elsewhere.
    Write("First", "Eins zwei drei", {0, -400});
    Write("Between", "Vier", {0, 0});
    auto* third = Write("Third", "Vier", {30, -420});
    EXPECT_EQ(Problems(), std::vector<std::string>{"Probe in de: Third \"Vier\" lies over First \"Eins zwei drei\""});
    // Only a corner over the first one's end.
    third->rectTransform()->SetAnchoredPosition({270, -420});
    EXPECT_EQ(Problems().size(), 1u) << "a corner over a corner";
}

}  // namespace
