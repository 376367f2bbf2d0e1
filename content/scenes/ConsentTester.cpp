#include "content/scenes/ConsentTester.h"

#include "content/scenes/MenuKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/consent/DrovikGdprTester.h"
#include "game/consent/PrivacySettingsButton.h"

namespace content {

using namespace engine;

void BuildConsentTester() {
    GameObject* canvas = menu::Screen("menu_background");
    Transform* root = canvas->transform();
    auto* tester = canvas->AddComponent<game::DrovikGdprTester>();
    menu::LocalizedText(root, "Title", {0, 760}, {900, 150}, "gdpr_tester_title")->SetFontSize(52.0f);
    tester->resetConsentButton = menu::LocalizedButton(root, "ResetConsentButton", "gdpr_tester_reset", {0, 260}, {700, 140});
    tester->openSettingsButton =
        menu::LocalizedButton(root, "OpenSettingsButton", "gdpr_tester_open_settings", {0, 60}, {700, 140});

    // The tab covers the panel's buttons while it is open: it takes their taps.
    GameObject* tab = menu::Picture(root, "SettingsTab", {0, -100}, {900, 1100}, true);
    menu::LocalizedText(tab->transform(), "SettingsTitle", {0, 420}, {820, 130}, "gdpr_tester_settings_title")
        ->SetFontSize(44.0f);
    // The consent step's own privacy entry; it shows once the ads have started and there is a
    // privacy choice to offer. Here it reads the panel's language like every other label.
    Button* privacy = menu::LocalizedButton(tab->transform(), "PrivacySettingsButton", "gdpr_tester_privacy_options",
                                            {0, 120}, {700, 140});
    privacy->gameObject()->AddComponent<game::PrivacySettingsButton>()->autoLocalization = false;
    tester->closeSettingsButton = menu::LocalizedButton(tab->transform(), "CloseSettingsButton",
                                                        "gdpr_tester_close_settings", {0, -380}, {700, 140});
    tester->settingsTab = tab;
    tab->SetActive(false);
}

}  // namespace content
