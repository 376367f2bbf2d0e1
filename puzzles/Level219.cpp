/*
 * Repeats a drive toward carTarget until something tagged Player touches the car. Start saves the
 * car's position and rotation, hooks the touch and calls Drive, which chains timers: a wait, the
 * move, the crash and then the failure, whose callback calls Drive again. A touch kills the tweens
 * and starts the win, and over keeps later touches from starting another.
 */
#include "puzzles/Level219.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level219::Start() {
    if (!car) return;
    carStartPos = car->transform()->position();
    carStartRot = car->transform()->rotation();
    car->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (!other.CompareTag("Player")) return;
        isCarSaved = true;
        if (over) return;
        over = true;
        Tweens::Kill("seq");
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
    Drive();
}

void Level219::Drive() {
    // The wait and crash timers keep their own number and do nothing once run_ has moved on: a
    // timer from run 1 returns when run_ is 2.
    const int run = ++run_;
    car->transform()->SetPosition(carStartPos);
    car->transform()->SetRotation(carStartRot);
    ExtensionMethods::WaitAndDo(this, 1.5f, [this, run] {
        if (run != run_) return;
        puzzles::PlayClip(carSound);
        if (carTarget) Tweens::Move(car->transform(), carTarget->position(), 1.0f).SetId("seq");
        Tweens::Rotate(car->transform(), {0.0f, 0.0f, -40.0f}, 0.6f).SetId("seq");
        ExtensionMethods::WaitAndDo(this, 1.0f, [this, run] {
            // Killing the tweens does not cancel this timer, so a saved car has to be checked for
            // here or it would still crash.
            if (run != run_ || isCarSaved) return;
            if (expAnim) expAnim->Play("explosion");
            puzzles::PlayClip(crashSound);
            ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
                puzzles::FailByEffect(*this, puzzles::Under(*this), [this] {
                    Tweens::Kill("seq");
                    Drive();
                });
            });
        });
    });
}

}  // namespace game
