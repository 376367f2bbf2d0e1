/*
 * Finds the current story's level list and decides from its length whether the next step is
 * another level or level 0, the start screen.
 */
#include "game/menus/MenuFlow.h"

#include "base/Format.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"

namespace game {

int MenuFlow::EntryCount() {
    GameManager* gm = GameManager::instance();
    if (!gm) return 0;
    const auto& lists = gm->currentLanguageLevelList();
    auto it = lists.find(gm->currentStory);
    return it == lists.end() ? 0 : static_cast<int>(it->second.size());
}

bool MenuFlow::CurrentLevelIsStoryEnd() {
    GameManager* gm = GameManager::instance();
    // With 22 entries level 20 is the last; with no list the count is 0 and the comparison is with
    // -2.
    return gm && gm->currentLevel() == EntryCount() - 2;
}

void MenuFlow::GoOn(const std::string& storyEndTag, const std::string& nextTag) {
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    if (CurrentLevelIsStoryEnd()) gm->OpenLevel(0, storyEndTag);
    else gm->OpenLevel(gm->currentLevel() + 1, nextTag);
}

std::string MenuFlow::ThreeDigits(int level) { return base::Format("{0:D3}", level); }

}  // namespace game
