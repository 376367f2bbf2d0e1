/*
 * Takes the label from its own object in Awake; a tap asks that label for the link id under the
 * pointer and opens the id as the address, while an empty id opens nothing.
 */
#include "game/consent/CustomGdprTermsAndPrivacyTMP.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace game {

void CustomGdprTermsAndPrivacyTMP::Awake() { _tmp = gameObject()->GetComponent<Text>(); }

void CustomGdprTermsAndPrivacyTMP::OnPointerClick(PointerEventData* eventData) {
    Text* label = _tmp.get();
    if (!label || !eventData) return;
    std::string url = label->FindLinkIdAt(eventData->position, nullptr);
    if (!url.empty()) Application::OpenURL(url);
}

}  // namespace game
