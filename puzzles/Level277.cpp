/*
 * Wins once the dog has touched a collider for timeMax without a break. The trigger listeners keep
 * isTouching and clear the timer on exit; LateUpdate does the counting and ends the level once.
 */
#include "puzzles/Level277.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level277::Start() {
    if (bg) bgPos = puzzles::WorldXY(bg.get());
    if (!dog) return;
    dog->OnTriggerEnter2d.AddListener([this](Collider2D&) { isTouching = true; });
    dog->OnTriggerExit2d.AddListener([this](Collider2D&) {
        isTouching = false;
        timeCur = 0.0f;
    });
}

void Level277::LateUpdate() {
    // The scene makes bg a child of the dog, so its world position is restored after each move.
    if (bg) bg->SetPosition({bgPos.x, bgPos.y, 0.0f});
    if (!isTouching || over) return;
    // Counted in fixed steps, whatever the frame rate.
    timeCur += Time::fixedDeltaTime();
    if (timeCur < timeMax) return;
    over = true;
    puzzles::WinByEffect(*this, puzzles::At(*this, dog->transform()));
    if (di) di->SetEnabled(false);
}

}  // namespace game
