/*
 * Leaves the swapping to the shared board, which reports back through CheckWin; that brings the
 * ticks up to date and wins once all five slots are right.
 */
#include "stories/Family/Family1.h"

#include "engine/core/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/FitnessKit.h"

namespace game {

void Family1::Start() {
    family::StartSwapBoard(items, positions, poses, slideAudio, [this] { CheckWin(); });
    pack::StoryStarted(Story::Family);
}

void Family1::CheckWin() {
    if (over) return;
    // The tile each slot wants, slot by slot.
    constexpr int kTarget[] = {3, 4, 1, 2, 0};
    bool all = true;
    // Slot 0 wants items[3], the strip showing part 1. A wrong slot doesn't end the loop, as later
    // ticks still need updating.
    for (int k = 0; k < 5; ++k) {
        const bool right = family::Holds(items, poses, kTarget[k], k);
        all = all && right;
        GameObject* tick = static_cast<size_t>(k) < ticks.size() ? ticks[static_cast<size_t>(k)].get() : nullptr;
        // A tick already showing stays silent.
        if (right && tick && !tick->activeSelf()) {
            tick->SetActive(true);
            ExtensionMethods::Play(correctAudio, false);
        } else if (!right && tick) {
            tick->SetActive(false);
        }
    }
    if (!all) return;
    over = true;
    level::Win(transform(), 0.5f);
    family::DisableTiles(items);
}

}  // namespace game
