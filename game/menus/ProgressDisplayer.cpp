/*
 * Adds up finished and available levels over all stories, once at Start, and writes them as
 * "done/total" before a translated label.
 */
#include "game/menus/ProgressDisplayer.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"

namespace game {

void ProgressDisplayer::Start() {
    GameManager* gm = GameManager::instance();
    if (!gm || !progressText) return;
    const auto& lists = gm->currentLanguageLevelList();
    int total = 0, done = 0;
    for (int s = 0; s < kStoryCount; ++s) {
        Story story = static_cast<Story>(s);
        // Two entries of each list are left out of the count: a list of 12 adds 10.
        if (auto it = lists.find(story); it != lists.end()) total += static_cast<int>(it->second.size()) - 2;
        // The last unlocked level is not done yet: 5 adds 4.
        done += gm->GetLastUnlockedLevel(story) - 1;
    }
    Strings::SetText(progressText.get(),
                     std::to_string(done) + "/" + std::to_string(total) + " " + Strings::Get("level_completed"), true);
}

}  // namespace game
