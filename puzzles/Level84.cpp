/*
 * When the gift touches a collider, it is hidden, the kid's picture changes, a sound plays and the
 * win follows 0.5 s later.
 */
#include "puzzles/Level84.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level84::Start() {
    if (!gift) return;
    // The collider goes unchecked.
    gift->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        gift->gameObject()->SetActive(false);
        if (kid) kid->SetSprite(kidHappy);
        if (auto* yay = GetComponent<AudioSource>()) yay->Play();
        puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
    });
}

}  // namespace game
