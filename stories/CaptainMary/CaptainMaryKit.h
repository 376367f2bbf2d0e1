#pragma once
// What several CaptainMary levels share.
#include <string_view>

namespace game::mary {

// The story's own analytics events: "c_start_story_mary" at every start of the first level,
// "c_complete_story_mary" when the last level is won.
inline constexpr const char* kStartEvent = "c_start_story_mary";
inline constexpr const char* kCompleteEvent = "c_complete_story_mary";
void StoryStarted();
void StoryCompleted();

// One attribution event; its delivery is the service's business, its failure is dropped.
void AttributionEvent(std::string_view token);

}  // namespace game::mary
