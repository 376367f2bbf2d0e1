/*
 * Switches the box collider off while the button is held and on again at release, so the car meets
 * no crack as long as the finger stays down.
 */
#include "puzzles/Level51_Crack.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void Level51_Crack::Start() {
    auto* button = GetComponent<ButtonExtended>();
    Ref<BoxCollider2D> box = GetComponent<BoxCollider2D>();
    if (!button || !box) return;
    button->onPress.AddListener([box] { if (box) box->SetEnabled(false); }, {.owner = lifeToken()});
    button->onRelease.AddListener([box] { if (box) box->SetEnabled(true); }, {.owner = lifeToken()});
}

}  // namespace game
