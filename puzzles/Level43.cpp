/*
 * Asks the shake detector on every update; the first detected shake plays the crack, swaps the
 * sprite and reveals the button whose press wins. The shaked flag keeps later shakes from adding a
 * second click listener.
 */
#include "puzzles/Level43.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void Level43::Start() { detector.Start(); }

void Level43::Update() {
    if (detector.Detect()) Shake();
}

void Level43::Shake() {
    if (shaked) return;
    shaked = true;
    if (auto* crack = GetComponent<AudioSource>()) crack->Play();
    if (b) b->SetSprite(broke);
    if (!btn) return;
    btn->gameObject()->SetActive(true);
    btn->onClick.AddListener([this] {
        // Switched off first, so a second tap cannot start the win again.
        btn->SetInteractable(false);
        puzzles::WinByEffect(*this, puzzles::At(*this, btn->transform()));
    });
}

}  // namespace game
