#include "game/consent/CustomGdpr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/consent/PrivacyTexts.h"

namespace game {

void CustomGdpr::Awake() {
    if (Button* accept = acceptButton.get()) accept->onClick.AddListener(this, &CustomGdpr::Close, {.owner = lifeToken()});
}

void CustomGdpr::Open() {
    const PrivacyTexts& texts = PrivacyTexts::For(Application::systemLanguage());
    if (Text* t = headerText.get()) t->SetText(texts.header);
    if (Text* t = descriptionText.get()) t->SetText(texts.Description(kTermsOfUseUrl, kPrivacyPolicyUrl));
    if (Text* t = acceptText.get()) t->SetText(texts.accept);
    if (Text* t = consentText.get()) t->SetText(texts.switchLabel);
    gameObject()->SetActive(true);
}

void CustomGdpr::Close() { gameObject()->SetActive(false); }

}  // namespace game
