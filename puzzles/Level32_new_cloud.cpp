/*
 * Wins the level when the cloud bumps into a collider tagged as the player. The contact plays the
 * cloud's own sound, stops the scream, loads the laugh into the same source and starts the
 * animation; the laugh and the win follow after kLaughAfter.
 */
#include "puzzles/Level32_new_cloud.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level32_new_cloud::OnCollisionEnter2D(Collision2D& collision) {
    if (!collision.collider() || !collision.collider()->CompareTag("Player")) return;
    if (auto* own = GetComponent<AudioSource>()) own->Play();
    if (ciglikSource) {
        ciglikSource->Stop();
        ciglikSource->clip = gulmeClip;
        ciglikSource->loop = false;
    }
    // Both go off at the contact, so a further bump cannot restart the animation and schedule
    // another win.
    if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    if (auto* drag = GetComponent<DraggableItem>()) drag->SetEnabled(false);
    if (anim) anim->Play("anim");
    ExtensionMethods::WaitAndDo(this, kLaughAfter, [this] {
        if (ciglikSource) ciglikSource->Play();
        puzzles::WinByEffect(*this, puzzles::Under(transform()->parent()));
    });
}

}  // namespace game
