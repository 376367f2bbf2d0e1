/*
 * Wires the panel's buttons once in Awake, skipping those left unset, and ties each listener to
 * this component's life token, which matters for the tab listeners because they capture the
 * component's pointer.
 */
#include "game/consent/DrovikGdprTester.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/ConsentPlatform.h"
#include "platform/Services.h"

namespace game {

void DrovikGdprTester::Awake() {
    if (Button* reset = resetConsentButton.get())
        reset->onClick.AddListener([] { platform::Services::Get<platform::ConsentPlatform>().Reset(); },
                                   {.owner = lifeToken()});
    // Makes a listener with a fixed state, true for open and false for close; the tab is tested at
    // each tap.
    auto showTab = [this](bool shown) {
        return [this, shown] {
            if (settingsTab) settingsTab->SetActive(shown);
        };
    };
    if (Button* open = openSettingsButton.get()) open->onClick.AddListener(showTab(true), {.owner = lifeToken()});
    if (Button* close = closeSettingsButton.get()) close->onClick.AddListener(showTab(false), {.owner = lifeToken()});
}

}  // namespace game
