// What the menu screens write: their labels from the text table in the player's language, again
// after a change of language, and the language picker naming each language as it names itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Format.h"
#include "engine/core/Find.h"
#include "engine/core/RectTransform.h"
#include "engine/text/RightToLeftText.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizedComponents.h"
#include "tests/game/menus/MenuFixture.h"

using namespace engine;
using game::Strings;
using Lang = game::Strings::Language;

namespace {

class MenuTextsTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StubStory(game::Story::Joe);
        gm().currentStory = game::Story::Joe;
        gm().SetCurrentLevel(game::Story::Joe, 7);
    }

    // Every label of the open screen that reads a key, with the text it shows and the key's text.
    struct Label {
        std::string object, shown, table;
    };
    static std::vector<Label> KeyedLabels() {
        std::vector<Label> labels;
        for (auto* localize : FindObjectsOfType<game::LocalizeMe>()) {
            using Kind = game::LocalizeMe::ItemType;
            const std::string* entry = Strings::TryGet(localize->customKey);
            auto* text = localize->gameObject()->GetComponent<Text>();
            if (!text || (localize->itemType != Kind::custom && localize->itemType != Kind::customWithOneSpecial)) continue;
            std::string expected = entry ? *entry : "(no key " + localize->customKey + ")";
            if (localize->itemType == Kind::customWithOneSpecial) expected = base::Format(expected, localize->specialText1);
            labels.push_back({localize->gameObject()->name(), text->text(), expected});
        }
        return labels;
    }
};

// Labels come from the player's language and follow it when it changes on the open screen; the
// pop-ups' labels too, open or not.
TEST_F(MenuTextsTest, EveryScreensLabelsReadTheTextTableAndFollowTheLanguage) {
    const char* screens[] = {"StartScreen", "NextLevel",  "FinalLevel",      "WheelScreen",     "BonusScreen", "Levels",
                             "LevelRate",   "Shop",       "Settings",        "OtherGames",      "ComingSoonLevel",
                             "DrovikGdprTester"};
    for (const char* screen : screens) {
        SCOPED_TRACE(screen);
        Strings::SetCurLang(Lang::ES);
        h.LoadScene(screen);
        h.Step();
        const auto spanish = KeyedLabels();
        EXPECT_FALSE(spanish.empty()) << "a screen that reads nothing";
        for (const Label& l : spanish) EXPECT_EQ(l.shown, l.table) << l.object;
        Strings::SetCurLang(Lang::RU);
        const auto russian = KeyedLabels();
        for (std::size_t i = 0; i < russian.size(); ++i) {
            EXPECT_EQ(russian[i].shown, russian[i].table) << russian[i].object;
            EXPECT_NE(russian[i].shown, spanish[i].shown) << russian[i].object;
        }
    }
}

// A button's label reads in the middle of the button, away from the corners where other things
// sit (price badges, bonus marks, the picture's own drawing).
TEST_F(MenuTextsTest, ButtonLabelsAreCentredOnTheirButtons) {
    Strings::SetCurLang(Lang::DE);
    h.LoadScene("Settings");
    h.Step();
    for (const char* name : {"SupportButton", "OtherGamesButton", "CloseButton", "Language_EN", "Language_AR"}) {
        SCOPED_TRACE(name);
        auto* label = h.Find(name)->transform()->Find("Label")->gameObject()->GetComponent<Text>();
        const auto boxes = label->LayoutCharacters();
        ASSERT_FALSE(boxes.empty());
        float left = boxes.front().rect.xMin(), right = left, bottom = boxes.front().rect.yMin(), top = bottom;
        for (const auto& b : boxes) {
            left = std::min(left, b.rect.xMin());
            right = std::max(right, b.rect.xMax());
            bottom = std::min(bottom, b.rect.yMin());
            top = std::max(top, b.rect.yMax());
        }
        const Rect area = label->rectTransform()->rect();
        EXPECT_NEAR((left + right) / 2, area.center().x, 1.0f);
        EXPECT_NEAR((bottom + top) / 2, area.center().y, 1.0f);
    }
}

// The success screen names the level just passed as the language names a level.
TEST_F(MenuTextsTest, TheSuccessScreenNamesTheLevelInThePlayersLanguage) {
    Strings::SetCurLang(Lang::JP);
    h.LoadScene("NextLevel");
    h.Step();
    EXPECT_TRUE(h.input().IsTextShown(base::Format(Strings::Get("level_title"), 7)));
    EXPECT_TRUE(h.input().IsTextShown(Strings::Get("success_title")));
}

// The picker names every language in that language, whatever the screen's language is, so a
// player who cannot read the current one still finds their own.
TEST_F(MenuTextsTest, ThePickerNamesEachLanguageAsItsOwnFileDoes) {
    std::vector<std::string> ownNames;
    for (int i = 0; i < Strings::LanguageCount; ++i) {
        Strings::SetCurLang(static_cast<Lang>(i));
        ownNames.push_back(Strings::Get("settings_english"));
    }
    for (Lang screen : {Lang::EN, Lang::AR}) {
        Strings::SetCurLang(screen);
        h.LoadScene("Settings");
        h.Step();
        for (int i = 0; i < Strings::LanguageCount; ++i) {
            const std::string button = "Language_" + std::string(Strings::Name(static_cast<Lang>(i)));
            GameObject* label = h.Find(button)->transform()->Find("Label")->gameObject();
            auto* rtl = label->GetComponent<RightToLeftText>();
            EXPECT_EQ(rtl ? rtl->originalText() : label->GetComponent<Text>()->text(), ownNames[static_cast<std::size_t>(i)])
                << button;
        }
        // Arabic is shaped for the screen whatever the screen's language.
        auto* arabic = h.Find("Language_AR")->transform()->Find("Label")->gameObject()->GetComponent<Text>();
        EXPECT_EQ(arabic->text(), Strings::FixArabic(ownNames[static_cast<std::size_t>(Lang::AR)]));
    }
}

}  // namespace
