/*
 * Logs the events that mark a story's start and completion, and does the height arithmetic behind
 * the stairs. RecordStairs notes the starting state by handle index; HandleAt, StandOn and Aligned
 * later take such an index or step and answer null, nothing or false when it is out of range.
 * EnabledCue keeps a cue's visibility in step with its drag helper.
 */
#include "stories/Fitness/FitnessKit.h"

#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"

namespace game::pack {

std::string StoryEventName(std::string_view kind, Story story) {
    std::string name(StoryName(story));
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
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

void RecordStairs(const std::vector<Ref<RectTransform>>& btns, const std::vector<Ref<RectTransform>>& platforms,
                  std::vector<Ref<DraggableItem>>& btnsB, std::vector<float>& btnStartPoses,
                  std::vector<float>& platformStartPoses) {
    const size_t n = btns.size();
    // The lists are refilled before the loop, so a missing button keeps null and 0 at its index
    // and the later entries stay lined up. A second call starts afresh.
    btnsB.assign(n, {});
    btnStartPoses.assign(n, 0.0f);
    platformStartPoses.assign(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        if (!btns[i]) continue;
        btnsB[i] = btns[i]->gameObject()->GetComponent<DraggableItem>();
        btnStartPoses[i] = btns[i]->anchoredPosition().y;
        if (i < platforms.size()) platformStartPoses[i] = Height(platforms[i].get());
    }
}

DraggableItem* HandleAt(const std::vector<Ref<DraggableItem>>& btnsB, int index) {
    // The sign is tested before the cast, since -1 as a size_t would be a huge number.
    return index >= 0 && static_cast<size_t>(index) < btnsB.size() ? btnsB[static_cast<size_t>(index)].get() : nullptr;
}

void StandOn(RectTransform* girl, const std::vector<Ref<RectTransform>>& platforms, int step) {
    if (!girl || step < 0 || static_cast<size_t>(step) >= platforms.size() || !platforms[static_cast<size_t>(step)]) return;
    const RectTransform* platform = platforms[static_cast<size_t>(step)].get();
    // Her x is kept. The sum is the platform's top when its anchored y is its bottom edge: y -600
    // with height 250 puts her at -350.
    girl->SetAnchoredPosition({girl->anchoredPosition().x, platform->anchoredPosition().y + Height(platform)});
}

bool Aligned(const std::vector<Ref<RectTransform>>& platforms, int step, float diffReq) {
    if (step < 0 || static_cast<size_t>(step) + 1 >= platforms.size()) return false;
    const RectTransform* here = platforms[static_cast<size_t>(step)].get();
    const RectTransform* next = platforms[static_cast<size_t>(step) + 1].get();
    // The limit itself counts as aligned: heights 200 and 210 pass with a diffReq of 10, and 211
    // does not. A step down is judged like a step up.
    return here && next && std::fabs(Height(next) - Height(here)) <= diffReq;
}

void EnabledCue::LateUpdate() {
    // With no item set the cue is hidden.
    if (cue) cue->SetActive(item && item->enabled());
}

}  // namespace game::fitness
