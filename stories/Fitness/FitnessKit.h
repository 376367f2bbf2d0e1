#pragma once
// What the plain packs Fitness, Prison, HighSchool and PromDates share, and the helpers of
// several Fitness levels (what every level shares is in game/core/Level.h).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/Story.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {
class DraggableItem;
}  // namespace game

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

// The stairs of level 4: each handle's drag helper, its canvas y and its platform's height, as
// they stand when the level starts (one entry a handle; a missing platform counts as height 0).
void RecordStairs(const std::vector<Ref<RectTransform>>& btns, const std::vector<Ref<RectTransform>>& platforms,
                  std::vector<Ref<DraggableItem>>& btnsB, std::vector<float>& btnStartPoses,
                  std::vector<float>& platformStartPoses);
// The handle at `index`, or null past the end.
DraggableItem* HandleAt(const std::vector<Ref<DraggableItem>>& btnsB, int index);
// The girl stands on top of the platform at `step`.
void StandOn(RectTransform* girl, const std::vector<Ref<RectTransform>>& platforms, int step);
// The platform at `step` and the next one are within `diffReq` of each other; false on the last
// platform, which has no next one.
bool Aligned(const std::vector<Ref<RectTransform>>& platforms, int step, float diffReq);

// Scene dressing: shows `cue` while the drag helper `item` is switched on (the handle that can be
// worked now glows), so the player sees which one to take.
class EnabledCue : public Behaviour {
public:
    Ref<DraggableItem> item;
    Ref<GameObject> cue;

protected:
    void LateUpdate() override;
};

}  // namespace game::fitness
