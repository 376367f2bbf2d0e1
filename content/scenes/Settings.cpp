/*
 * Builds the settings screen: a canvas with the panel component, its switches, links and follow
 * buttons, and above them a layer with the language pop-up and the gift box. Widgets the panel
 * works with are stored in its fields; others get a click handler that calls back into the panel.
 * These handlers hold a Ref and test it at tap time. The language button is made early but gets
 * its handler near the end, because the pop-up it opens is built on the layer.
 */
#include "content/scenes/Settings.h"

#include <string>

#include "content/scenes/MenuKit.h"
#include "content/scenes/PopUpKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/text/RightToLeftText.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/menus/SelectLanguagePanel.h"
#include "game/menus/SettingsPanel.h"
#include "game/menus/SocialMediaOfficer.h"

namespace content {

namespace {

using namespace engine;
using menu::Group;
using menu::IconButton;
using menu::LabelledButton;
using menu::LocalizedButton;
using menu::LocalizedText;
using menu::Picture;
using menu::TextOn;

// Each language by its own name, as its text file names it ("settings_english"), in the
// order of the languages: a player finds their language whatever the screen's language is.
constexpr const char* kOwnNames[game::Strings::LanguageCount] = {
    "English", "Türkçe", "Español", "Português", "Deutsch", "Français", "Italiano", "Русский",
    "简体中文", "Tiếng Việt", "繁體中文", "한국어", "Polski", "日本語", "ไทย", "हिन्दी",
    "Bahasa Indonesia", "Bahasa Melayu", "العربية", "Čeština", "Magyar", "Română",
};

// The language pop-up: two columns of eleven languages.
game::SelectLanguagePanel* LanguagePopUp(Transform* root) {
    popups::Frame f = popups::MakeFrame(root, "SelectLanguagePanel", "LanguageBg", "LanguagePopUp", {960, 1500});
    auto* panel = f.root->AddComponent<game::SelectLanguagePanel>();
    panel->bg = f.bg;
    panel->popUp = f.panel;
    GameObject* pop = f.panel->gameObject();
    for (int i = 0; i < game::Strings::LanguageCount; ++i) {
        auto lang = static_cast<game::Strings::Language>(i);
        std::string name(game::Strings::Name(lang));
        // The index splits into a column and a row: the first eleven go left, the rest right, each
        // row 115 below the last. Index 13 gives x 230 and row 2, so y = 600 - 230 = 370; the
        // bottom row, 10, lies at -550. A twelfth row needs both the 11 here and the one in the
        // modulo changed.
        float x = i < 11 ? -230.0f : 230.0f;
        float y = 600.0f - static_cast<float>(i % 11) * 115.0f;
        Button* b = LabelledButton(pop->transform(), "Language_" + name, "", {x, y}, {420, 100});
        // The picture marks the current language only; the label takes the taps.
        Text* label = menu::LabelOf(b);
        label->raycastTarget = true;
        if (lang == game::Strings::Language::AR) {
            // Shaped whatever the current language: the text field's own right-to-left helper.
            label->gameObject()->AddComponent<RightToLeftText>()->SetOriginalText(kOwnNames[i]);
        } else {
            label->SetText(kOwnNames[i]);
        }
        // Keyed by the language itself, so the panel can look a button up without knowing the
        // column layout.
        panel->buttons.Set(lang, b);
    }
    Ref<game::SelectLanguagePanel> self = panel;
    IconButton(pop->transform(), "LanguageCloseButton", {420, 700}, {100, 100}, [self] {
        if (self) self->Close();
    });
    return panel;
}

}  // namespace

void BuildSettings() {
    GameObject* canvas = menu::Screen("menu_background");
    Transform* root = canvas->transform();
    auto* s = canvas->AddComponent<game::SettingsPanel>();
    Ref<game::SettingsPanel> self = s;
    // Turns a panel method into a click handler. The inner lambda copies both the Ref and the
    // method pointer, so it stays usable after this function has returned.
    auto call = [self](void (game::SettingsPanel::*action)()) {
        return [self, action] {
            if (self) (self.get()->*action)();
        };
    };
    LocalizedText(root, "Title", {0, 800}, {860, 130}, "menu_settings")->SetFontSize(56.0f);
    s->onSoundSprite = Sprite::Named("sound_on", 200, 200);
    s->offSoundSprite = Sprite::Named("sound_off", 200, 200);
    s->onMusicSprite = Sprite::Named("music_on", 200, 200);
    s->offMusicSprite = Sprite::Named("music_off", 200, 200);
    s->onNotifSprite = Sprite::Named("notif_on", 200, 200);
    s->offNotifSprite = Sprite::Named("notif_off", 200, 200);
    // The switches are their pictures: on and off, as the sprites above show them.
    s->soundButton = IconButton(root, "SoundButton", {-300, 560}, {200, 200});
    s->musicButton = IconButton(root, "MusicButton", {0, 560}, {200, 200});
    s->notificationButton = IconButton(root, "NotificationButton", {300, 560}, {200, 200});

    // Stays null until the pop-up layer exists, near the end of the function.
    game::SelectLanguagePanel* languages = nullptr;
    // The language button names the current language after its own label.
    Button* language = LocalizedButton(root, "LanguageButton", "settings_language", {0, 320}, {700, 140});
    // Label and value share a button 700 wide: the label covers -330 to -10 and the value 10 to
    // 330, which leaves 20 between them.
    menu::Place(menu::LabelOf(language), {-170, 0}, {320, 120});
    s->languageValueTextField = TextOn(language->transform(), "LanguageValue", {170, 0}, {320, 100}, "");
    Button* share = LocalizedButton(root, "ShareButton", "settings_share", {0, 140}, {700, 140}, call(&game::SettingsPanel::Share));
    // Shifted left to make room for the bonus icon: the label ends at 190 and the icon spans 210
    // to 340, inside the button's edge at 350.
    menu::Place(menu::LabelOf(share), {-60, 0}, {500, 120});
    GameObject* bonus = Picture(share->transform(), "ShareBonusIcon", {275, 0}, {130, 70}, false);
    s->shareBonusIcon = bonus;
    s->shareRewardText = TextOn(bonus->transform(), "ShareRewardText", {}, {120, 60}, "");
    LocalizedButton(root, "SupportButton", "settings_support", {0, -40}, {700, 140}, call(&game::SettingsPanel::SendEmail));
    // The panel gets the whole object here instead of the Button, so it can show or hide the
    // entire row.
    s->otherGamesButton = LocalizedButton(root, "OtherGamesButton", "settings_try_our_other_games", {0, -220}, {700, 140},
                                          call(&game::SettingsPanel::OpenOtherGames))
                              ->gameObject();
    // These two are made without a handler and handed to the panel as buttons. At 420 wide and 220
    // off centre they leave 20 between them.
    s->privacyPolicyButton = LocalizedButton(root, "PrivacyButton", "settings_privacy", {-220, -420}, {420, 110});
    s->termsOfUseButton = LocalizedButton(root, "TermsButton", "settings_terms", {220, -420}, {420, 110});
    menu::LabelOf(s->privacyPolicyButton.get())->SetFontSize(32.0f);
    menu::LabelOf(s->termsOfUseButton.get())->SetFontSize(32.0f);
    LocalizedButton(root, "CloseButton", "menu_close", {0, -700}, {300, 130}, call(&game::SettingsPanel::Close));

    // The follow-us buttons, each with the reward of its first return.
    GameObject* follow = menu::Group(root, "FollowUs", {0, -560}, {700, 140});
    auto* social = follow->AddComponent<game::SocialMediaOfficer>();
    social->sceneName = "settings";
    Ref<game::SocialMediaOfficer> so = social;
    // The order matters: a network's index is the number its button passes to
    // SocialMediaButtonProcess, and the entries of socialMediaButtons are pushed in the same
    // order. Reordering the names changes which number each button sends.
    const char* networks[] = {"Youtube", "Tiktok", "Instagram", "Facebook"};
    // The button centres run -255, -85, 85, 255, so buttons 150 wide stand 20 apart and the row
    // stays centred.
    for (int i = 0; i < 4; ++i) {
        // Each network's button is its logo.
        engine::Button* b = IconButton(follow->transform(), std::string("Follow") + networks[i],
                                       {-255.0f + 170.0f * static_cast<float>(i), 0}, {150, 120}, [so, i] {
                                           if (so) so->SocialMediaButtonProcess(i);
                                       });
        GameObject* bulb = menu::Picture(b->transform(), std::string("FollowBulb") + networks[i], {50, 50}, {80, 50}, false);
        social->socialMediaButtons.push_back(
            {bulb, menu::TextOn(bulb->transform(), std::string("FollowAmount") + networks[i], {}, {70, 44}, "")});
    }


    // The pop-ups lie over the whole screen, its gift button included.
    Transform* layer = popups::Layer("PopUps");
    languages = LanguagePopUp(layer);
    Ref<game::SelectLanguagePanel> picker = languages;
    // Added only now because the handler captures the pop-up, which did not exist when the button
    // was made.
    language->onClick.AddListener([picker] {
        if (picker) picker->Open();
    });
    popups::GiftBox(layer, root, {-400, -700});
}

}  // namespace content
