/*
 * Runs the language pop-up: Start parks it below the parent and wires one listener per button,
 * Open and Close slide it, and ChangeLanguage stores the choice and reloads the settings screen.
 * Its open flag lives in PopUpState, where other code can read it.
 */
#include "game/menus/SelectLanguagePanel.h"

#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/PopUpState.h"

namespace game {

bool& SelectLanguagePanel::isOpened() { return PopUpState::languageOpened; }

void SelectLanguagePanel::Start() {
    isOpened() = false;
    auto* parent = dynamic_cast<RectTransform*>(transform()->parent());
    float parentHeight = parent ? parent->rect().height : 0.0f;
    float ownHeight = popUp ? popUp->rect().height : 0.0f;
    // Half of each height puts the top edge on the parent's bottom edge, for centred pivots: 1920
    // and 800 give -1360.
    hiddenY = -parentHeight / 2.0f - ownHeight / 2.0f;
    PlaceAt({0, hiddenY});
    StretchOverParent();
    Ref<SelectLanguagePanel> self = this;
    for (const auto& [language, button] : buttons) {
        if (!button) continue;
        Strings::Language lang = language;
        button->onClick.AddListener([self, lang] {
            if (self) self->ChangeLanguage(lang);
        });
        // The button's own image serves as the mark, enabled just for the current language.
        if (auto* image = button->gameObject()->GetComponent<Image>()) image->SetEnabled(lang == Strings::curLang());
    }
}

void SelectLanguagePanel::OnDestroy() { isOpened() = false; }

void SelectLanguagePanel::LateUpdate() {
    if (isOpened() && BackKeyDown()) Close();
}

void SelectLanguagePanel::Open() {
    isOpened() = true;
    SlideY(0.0f, 0.3f, Ease::OutBack);
    ShowBg(true);
    Play(AudioManager::SoundType::swish);
    GameManager::LogFirebaseEvent("c_settings_language");
}

void SelectLanguagePanel::Close() {
    isOpened() = false;
    SlideY(hiddenY, 0.3f, Ease::InBack);
    ShowBg(false);
    Play(AudioManager::SoundType::swish);
    Play(AudioManager::SoundType::buttonClick);
}

void SelectLanguagePanel::ChangeLanguage(Strings::Language lang) {
    // Tapping the current language leaves the pop-up open.
    if (lang == Strings::curLang()) return;
    // Cleared by hand because this way out does not go through Close.
    isOpened() = false;
    Strings::SetCurLang(lang);
    if (GameManager* gm = GameManager::instance()) gm->OpenSettingsPanel();
}

}  // namespace game
