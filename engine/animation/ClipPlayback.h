#pragma once
// The playhead walk shared by the animator and the legacy player.
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace engine::detail {

struct ClipMark {
    double time = 0.0;                      // on the playhead, in seconds since the play began
    const AnimationEvent* event = nullptr;  // null: the clip reached its end
};

// What the playhead passes going from `from` to `to` (seconds since the play began), in time
// order: events, and the clip's end (once for a clip that does not loop, after each round for
// one that does). At one instant an event at the clip's end comes before the end, and the end
// before the next round's events. `includeStart` counts marks exactly at `from` (the first
// evaluation of a fresh play). A clip without length does not loop.
std::vector<ClipMark> MarksBetween(const AnimationClip& clip, double from, double to, bool includeStart);

// Whether a clip that does not loop has run out at this playhead.
bool ClipFinished(const AnimationClip& clip, double time);

}  // namespace engine::detail
