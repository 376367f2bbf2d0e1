// The game's own privacy pop-up, its do-not-sell switch, its links and the settings screen's
// privacy button, built as a scene would hold them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/consent/CustomGdpr.h"
#include "game/consent/CustomGdprSwitchToggle.h"
#include "game/consent/CustomGdprTermsAndPrivacyTMP.h"
#include "game/consent/DrovikGdprManager.h"
#include "game/consent/DrovikGdprUtilities.h"
#include "game/consent/PrivacySettingsButton.h"
#include "game/consent/PrivacyTexts.h"
#include "game/core/Strings.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Services.h"
#include "platform/standins/StandInConsentPlatform.h"
#include "testkit/GameHarness.h"
#include "tests/game/devices/DeviceTestSupport.h"

using namespace engine;
using game::CustomGdpr;
using game::DrovikGdprManager;
using game::PrivacyTexts;

namespace {

// Only the language is set here; the other harness options keep their defaults. The device
// language has to be in the options because the harness takes them in its constructor.
testkit::HarnessOptions WithLanguage(SystemLanguage language) {
    testkit::HarnessOptions options;
    options.device.systemLanguage = language;
    return options;
}

// Creates a text object with a fixed 800 by 300 box. The description made this way is the one
// whose character boxes the link test measures and taps, so the box has to be large enough to lay
// its text out.
Text* Label(const char* name, Transform* parent) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->SetSizeDelta({800, 300});
    return go->AddComponent<Text>();
}

// The pop-up (hidden), its switch, a manager that knows it, and the settings button.
void BuildPrivacyScene() {
    // This function is registered as the scene's builder, so it runs when the scene is loaded. The
    // names given to the objects are the keys by which the tests look them up through the harness;
    // renaming one here breaks those lookups.
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* popUp = GameObject::CreateUI("CustomGdpr", canvas->transform());
    auto* gdpr = popUp->AddComponent<CustomGdpr>();
    gdpr->headerText = Label("Header", popUp->transform());
    gdpr->descriptionText = Label("Description", popUp->transform());
    // The link component goes on the same object as the description text, and the link test
    // fetches both of them from "Description".
    gdpr->descriptionText->gameObject()->AddComponent<game::CustomGdprTermsAndPrivacyTMP>();
    gdpr->acceptText = Label("AcceptText", popUp->transform());
    gdpr->consentText = Label("ConsentText", popUp->transform());
    gdpr->acceptButton = GameObject::CreateUI("Accept", popUp->transform())->AddComponent<Button>();

    GameObject* switchObject = GameObject::CreateUI("DoNotSell", popUp->transform());
    switchObject->AddComponent<Image>();
    switchObject->AddComponent<Toggle>();
    auto* toggle = switchObject->AddComponent<game::CustomGdprSwitchToggle>();
    GameObject* knob = GameObject::CreateUI("Knob", switchObject->transform());
    // The knob starts at its off place, x = 40. Switching on mirrors it to x = -40 and switching
    // off brings it back, so the switch test's expected positions follow from this number.
    knob->rectTransform()->SetAnchoredPosition({40, 0});
    toggle->handle = knob->rectTransform();
    toggle->backgroundImage = switchObject->GetComponent<Image>();
    // The switch test asks for these sprites again by the same name and size and compares them
    // with the shown background, so a change to either value has to be made in both places.
    toggle->onBackground = Sprite::Named("switch_on", 120, 60);
    toggle->offBackground = Sprite::Named("switch_off", 120, 60);
    // The pop-up is hidden last, when its parts are in place. The harness lookup still finds it
    // while hidden, which lets tests check activeSelf() on a closed pop-up.
    popUp->SetActive(false);

    // The manager sits on an object of its own outside the pop-up, so hiding the pop-up leaves it
    // active. The static open and close calls act on the pop-up given in this field.
    GameObject::Create("DrovikGdprManager")->AddComponent<DrovikGdprManager>()->customGdpr = gdpr;

    GameObject* button = GameObject::CreateUI("PrivacyButton", canvas->transform());
    button->AddComponent<Image>();
    button->AddComponent<Button>();
    // The starting text differs from the German label that the button test expects, so that check
    // passes only if the button component has replaced it.
    Label("Label", button->transform())->SetText("Privacy");
    button->AddComponent<game::PrivacySettingsButton>();
}

