#pragma once
// What the plain packs Fitness, Prison, HighSchool and PromDates share, and the helpers of
// several Fitness levels (what every level shares is in game/core/Level.h).
#include <string>
#include <string_view>

#include "game/Prelude.h"
#include "game/Story.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game::pack {

// The story events of the four packs: "c_start_story_" or "c_complete_story_" and the story's
// name in lower case ("c_start_story_promdates").
std::string StoryEventName(std::string_view kind, Story story);
// Sent by the first level at the end of its start, every start of its scene (replays too).
void StoryStarted(Story story);
// Sent by the last level when its win is decided, before the tick shows.
void StoryCompleted(Story story);

}  // namespace game::pack

namespace game::fitness {

// A platform's height: the y of its size, which its handle drives.
float Height(const RectTransform* rt);
void SetHeight(RectTransform* rt, float height);

}  // namespace game::fitness
