/*
 * Polls for a shake every frame; the first one sets the dice to the winning face, plays the sound
 * and wins.
 */
#include "puzzles/Level60.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

namespace game {

void Level60::Start() { shake_.Start(); }

void Level60::Update() {
    if (shake_.Detect()) Shake();
}

void Level60::Shake() {
    // Shake is public and can be called again, so this flag keeps the win from running twice.
    if (shaked) return;
    shaked = true;
    for (const Ref<Image>& zar : zars)
        if (zar) zar->SetSprite(zar6);
    if (auto* rattle = GetComponent<AudioSource>()) rattle->Play();
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
