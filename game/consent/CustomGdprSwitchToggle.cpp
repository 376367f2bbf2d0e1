#include "game/consent/CustomGdprSwitchToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/consent/DrovikGdprManager.h"

namespace game {

void CustomGdprSwitchToggle::Awake() {
    _toggle = gameObject()->GetComponent<Toggle>();
    if (RectTransform* knob = handle.get()) _handlePosition = knob->anchoredPosition();
    if (Toggle* toggle = _toggle.get()) {
        toggle->onValueChanged.AddListener(this, &CustomGdprSwitchToggle::OnSwitch, {.owner = lifeToken()});
        toggle->SetIsOn(DrovikGdprManager::IsDoNotSell());
    }
}

void CustomGdprSwitchToggle::OnSwitch(bool isOn) {
    DrovikGdprManager::SetIsDoNotSell(isOn);
    if (Image* background = backgroundImage.get()) background->SetSprite(isOn ? onBackground : offBackground);
    if (RectTransform* knob = handle.get()) knob->SetAnchoredPosition(isOn ? -_handlePosition : _handlePosition);
}

}  // namespace game
