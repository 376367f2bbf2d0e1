/*
 * Handles the moment the item touches the collider tagged "Player": the first contact ends the
 * level, hides the item's picture and claims the win.
 */
#include "puzzles/Lv26_fil.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Lv26_fil::OnTriggerEnter2D(Collider2D& other) {
    if (over || !other.CompareTag("Player")) return;
    over = true;
    if (fridge) fridge->SetSprite(fridgeOpen);
    if (auto* sound = GetComponent<AudioSource>()) sound->Play();
    if (auto* picture = GetComponent<Image>()) picture->SetEnabled(false);
    // The effect appears at the fridge, or at the item itself if no fridge is set.
    const Vector3 at = fridge ? fridge->transform()->position() : transform()->position();
    puzzles::WinByOwnEffect(*this, corr, puzzles::At(transform()->parent(), at), 1.0f);
}

}  // namespace game