struct PrivacyScene {
    testkit::GameHarness h;
    platform::StandInConsentPlatform& consent = platform::Services::Install<platform::StandInConsentPlatform>();

    explicit PrivacyScene(SystemLanguage language = SystemLanguage::English) : h(WithLanguage(language)) {
        // Initialised ahead of the scene load. The switch test further down, which runs no consent
        // step, does without it.
        game::ThreadDispatcher::Init();
        h.scenes().Register("PrivacyTest", BuildPrivacyScene);
        h.LoadScene("PrivacyTest");
    }
    template <class T>
    T* Get(const char* name) {
        // The reference from the harness is dereferenced at once, while the component comes back
        // as a pointer, so callers have to name an object that exists and carries a T.
        return h.Get(name).GetComponent<T>();
    }
    // The consent step with this answer, until the ads have started.
    void StartAds(platform::ConsentStatus status) {
        // The answer is scripted before Init, since Init is what sets off the request for it. The
        // status is the part that varies between the tests; the first slot stays empty.
        consent.updateScript().Always({std::nullopt, status});
        DrovikGdprManager::Instance()->Init({});
        // The result of Init arrives over later frames, so half a second is run before the caller
        // looks at the button.
        devices_test::Settle(h, 0.5f);
    }
};

// Ten languages besides English have their own texts. Japanese and Turkish stand for the rest and
// must give exactly the English strings, so adding texts for one of them means changing its row
// here.
TEST(PrivacyTextsTest, TheSystemLanguagePicksTheTextsAndOthersReadEnglish) {
    struct Row {
        SystemLanguage language;
        const char* header;
        const char* accept;
        const char* button;
    };
    // The strings are compared character for character, including accents and blanks. The
    // Vietnamese button text ends in a blank that belongs to the expected value, so trimming it
    // fails the row.
    const Row rows[] = {
        {SystemLanguage::Czech, "Zdravíme!", "PŘIJMOUT A POKRAČOVAT", "Nastavení soukromí"},
        {SystemLanguage::French, "Bienvenue !", "ACCEPTER ET CONTINUER", "Paramètres de confidentialité"},
        {SystemLanguage::German, "Herzlich willkommen!", "AKZEPTIEREN UND FORTFAHREN", "Datenschutzeinstellungen"},
        {SystemLanguage::Indonesian, "Selamat datang!", "TERIMA DAN LANJUTKAN", "Pengaturan Privasi"},
        {SystemLanguage::Italian, "Ti diamo il benvenuto!", "ACCETTA E CONTINUA", "Impostazioni privacy"},
        {SystemLanguage::Polish, "Witaj!", "ZAAKCEPTUJ I KONTYNUUJ", "Ustawienia prywatności"},
        {SystemLanguage::Portuguese, "Bem-vindo!", "ACEITAR E CONTINUAR", "Configurações de privacidade"},
        {SystemLanguage::Russian, "Добро пожаловать!", "ПРИНЯТЬ И ПРОДОЛЖИТЬ", "Настройки конфиденциальности"},
        {SystemLanguage::Spanish, "¡Te damos la bienvenida!", "ACEPTAR Y CONTINUAR", "Configuración de privacidad"},
        {SystemLanguage::Vietnamese, "Xin chào!", "CHẤP NHẬN VÀ TIẾP TỤC", "Cài đặt quyền riêng tư "},
        {SystemLanguage::English, "Welcome!", "ACCEPT AND CONTINUE", "Privacy Settings"},
        {SystemLanguage::Japanese, "Welcome!", "ACCEPT AND CONTINUE", "Privacy Settings"},
        {SystemLanguage::Turkish, "Welcome!", "ACCEPT AND CONTINUE", "Privacy Settings"},
    };
    for (const Row& row : rows) {
        const PrivacyTexts& texts = PrivacyTexts::For(row.language);
        // The fields are compared as C strings, by content. EXPECT_EQ on two char pointers would
        // compare addresses instead.
        EXPECT_STREQ(texts.header, row.header);
        EXPECT_STREQ(texts.accept, row.accept);
        EXPECT_STREQ(texts.settingsButton, row.button);
    }
    // The first argument becomes the id of the terms link and the second that of the privacy link.
    // With "T" and "P" the whole marked-up sentence can be checked, colour tags included, and
    // swapped arguments would show.
    EXPECT_EQ(PrivacyTexts::For(SystemLanguage::German).Description("T", "P"),
              "Indem du auf „Akzeptieren und fortfahren“ tippst, bestätigst du, dass du unsere "
              "<link=\"T\"><color=#E54C5D>Nutzungsbedingungen</color></link> und "
              "<link=\"P\"><color=#E54C5D>Datenschutzerklärung</color></link> akzeptierst.");
    // Punctuation differs by language: the French full stop lies inside the coloured privacy link,
    // while the German sentence goes on after its link closes. A shared ending added to all
    // languages would break one of the two.
    EXPECT_EQ(PrivacyTexts::For(SystemLanguage::French).Description("T", "P"),
              "En touchant Accepter et continuer, vous confirmez que vous avez lu et que vous acceptez nos "
              "<link=\"T\"><color=#E54C5D>conditions d’utilisation</color></link> et notre "
              "<link=\"P\"><color=#E54C5D>politique de confidentialité.</color></link>");
}

