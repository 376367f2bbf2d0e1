/*
 * Checks how the game chooses a language, reads that language's packaged texts and level lists,
 * and puts texts, fonts and sprites on UI objects. Strings holds the current language for the
 * whole game: it takes it from the stored choice or the device, and a change loads the files,
 * stores the choice and then tells the listeners, in that order. The localised components follow
 * that language, and LocalizeMe rewrites its text on a change. Broken files are made in temporary
 * copies of the content folder. The last test covers the dictionary that is saved as two parallel
 * lists.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/PackagedFiles.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/RightToLeftText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "game/core/UnitySerializedDictionary.h"
#include "game/localization/LocalizedComponents.h"
#include "testkit/GameHarness.h"

using namespace engine;
using game::Strings;
using L = game::Strings::Language;

namespace {

// The device language has to be in the options before the harness is built, since it decides the
// language on a first start.
testkit::HarnessOptions WithDevice(SystemLanguage lang) {
    testkit::HarnessOptions o;
    o.device.systemLanguage = lang;
    return o;
}

TEST(StringsTest, FirstStartFollowsTheDeviceAndStoresNothingUntilThePlayerPicks) {
    struct Case {
        SystemLanguage device;
        std::optional<int> stored;
        L expected;
    };
    // The stored number is the language's place in the enumeration, so 1 gives TR. Simplified
    // Chinese and Hindi start in EN, while 40 and -1 name no language and fall back to the German
    // device.
    const Case cases[] = {
        {SystemLanguage::ChineseSimplified, std::nullopt, L::EN},
        {SystemLanguage::ChineseTraditional, std::nullopt, L::CNT},
        {SystemLanguage::German, std::nullopt, L::DE},
        {SystemLanguage::Hindi, std::nullopt, L::EN},
        {SystemLanguage::German, 8, L::EN},    // a stored CNS reads as EN
        {SystemLanguage::German, 1, L::TR},
        {SystemLanguage::German, 40, L::DE},   // out of the enumeration: the first-start choice
        {SystemLanguage::German, -1, L::DE},
    };
    for (const auto& c : cases) {
        testkit::GameHarness h(WithDevice(c.device));
        // Written before the first call of curLang, which is the call that reads it.
        if (c.stored) PlayerPrefs::SetInt("lang", *c.stored);
        EXPECT_EQ(Strings::curLang(), c.expected);
        // Reading the language must not store it. A stored value would pin the choice, and the
        // game would stop following the device.
        if (!c.stored) EXPECT_FALSE(PlayerPrefs::HasKey("lang"));
        else EXPECT_EQ(PlayerPrefs::GetInt("lang"), *c.stored) << "the stored value is not rewritten";
    }
}

TEST(StringsTest, PickingALanguageReadsItsFilesThenStoresItThenTellsListeners) {
    testkit::GameHarness h(WithDevice(SystemLanguage::German));
    // Asking for the culture does not read the language by itself: it is still en-US on a German
    // device until curLang is called in the next line.
    EXPECT_EQ(Strings::GetCurrentCultureInfo(), "en-US") << "before the language is read";
    EXPECT_EQ(Strings::curLang(), L::DE);
    bool told = false;
    // The checks inside the listener prove the order: when it runs, the stored number is already 5
    // for FR and the texts are loaded.
    Strings::OnLanguageChanged().AddListener([&] {
        told = true;
        EXPECT_EQ(PlayerPrefs::GetInt("lang"), 5);
        EXPECT_NE(Strings::Get("level_title"), "");
    });
    EXPECT_EQ(Strings::Get("level_title"), "Level {0}");
    Strings::SetCurLang(L::FR);
    EXPECT_TRUE(told);
    EXPECT_EQ(Strings::Get("level_title"), "Niveau {0}") << "the new language's texts";
    EXPECT_EQ(Strings::GetCurrentCultureInfo(), "fr-FR");
    EXPECT_EQ(Strings::levels().at(game::Story::Joe).size(), 23u);
}

TEST(StringsTest, ALanguageWhoseFilesDoNotLoadIsNotTaken) {
    testkit::HarnessOptions o;
    // No file can be read from this folder, so the change fails at its first step.
    o.contentPath = testkit::SourceContentPath() / "does-not-exist";
    testkit::GameHarness h(o);
    EXPECT_THROW(Strings::SetCurLang(L::TR), std::exception);
    // The files are read before anything is stored, so a failed change leaves neither a stored
    // choice nor a half-taken language.
    EXPECT_FALSE(PlayerPrefs::HasKey("lang"));
    EXPECT_EQ(Strings::curLang(), L::EN);
}

// A packaged file that does not hold what the game reads is refused, naming the file, instead of
// cutting a level id to some other level or failing later with a library message.
TEST(StringsTest, PackagedFilesWithValuesOfAnotherKindAreRefusedNamingTheFile) {
    // The numbers are the limits of a 32-bit int, and both are accepted. The 1.5 under the unknown
    // story does no harm, because the values of a skipped story are not checked.
    const auto lists = Strings::ParseLevelLists(R"({"Joe": [0, 2147483647, -2147483648], "NoSuchStory": [1.5]})",
                                                "levels_xx.json");
    EXPECT_EQ(lists.at(game::Story::Joe), (std::vector<int>{0, 2147483647, -2147483648}));
    EXPECT_EQ(lists.size(), 1u) << "a story this build does not know is skipped";
    // An empty text is a valid value; it must not be taken for a missing one.
    EXPECT_EQ(Strings::ParseTextTable(R"({"a": "x", "b": ""})", "strings_xx.json").at("a"), "x");

    // Closed, so it reads as a value: a level id nested a hundred thousand deep, which the error
    // message would write out.
    const std::string deepId = R"({"Joe": [)" + std::string(100000, '[') + std::string(100000, ']') + "]}";
    // 2147483648 and -2147483649 lie one step beyond the int limits and must be refused, not
    // wrapped round. The others are fractions, numbers in exponent form, other kinds of value, a
    // list or number where another shape is due, and text that is not JSON.
    const std::string badLevels[] = {
        R"({"Joe": [1.5]})",          R"({"Joe": [1e10]})",   R"({"Joe": [2147483648]})",
        R"({"Joe": [-2147483649]})",  R"({"Joe": [18446744073709551615]})", R"({"Joe": ["3"]})",
        R"({"Joe": [null]})",         R"({"Joe": [true]})",   R"({"Joe": 3})",
        R"([1, 2])",                  R"({"Joe": [1)",                      deepId,
    };
    for (const auto& text : badLevels) {
        // Cut short because one of the texts is over two hundred thousand characters long and
        // would flood the report.
        SCOPED_TRACE(text.substr(0, 30));
        try {
            Strings::ParseLevelLists(text, "levels_xx.json");
            // Reached only when the parser returned normally. ADD_FAILURE does not end the test,
            // so the remaining texts are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Whoever reads the log needs to know which file is bad, so the name passed to the
            // parser has to be in the message.
            EXPECT_NE(std::string(e.what()).find("levels_xx.json"), std::string::npos) << e.what();
        }
    }
    // Besides values of the wrong kind, this has a hundred thousand opened braces and an object
    // without its end, both of which must end in the same kind of error.
    const std::string badStrings[] = {R"({"a": 1})", R"({"a": null})", "[]", std::string(100000, '{'), "{\"a\": \"x\""};
    for (const auto& text : badStrings) {
        SCOPED_TRACE(text.substr(0, 20));
        try {
            Strings::ParseTextTable(text, "strings_xx.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("strings_xx.json"), std::string::npos) << e.what();
        }
    }
}

TEST(StringsTest, CheckFilesNamesTheFirstMissingOrBrokenFile) {
    // The content as it stands has to pass; nullopt means that no problem was found.
    EXPECT_EQ(Strings::CheckFiles(engine::PackagedFiles(testkit::SourceContentPath())), std::nullopt);

    // The files are damaged in a copy, so the source content stays as it is for the other tests.
    base::TemporaryDirectory copy;
    for (const auto& entry : std::filesystem::directory_iterator(testkit::SourceContentPath()))
        if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), copy.Path() / entry.path().filename());
    std::filesystem::remove(copy.Path() / "strings_hu.json");
    auto problem = Strings::CheckFiles(engine::PackagedFiles(copy.Path()));
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("strings_hu.json"), std::string::npos) << *problem;

    // The first damage is repaired before the second is done, so the next report can only be about
    // the level file. One key is enough: the check does not ask for a complete text table.
    base::Files::WriteAllText(copy.Path() / "strings_hu.json", R"({"a": "b"})");
    base::Files::WriteAllText(copy.Path() / "levels_pl.json", R"({"Joe": [0, 1.5]})");
    problem = Strings::CheckFiles(engine::PackagedFiles(copy.Path()));
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("levels_pl.json"), std::string::npos) << *problem;
}

// No language is left out: the first and the last as much as the rest.
TEST(StringsTest, CheckFilesReadsEveryLanguagesFiles) {
    base::TemporaryDirectory copy;
    for (const auto& entry : std::filesystem::directory_iterator(testkit::SourceContentPath()))
        if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), copy.Path() / entry.path().filename());
    for (int n = 0; n < Strings::LanguageCount; ++n) {
        const std::string file = "levels_" + Strings::FileForm(static_cast<Strings::Language>(n)) + ".json";
        SCOPED_TRACE(file);
        const std::string kept = base::Files::ReadAllText(copy.Path() / file);
        // An empty list is well-formed JSON but not the object that a level file must be, so the
        // file has to be read and its shape checked to notice it.
        base::Files::WriteAllText(copy.Path() / file, "[]");
        const auto problem = Strings::CheckFiles(engine::PackagedFiles(copy.Path()));
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find(file), std::string::npos) << *problem;
        // Put back before the next round, so that one file at a time is broken and the name in the
        // report is the one expected.
        base::Files::WriteAllText(copy.Path() / file, kept);
    }
}

TEST(StringsTest, SetTextPicksTheLanguagesFontSpacesAndShapesArabic) {
    testkit::GameHarness h;
    auto& gm = h.Boot();
    GameObject* go = GameObject::CreateUI("Label");
    auto* text = go->AddComponent<Text>();
    text->SetFontStyle(FontStyle::Bold | FontStyle::Italic);
    // The face a text already has tells SetText whether to use the regular or the bold set, so the
    // test has to start from a known one.
    text->SetFont(*gm.fontsregular.Find(L::EN));
    // The no-break space between the word and the number becomes a plain one.
    Strings::SetText(text, "Level\u00A07", false);
    EXPECT_EQ(text->text(), "Level 7");
    EXPECT_EQ(text->fontStyle(), FontStyle::BoldAndItalic) << "a regular face with bold and italic keeps its style";
    EXPECT_EQ(text->font(), *gm.fontsregular.Find(L::EN));
    // Bold alone on a regular face is exchanged for the real bold face and the style goes back to
    // Normal, so the boldness is not applied twice.
    text->SetFontStyle(FontStyle::Bold);
    Strings::SetText(text, "x", false);
    EXPECT_EQ(text->font(), *gm.fontsBold.Find(L::EN)) << "faux bold becomes the real bold face";
    EXPECT_EQ(text->fontStyle(), FontStyle::Normal);
    Strings::SetCurLang(L::AR);
    // The four letters are seen, lam, alef and meem. They come out as three shapes in reverse
    // order: meem standing alone, lam and alef joined into one sign, and seen in its initial form.
    Strings::SetText(text, "\u0633\u0644\u0627\u0645", true);
    EXPECT_EQ(text->text(), "\uFEE1\uFEFC\uFEB3");
    auto* rtl = go->AddComponent<RightToLeftText>();
    // The helper does the shaping itself, so it is given the unshaped letter; shaping it
    // beforehand would do the work twice.
    Strings::SetText(text, "\u0645", false);
    EXPECT_EQ(rtl->originalText(), "\u0645") << "a field with a right-to-left helper gets the raw text";
    EXPECT_EQ(text->text(), "\uFEE1");
}

TEST(StringsTest, MenuScenesTakeTheMenuFacesAndLevelsTheOthers) {
    testkit::GameHarness h;
    auto& gm = h.Boot();
    struct Case {
        const char* scene;
        bool menu;
    };
    // The name of the active scene decides which set of faces is used. The three menu scenes take
    // the menu set, and Joe7 stands for the levels.
    const Case cases[] = {{"Settings", true}, {"LoaderScene", true}, {"Levels", true}, {"Joe7", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        h.scenes().Register(c.scene, [] {});
        h.LoadScene(c.scene);
        for (L lang : {L::EN, L::AR}) {
            Strings::SetCurLang(lang);
            auto* regular = GameObject::CreateUI("Regular")->AddComponent<Text>();
            // Both texts start with an English level face in every round, even for AR in a menu,
            // so SetText has to find the matching face in another set and language.
            regular->SetFont(*gm.fontsregular.Find(L::EN));
            auto* bold = GameObject::CreateUI("Bold")->AddComponent<Text>();
            bold->SetFont(*gm.fontsBold.Find(L::EN));
            Strings::SetText(regular, "x", false);
            Strings::SetText(bold, "x", false);
            EXPECT_EQ(regular->font(), *(c.menu ? gm.fontsRegularMenu : gm.fontsregular).Find(lang));
            EXPECT_EQ(bold->font(), *(c.menu ? gm.fontsBoldMenu : gm.fontsBold).Find(lang));
            // If both sets shared one face, the checks above could not tell a menu from a level.
            EXPECT_NE(*gm.fontsRegularMenu.Find(lang), *gm.fontsregular.Find(lang)) << "the menus have faces of their own";
        }
    }
}

TEST(LocalizeMeTest, HintsAreUpperCasedAsTheLanguageWrites) {
    // Turkish has two letters i: the dotted one keeps its dot as a capital, and the dotless one
    // becomes the plain I. The escapes are UTF-8 bytes, two for each letter outside ASCII.
    EXPECT_EQ(game::LocalizeMe::UpperForLanguage("izgara \xC4\xB1s\xC4\xB1k", L::TR), "\xC4\xB0ZGARA ISIK");
    EXPECT_EQ(game::LocalizeMe::UpperForLanguage("little \xC3\xA9t\xC3\xA9", L::EN), "LITTLE \xC3\x89T\xC3\x89");
}

TEST(LocalizeMeTest, WritesItsTextAndRewritesItWhenTheLanguageChanges) {
    testkit::GameHarness h;
    h.Boot();
    h.game().currentStory = game::Story::Joe;
    h.game().SetCurrentLevel(7);
    GameObject* go = GameObject::CreateUI("Title");
    // The text sits on a child while LocalizeMe sits on the parent, so the component has to look
    // for its text below itself.
    GameObject::CreateUI("Label", go->transform())->AddComponent<Text>();
    go->AddComponent<game::LocalizeMe>()->itemType = game::LocalizeMe::ItemType::title;
    h.Step();
    Text* text = go->GetComponentInChildren<Text>();
    // The expected text is built from the table, so the test holds whatever the wording is; what
    // counts is that the level number 7 is filled in.
    EXPECT_EQ(text->text(), base::Format(Strings::Get("level_title"), 7));
    Strings::SetCurLang(L::TR);
    // No step lies between the change and this check, so the text is rewritten during the change
    // itself.
    EXPECT_EQ(text->text(), base::Format(Strings::Get("level_title"), 7));
    auto* custom = GameObject::CreateUI("Custom")->AddComponent<game::LocalizeMe>();
    // A key without an entry must leave the text that is already there, neither clearing it nor
    // showing the key.
    custom->customKey = "no-such-key";
    custom->GetComponent<Text>();
    GameObject* customObject = custom->gameObject();
    customObject->AddComponent<Text>()->SetText("kept");
    h.Step();
    EXPECT_EQ(customObject->GetComponent<Text>()->text(), "kept");
}

TEST(LocalizeMeTest, AnEndTextIsUpperCasedUnlessItCarriesALink) {
    base::TemporaryDirectory copy;
    for (const auto& entry : std::filesystem::directory_iterator(testkit::SourceContentPath()))
        if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), copy.Path() / entry.path().filename());
    std::string en = base::Files::ReadAllText(copy.Path() / "strings_en.json");
    // Puts two entries directly after the opening brace. The comma at the end joins them to the
    // entries that follow.
    en.insert(en.find('{') + 1, R"("endText_Joe7": "tap <link=shop>here</link>", "endText_Joe8": "well done",)");
    base::Files::WriteAllText(copy.Path() / "strings_en.json", en);
    testkit::HarnessOptions options;
    options.contentPath = copy.Path();
    testkit::GameHarness h(options);
    h.Boot();
    h.game().currentStory = game::Story::Joe;
    // Capitals would also change the link's tag and its target, so a text with a link stays as
    // written. Level 8 has none and is put in capitals.
    const std::pair<int, const char*> cases[] = {{7, "tap <link=shop>here</link>"}, {8, "WELL DONE"}};
    for (const auto& [level, expected] : cases) {
        h.game().SetCurrentLevel(level);
        GameObject* go = GameObject::CreateUI("End");
        auto* text = go->AddComponent<Text>();
        go->AddComponent<game::LocalizeMe>()->itemType = game::LocalizeMe::ItemType::endText;
        h.Step();
        EXPECT_EQ(text->text(), expected) << level;
    }
}

TEST(LocalizeSpriteTest, ShowsTheSpriteOfTheLanguageAtItsNativeSizeAndKeepsItsOwnWithoutOne) {
    const Sprite en = Sprite::Named("sign_en", 100, 50), tr = Sprite::Named("sign_tr", 256, 128),
                 own = Sprite::Named("sign", 10, 10);
    // DE has no entry in the component's table, so the image keeps the sprite it was given.
    const std::pair<L, Sprite> cases[] = {{L::EN, en}, {L::TR, tr}, {L::DE, own}};
    for (const auto& [lang, expected] : cases) {
        testkit::GameHarness h;
        h.Boot();
        Strings::SetCurLang(lang);
        GameObject* go = GameObject::CreateUI("Sign");
        // Starts at 10 by 10, so the sizes of 100 by 50 and 256 by 128 must come from the sprites
        // shown.
        go->rectTransform()->SetSizeDelta({10, 10});
        auto* image = go->AddComponent<Image>();
        image->SetSprite(own);
        auto* localize = go->AddComponent<game::LocalizeSprite>();
        localize->sprites.Set(L::EN, en);
        localize->sprites.Set(L::TR, tr);
        localize->setNativeSize = true;
        h.Step();
        EXPECT_EQ(image->sprite(), expected) << Strings::FileForm(lang);
        EXPECT_EQ(go->rectTransform()->sizeDelta(), Vector2(static_cast<float>(expected.width()), static_cast<float>(expected.height())));
    }
}

TEST(SerializedDictionaryTest, LoadingKeepsTheLaterValueAndIgnoresSurplus) {
    game::UnitySerializedDictionary<std::string, int> d;
    // Keys and values belong together by position. The second "a" replaces the first, so 1 gives
    // way to 3 and two entries remain.
    d.keyData = {"a", "b", "a"};
    d.valueData = {1, 2, 3};
    d.OnAfterDeserialize();
    EXPECT_EQ(d.Count(), 2u);
    EXPECT_EQ(d.at("a"), 3);
    EXPECT_EQ(d.at("b"), 2);
    // The key "b" has no value at its position and is left out. Loading also replaces the earlier
    // content, otherwise the count would still be 2.
    d.keyData = {"a", "b"};
    d.valueData = {1};
    d.OnAfterDeserialize();
    EXPECT_EQ(d.Count(), 1u);
    // Saving writes the lists anew from the entries, so the key without a value is gone from
    // keyData as well.
    d.OnBeforeSerialize();
    EXPECT_EQ(d.keyData, std::vector<std::string>{"a"});
}

}  // namespace
