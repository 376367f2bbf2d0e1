/*
 * Hides its own object in Awake and leaves a subscription that, once the consent step is through,
 * asks for the consent type and shows the object again unless that is None. A tap asks for the
 * type anew through the synchronous getter, which relies on the region flag the earlier query has
 * settled.
 */
#include "game/consent/PrivacySettingsButton.h"

#include "base/Task.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/consent/DrovikGdprManager.h"
#include "game/consent/PrivacyTexts.h"

namespace game {

namespace {

base::Task<> ShowUnlessNone(Ref<GameObject> button) {
    const DrovikGdprType type = co_await DrovikGdprManager::GetGdprTypeAsync();
    // The button is tested after the wait, because it may have gone while the type was being
    // looked up.
    if (GameObject* go = button.get(); go && type != DrovikGdprType::None) go->SetActive(true);
}

}  // namespace

void PrivacySettingsButton::Awake() {
    _buttonText = gameObject()->GetComponentInChildren<Text>(true);
    _showConsentButton = gameObject()->GetComponent<Button>();
    gameObject()->SetActive(false);
    if (Button* button = _showConsentButton.get())
        button->onClick.AddListener(this, &PrivacySettingsButton::OnClick, {.owner = lifeToken()});
    Ref<GameObject> self = gameObject();
    DrovikGdprManager::Instance()->SubscribeOnInitialize(
        [self] { base::Forget(ShowUnlessNone(self), "PrivacySettingsButton"); });
    // With autoLocalization off the label keeps the text it already has.
    if (Text* label = _buttonText.get(); label && autoLocalization)
        label->SetText(PrivacyTexts::For(Application::systemLanguage()).settingsButton);
}

void PrivacySettingsButton::OnClick() {
    switch (DrovikGdprManager::GetGdprType()) {
        case DrovikGdprType::Default: DrovikGdprManager::ShowPrivacyOptionsForm(); break;
        case DrovikGdprType::Custom: DrovikGdprManager::OpenCustomGdpr(); break;
        case DrovikGdprType::None: break;
    }
}

}  // namespace game