// Opens the pop-up through the manager's static call and reads its texts from the scene, so the
// path from device language to labels is covered as well as the table. It then closes the pop-up
// in two ways, by its button and by the static call.
TEST(PrivacyPopUpTest, OpensInTheDeviceLanguageAndTheAcceptButtonClosesIt) {
    PrivacyScene s(SystemLanguage::Japanese);  // a language without texts of its own
    DrovikGdprManager::OpenCustomGdpr();
    GameObject& popUp = s.h.Get("CustomGdpr");
    ASSERT_TRUE(popUp.activeSelf());
    EXPECT_EQ(s.Get<Text>("Header")->text(), "Welcome!");
    EXPECT_EQ(s.Get<Text>("ConsentText")->text(), "Do not sell/share/target my personal information");
    Text* description = s.Get<Text>("Description");
    // The link ids are the page addresses themselves, terms first and privacy second. The link
    // test relies on the same order when it taps by link index.
    EXPECT_THAT(description->linkIds(), testing::ElementsAre(CustomGdpr::kTermsOfUseUrl, CustomGdpr::kPrivacyPolicyUrl));
    // The plain text is the sentence with its link and colour tags taken out, so this checks the
    // wording apart from the markup.
    EXPECT_EQ(description->plainText(),
              "By tapping Accept and Continue, you are confirming that you reviewed and accepted our Terms of Use and "
              "Privacy Policy");

    // The click event is raised directly, without a pointer, so this covers what the pop-up has
    // attached to the button and not whether a tap would hit it.
    s.Get<Button>("Accept")->onClick.Invoke();
    EXPECT_FALSE(popUp.activeSelf());
    // The pop-up is opened again first. Without this it would still be closed from the accept
    // button, and the check after the close call would prove nothing.
    DrovikGdprManager::OpenCustomGdpr();
    DrovikGdprManager::CloseCustomGdpr();
    EXPECT_FALSE(popUp.activeSelf());
}

// Taps one character of each link and one outside both, then compares the list of opened pages.
// The order of taps is the reverse of the order of the links in the text, so the list shows that
// the tapped link was used and not simply the next one.
TEST(PrivacyPopUpTest, ATapOnALinkOpensItsPageAndElsewhereNothing) {
    PrivacyScene s;
    DrovikGdprManager::OpenCustomGdpr();
    // The open pop-up gets one frame before its character boxes are read.
    s.h.Step();
    Text* description = s.Get<Text>("Description");
    auto* links = s.Get<game::CustomGdprTermsAndPrivacyTMP>("Description");
    // Finds the first visible character that belongs to the given link, turns the centre of its
    // box from text space to world and then to screen space, and hands that point to the click
    // handler. An index of -1 picks a character outside both links.
    auto tapOn = [&](int link) {
        for (const Text::CharacterBox& box : description->LayoutCharacters()) {
            // Blanks are passed over so that the tap lands on a drawn character.
            if (box.link != link || box.character == " ") continue;
            PointerEventData data;
            data.position = RectTransformUtility::WorldToScreenPoint(
                nullptr, description->rectTransform()->TransformPoint(Vector3(box.rect.center())));
            links->OnPointerClick(&data);
            return;
        }
        // Reached only when no box matched. Without it, a text that had lost its links would end
        // the helper quietly with no click sent.
        FAIL() << "no character of link " << link;
    };
    // Index 1 is the privacy link and 0 the terms link. If the tap at -1 opened a page, the list
    // would hold three entries where two are expected.
    tapOn(1);
    tapOn(-1);
    tapOn(0);
    EXPECT_THAT(Application::openedUrls(), testing::ElementsAre(CustomGdpr::kPrivacyPolicyUrl, CustomGdpr::kTermsOfUseUrl));
}

