#pragma once
// What several CaptainMary levels share.
#include <functional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game::mary {

// The story's own analytics events: "c_start_story_mary" at every start of the first level,
// "c_complete_story_mary" when the last level is won.
inline constexpr const char* kStartEvent = "c_start_story_mary";
inline constexpr const char* kCompleteEvent = "c_complete_story_mary";
void StoryStarted();
void StoryCompleted();

// One attribution event; its delivery is the service's business, its failure is dropped.
void AttributionEvent(std::string_view token);

// Scene dressing: shows `cue` while `when` holds (the lookout's sign of what the sea is doing).
class Cue : public Behaviour {
public:
    std::function<bool()> when;
    Ref<GameObject> cue;

protected:
    void LateUpdate() override;
};

}  // namespace game::mary
