/*
 * Runs a six-tile swap board whose slot map is tested after each finished swap; a full match wins
 * and ends the dragging.
 */
#include "stories/Family/Family9.h"

#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Family9::Start() {
    family::StartSwapBoard(items, positions, poses, swipeAudio, [this] { CheckWin(); });
}

void Family9::CheckWin() {
    // Two swaps can overlap, so the later glide may end after the win and call again.
    if (over) return;
    // The tile each slot wants, slot by slot.
    constexpr int kTarget[] = {3, 2, 5, 4, 0, 1};
    // Slot 0 wants items[3], slot 1 items[2]; the first mismatch ends the test.
    for (int k = 0; k < 6; ++k)
        if (!family::Holds(items, poses, kTarget[k], k)) return;
    over = true;
    level::Win(transform(), 0.5f);
    family::DisableTiles(items);
}

}  // namespace game