TEST(PrivacyPopUpTest, TheSwitchShowsTheStoredChoiceAndWritesEachChange) {
    // PrivacyScene loads its scene in the constructor, so the harness is set up by hand here to
    // store the choice before the load. The stored 0 must then appear as a switch that is off.
    testkit::GameHarness h;
    PlayerPrefs::SetInt(DrovikGdprManager::DO_NOT_SELL_KEY, 0);
    h.scenes().Register("PrivacyTest", BuildPrivacyScene);
    h.LoadScene("PrivacyTest");
    DrovikGdprManager::OpenCustomGdpr();  // the switch is made with the pop-up's first showing
    auto* toggle = h.Get("DoNotSell").GetComponent<Toggle>();
    auto* knob = h.Get("Knob").rectTransform();
    auto* background = h.Get("DoNotSell").GetComponent<Image>();
    EXPECT_FALSE(toggle->isOn()) << "the stored choice";
    EXPECT_EQ(background->sprite(), Sprite::Named("switch_off", 120, 60));

    // One change of the toggle has three effects to check: the stored value becomes 1, the knob
    // moves from 40 to -40 and the background sprite changes.
    toggle->SetIsOn(true);
    EXPECT_EQ(PlayerPrefs::GetInt(DrovikGdprManager::DO_NOT_SELL_KEY), 1);
    EXPECT_EQ(knob->anchoredPosition(), Vector2(-40, 0));
    EXPECT_EQ(background->sprite(), Sprite::Named("switch_on", 120, 60));
    // Several flips in a row, ending at off. The knob must be back at exactly 40, so moves that
    // added up or were cut short would show, and the stored value must match the last flip, not
    // the first.
    for (bool on : {false, true, false}) toggle->SetIsOn(on);
    EXPECT_EQ(PlayerPrefs::GetInt(DrovikGdprManager::DO_NOT_SELL_KEY), 0);
    EXPECT_EQ(knob->anchoredPosition(), Vector2(40, 0));
    EXPECT_FALSE(DrovikGdprManager::IsDoNotSell());
}

