/*
 * Waits for two things in either order: the last collider leaving the sun and a swipe of the hat.
 * Each of the two ends in Check, which starts the "anim" state once both hold; that animation's
 * events then call the public methods for sound, fire and win.
 */
#include "puzzles/Level264.h"

#include "engine/animation/Animator.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level264::Start() {
    if (sun) {
        // Entering can't complete the puzzle, so unlike the exit below it doesn't call Check.
        sun->OnTriggerEnter2d.AddListener([this](Collider2D&) { ++sunTouches; });
        sun->OnTriggerExit2d.AddListener([this](Collider2D&) {
            --sunTouches;
            Check();
        });
    }
    if (hatTrig) hatTrig->onSwiped.AddListener([this] {
        if (hatSwiped) return;
        puzzles::PlayClip(hatSound);
        // Set before Check runs, because Check reads it.
        hatSwiped = true;
        hatTrig->SetEnabled(false);
        if (hatFinalPos) {
            for (const Ref<Transform>& part : hat) {
                if (!part) continue;
                Tweens::Move(part.get(), hatFinalPos->position(), 1.0f);
                Tweens::LocalRotate(part.get(), hatFinalPos->localEulerAngles(), 1.0f);
            }
        }
        Check();
    });
}

void Level264::Check() {
    if (!hatSwiped || sunTouches != 0) return;
    // Locked so that no cloud can be dragged back while the animation plays.
    for (DraggableItem* item : FindObjectsOfType<DraggableItem>()) item->SetEnabled(false);
    if (auto* animator = GetComponent<Animator>()) animator->Play("anim");
}

void Level264::PlaySound() { puzzles::PlayClip(lightSound); }

void Level264::CreateFire() {
    if (fire) fire->SetActive(true);
    if (smoke) smoke->SetActive(false);
}

void Level264::Win() {
    puzzles::PlayClip(laughSound);
    // The negative y scale turns the mouth upside down.
    if (mouth) mouth->SetLocalScale({1.5f, -1.5f, 1.0f});
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
