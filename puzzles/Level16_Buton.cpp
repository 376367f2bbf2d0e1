/*
 * Turns one click into a win, with the level's own effect shown at parent a second later.
 */
#include "puzzles/Level16_Buton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/AutoDestroySelf.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level16_Buton::Start() {
    if (auto* button = GetComponent<Button>()) button->onClick.AddListener([this] { Pressed(); });
}

void Level16_Buton::Pressed() {
    puzzles::Click();
    // Locked at once, so that another tap during the second's wait can't start a second win.
    if (auto* button = GetComponent<Button>()) button->SetInteractable(false);
    if (cizt) cizt->SetActive(false);
    if (auto* hum = GetComponent<AudioSource>()) hum->Stop();
    puzzles::WinByOwnEffect(*this, corr, puzzles::At(parent.get(), parent ? parent->position() : Vector3{}), 1.0f);
}

}  // namespace game
