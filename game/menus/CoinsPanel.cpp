/*
 * Shows the coin balance in a text field, written once at start and again when the data-changed
 * event names "coins".
 */
#include "game/menus/CoinsPanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"

namespace game {

void CoinsPanel::Start() {
    Write();
    // The listener is tied to the life token because it captures a bare this.
    if (GameManager* gm = GameManager::instance())
        gm->DataChangedEvent.AddListener(
            [this](const std::string& name) {
                if (name == "coins") Write();
            },
            {.owner = lifeToken()});
}

void CoinsPanel::Write() {
    GameManager* gm = GameManager::instance();
    if (coinsTextField && gm && gm->coinOfficer) coinsTextField->SetText(std::to_string(gm->coinOfficer->coins()));
}

}  // namespace game
