/*
 * Opens the fridge on the first press of its door: plays a sound, swaps the picture, wakes the
 * inside's collider and turns the button off.
 */
#include "puzzles/Level26.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void Level26::Start() {
    if (!btn) return;
    btn->onClick.AddListener([this] {
        if (auto* source = GetComponent<AudioSource>()) source->Play();
        if (fridge) fridge->SetSprite(fridgeOpen);
        if (fridgeColl) fridgeColl->SetEnabled(true);
        btn->SetInteractable(false);
    });
}

}  // namespace game
