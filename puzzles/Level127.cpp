/*
 * Each contact on a fish ends the drag, plays the sprinkle and ticks that fish off in fed; the
 * level is won once all four are ticked. A second visit to a fish is marked wrong and changes no
 * tick.
 */
#include "puzzles/Level127.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level127::Start() {
    di = GetComponent<DraggableItem>();
    fed.assign(4, false);
    if (yem) {
        yem->SetEnabled(true);
        yem->Play("anim");
    }
    const Ref<TriggerEmitter>* fishes[] = {&fish1, &fish2, &fish3, &fish4};
    for (int i = 0; i < 4; ++i) {
        const Ref<TriggerEmitter>& fish = *fishes[i];
        if (fish) fish->OnTriggerEnter2d.AddListener([this, i, fish](Collider2D&) { Fed(i, fish); });
    }
}

void Level127::Fed(int i, const Ref<TriggerEmitter>& fish) {
    // Ends the drag in code, so one drag feeds one fish and the tin, set to reset on release, goes
    // back.
    if (di) di->OnPointerUp(nullptr);
    Transform* parent = transform()->parent();
    if (fed[i]) {
        if (fish) puzzles::WrongMark(puzzles::At(parent, fish->transform()->position()));
    } else {
        ExtensionMethods::Play(ses, false);
    }
    if (yem) {
        // animEnded switches the Animator off after a sprinkle, so it is switched on again before
        // Play.
        yem->SetEnabled(true);
        yem->Play("anim");
    }
    fed[i] = true;
    if (std::all_of(fed.begin(), fed.end(), [](bool f) { return f; })) {
        if (yem) {
            yem->gameObject()->SetActive(false);
            yem->SetEnabled(false);
        }
        // The attempt's one decision: a fish fed again after the last one wins nothing more.
        puzzles::WinByEffect(*this, puzzles::Under(parent));
    }
}

void Level127::animEnded() {
    if (yem) yem->SetEnabled(false);
}

}  // namespace game
