#include "stories/Fitness/FitnessKit.h"

#include <cctype>

#include "engine/core/RectTransform.h"
#include "game/core/Level.h"

namespace game::pack {

std::string StoryEventName(std::string_view kind, Story story) {
    std::string name(StoryName(story));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "c_" + std::string(kind) + "_story_" + name;
}

void StoryStarted(Story story) { level::LogEvent(StoryEventName("start", story)); }

void StoryCompleted(Story story) { level::LogEvent(StoryEventName("complete", story)); }

}  // namespace game::pack

namespace game::fitness {

float Height(const RectTransform* rt) { return rt ? rt->sizeDelta().y : 0.0f; }

void SetHeight(RectTransform* rt, float height) {
    if (rt) rt->SetSizeDelta({rt->sizeDelta().x, height});
}

}  // namespace game::fitness
