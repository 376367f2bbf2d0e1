#include "content/scenes/Settings.h"

#include <string>

#include "content/scenes/MenuKit.h"
#include "content/scenes/PopUpKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/menus/SelectLanguagePanel.h"
#include "game/menus/SettingsPanel.h"
#include "game/menus/SocialMediaOfficer.h"

namespace content {

namespace {

using namespace engine;
using menu::Group;
using menu::LabelledButton;
using menu::Picture;
using menu::TextOn;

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
        float x = i < 11 ? -230.0f : 230.0f;
        float y = 600.0f - static_cast<float>(i % 11) * 115.0f;
        Button* b = LabelledButton(pop->transform(), "Language_" + name, name, {x, y}, {420, 100});
        // The picture marks the current language only; the label takes the taps.
        menu::LabelOf(b)->raycastTarget = true;
        panel->buttons.Set(lang, b);
    }
    Ref<game::SelectLanguagePanel> self = panel;
    LabelledButton(pop->transform(), "LanguageCloseButton", "X", {420, 700}, {100, 100}, [self] {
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
    auto call = [self](void (game::SettingsPanel::*action)()) {
        return [self, action] {
            if (self) (self.get()->*action)();
        };
    };
    TextOn(root, "Title", {0, 800}, {900, 140}, "Settings");
    s->onSoundSprite = Sprite::Named("sound_on", 200, 200);
    s->offSoundSprite = Sprite::Named("sound_off", 200, 200);
    s->onMusicSprite = Sprite::Named("music_on", 200, 200);
    s->offMusicSprite = Sprite::Named("music_off", 200, 200);
    s->onNotifSprite = Sprite::Named("notif_on", 200, 200);
    s->offNotifSprite = Sprite::Named("notif_off", 200, 200);
    s->soundButton = LabelledButton(root, "SoundButton", "Sound", {-300, 560}, {200, 200});
    s->musicButton = LabelledButton(root, "MusicButton", "Music", {0, 560}, {200, 200});
    s->notificationButton = LabelledButton(root, "NotificationButton", "Alerts", {300, 560}, {200, 200});

    game::SelectLanguagePanel* languages = nullptr;
    Button* language = LabelledButton(root, "LanguageButton", "Language", {0, 320}, {700, 140});
    s->languageValueTextField = TextOn(language->transform(), "LanguageValue", {200, 0}, {260, 80}, "");
    Button* share = LabelledButton(root, "ShareButton", "Share", {0, 140}, {700, 140}, call(&game::SettingsPanel::Share));
    GameObject* bonus = Picture(share->transform(), "ShareBonusIcon", {280, 40}, {130, 70}, false);
    s->shareBonusIcon = bonus;
    s->shareRewardText = TextOn(bonus->transform(), "ShareRewardText", {}, {120, 60}, "");
    LabelledButton(root, "SupportButton", "Help & support", {0, -40}, {700, 140}, call(&game::SettingsPanel::SendEmail));
    s->otherGamesButton = LabelledButton(root, "OtherGamesButton", "Try our other games", {0, -220}, {700, 140},
                                         call(&game::SettingsPanel::OpenOtherGames))
                              ->gameObject();
    s->privacyPolicyButton = LabelledButton(root, "PrivacyButton", "Privacy", {-200, -420}, {340, 110});
    s->termsOfUseButton = LabelledButton(root, "TermsButton", "Terms", {200, -420}, {340, 110});
    LabelledButton(root, "CloseButton", "Close", {0, -700}, {300, 130}, call(&game::SettingsPanel::Close));

    // The follow-us buttons, each with the reward of its first return.
    GameObject* follow = menu::Group(root, "FollowUs", {0, -560}, {700, 140});
    auto* social = follow->AddComponent<game::SocialMediaOfficer>();
    social->sceneName = "settings";
    Ref<game::SocialMediaOfficer> so = social;
    const char* networks[] = {"Youtube", "Tiktok", "Instagram", "Facebook"};
    for (int i = 0; i < 4; ++i) {
        engine::Button* b = menu::LabelledButton(follow->transform(), std::string("Follow") + networks[i], networks[i],
                                                 {-255.0f + 170.0f * static_cast<float>(i), 0}, {150, 120}, [so, i] {
                                                     if (so) so->SocialMediaButtonProcess(i);
                                                 });
        GameObject* bulb = menu::Picture(b->transform(), std::string("FollowBulb") + networks[i], {50, 50}, {80, 50}, false);
        social->socialMediaButtons.push_back(
            {bulb, menu::TextOn(bulb->transform(), std::string("FollowAmount") + networks[i], {}, {70, 44}, "")});
    }


    languages = LanguagePopUp(root);
    Ref<game::SelectLanguagePanel> picker = languages;
    language->onClick.AddListener([picker] {
        if (picker) picker->Open();
    });
    popups::GiftBox(popups::Layer("PopUps"), root, {-400, -700});
}

}  // namespace content