// An obtained consent leads to the platform's form. Where consent is not required, the stored
// region decides: 1 leads to the game's own pop-up, and 0 leaves the button hidden.
TEST(PrivacyButtonTest, ShownAfterTheAdStartUnlessThereIsNoEntryAndOpensTheRightOne) {
    struct Row {
        platform::ConsentStatus status;
        int customRegion;
        bool shown;
        const char* opens;  // what a tap opens
    };
    const Row rows[] = {
        {platform::ConsentStatus::Obtained, 0, true, "platform form"},
        {platform::ConsentStatus::NotRequired, 1, true, "own pop-up"},
        {platform::ConsentStatus::NotRequired, 0, false, "nothing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.opens);
        PrivacyScene s(SystemLanguage::German);
        // Stored before the ads start, because the button's visibility is decided by then. The
        // second and third rows differ in this value alone.
        PlayerPrefs::SetInt(game::DrovikGdprUtilities::IsCustomGdprRegionKey, row.customRegion);
        GameObject& button = s.h.Get("PrivacyButton");
        EXPECT_FALSE(button.activeSelf()) << "hidden until the ads have started";
        // The label already has its German text while the button is still hidden, so it is not
        // waiting for the first showing.
        EXPECT_EQ(s.Get<Text>("Label")->text(), "Datenschutzeinstellungen");

        s.StartAds(row.status);
        EXPECT_EQ(button.activeSelf(), row.shown);
        // The handler is called directly because a hidden button could not be tapped. In the last
        // row this checks that even a call that gets through opens nothing.
        button.GetComponent<game::PrivacySettingsButton>()->OnClick();
        devices_test::Settle(s.h, 0.2f);  // the platform's form is loaded first
        // The form and the pop-up are both checked in each row, so opening the wrong one fails as
        // well as opening none. The text is wrapped in std::string so that == compares contents.
        EXPECT_EQ(s.consent.journal().Count("ShowPrivacyOptionsForm"), std::string(row.opens) == "platform form" ? 1u : 0u);
        EXPECT_EQ(s.h.Get("CustomGdpr").activeSelf(), std::string(row.opens) == "own pop-up");
    }
}

// The consent step's test panel as the game packages it: the reset forgets what the platform
// stored, the settings tab opens and closes, and its privacy entry works as on a settings screen.
TEST(ConsentTesterTest, TheResetForgetsTheConsentAndTheTabOpensAndCloses) {
    // The device is set to German and the game to JP. With the two languages apart, a label that
    // followed the device would differ from the expected table entry.
    testkit::GameHarness h(WithLanguage(SystemLanguage::German));
    auto& consent = platform::Services::Install<platform::StandInConsentPlatform>();
    game::ThreadDispatcher::Init();
    h.Boot();
    // Set after the boot and before the scene is loaded, so the panel's labels are created with
    // this language already chosen.
    game::Strings::SetCurLang(game::Strings::Language::JP);
    h.LoadScene("DrovikGdprTester");
    h.Step();
    GameObject& tab = h.Get("SettingsTab");
    EXPECT_FALSE(tab.activeSelf()) << "the tab starts closed";

    // Gives the reset something to forget. The check for Unknown below would mean little if the
    // status had not been changed first.
    consent.SetState(platform::ConsentStatus::Obtained);
    // This test taps through the input system by object name, so it also covers whether a button
    // can be reached, which direct handler calls would not.
    h.input().Tap("ResetConsentButton");
    EXPECT_EQ(consent.journal().Count("Reset"), 1u);
    EXPECT_EQ(consent.consentStatus(), platform::ConsentStatus::Unknown);

    h.input().Tap("OpenSettingsButton");
    EXPECT_TRUE(tab.activeSelf());
    // One frame runs after the tab opens and before its labels are read.
    h.Step();
    // Each text reads its own entry of the text table, in the game's language.
    const std::pair<const char*, const char*> texts[] = {
        {"Title", "gdpr_tester_title"},
        {"ResetConsentButton", "gdpr_tester_reset"},
        {"OpenSettingsButton", "gdpr_tester_open_settings"},
        {"SettingsTitle", "gdpr_tester_settings_title"},
        {"CloseSettingsButton", "gdpr_tester_close_settings"},
    };
    for (auto [object, key] : texts) {
        // The text is either on a child named "Label" or on the named object itself, and the
        // lookup falls back to the object when there is no such child.
        Transform* label = h.Get(object).transform()->Find("Label");
        Text* text = (label ? label->gameObject() : &h.Get(object))->GetComponent<Text>();
        // An assertion, not an expectation, because the next line reads through the pointer.
        ASSERT_NE(text, nullptr) << object;
        EXPECT_EQ(text->text(), game::Strings::Get(key)) << object;
    }
    h.input().Tap("OpenSettingsButton");
    EXPECT_TRUE(tab.activeSelf()) << "the open tab takes the taps over the buttons under it";
    EXPECT_EQ(consent.journal().Count("Reset"), 1u);

    // The privacy entry shows once the ads have started with a consent obtained, labelled from
    // the text table in the game's language like the rest of the panel, not in the device's.
    GameObject& privacy = h.Get("PrivacySettingsButton");
    EXPECT_FALSE(privacy.activeSelf());
    // The reset above left the status at Unknown, so a consent has to be obtained again before the
    // privacy entry can show.
    consent.updateScript().Always({std::nullopt, platform::ConsentStatus::Obtained});
    DrovikGdprManager::Instance()->Init({});
    devices_test::Settle(h, 0.5f);
    ASSERT_TRUE(privacy.activeSelf());
    EXPECT_EQ(privacy.transform()->Find("Label")->gameObject()->GetComponent<Text>()->text(),
              game::Strings::Get("gdpr_tester_privacy_options"));
    h.input().Tap("PrivacySettingsButton");
    devices_test::Settle(h, 0.2f);
    EXPECT_EQ(consent.journal().Count("ShowPrivacyOptionsForm"), 1u);

    h.input().Tap("CloseSettingsButton");
    EXPECT_FALSE(tab.activeSelf());
    // With the tab closed the same button is in reach again, and the count moves from 1 to 2.
    h.input().Tap("ResetConsentButton");
    EXPECT_EQ(consent.journal().Count("Reset"), 2u) << "the panel's buttons take taps again";
}

}  // namespace
