/*
 * Builds the pages of the level select up front and then switches between them by activating one
 * at a time. Start() takes the level count from MenuFlow, creates the pages, wires arrows and
 * buttons, and ends with ShowOnly(); OpenPage() later only toggles what is in pages. The outer
 * arrows of the first and last page are hidden, which keeps the arrows from asking for a page
 * outside the list.
 */
#include "game/menus/LevelsPanel.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/menus/LevelPage.h"
#include "game/menus/LevelPanel_LevelButton.h"
#include "game/menus/MenuFlow.h"

namespace game {

// Rounds up: 11 levels give (11 + 4) / 5 = 3 pages, 10 give 2.
int LevelsPanel::PageCount(int levels) { return levels <= 0 ? 0 : (levels + kLevelsPerPage - 1) / kLevelsPerPage; }

int LevelsPanel::FirstPage(int lastUnlockedLevel, int pageCount) {
    // std::clamp needs an upper bound not below the lower one; with no pages it would be -1.
    if (pageCount <= 0) return 0;
    return std::clamp(lastUnlockedLevel / kLevelsPerPage, 0, pageCount - 1);
}

void LevelsPanel::Start() {
    GameManager* gm = GameManager::instance();
    // Two entries of the list get no button here; an empty list gives -2, which PageCount() turns
    // into 0 pages.
    int levels = MenuFlow::EntryCount() - 2;
    int count = PageCount(levels);
    for (int i = 0; i < count; ++i) {
        LevelPage* page = Instantiate(levelPagePrefab, transform());
        if (!page) break;
        pages.push_back(page->gameObject());
        if (Button* back = page->backButton.get()) {
            if (i == 0) back->gameObject()->SetActive(false);
            else back->onClick.AddListener([this, i] { OpenPage(i - 1); });
        }
        if (Button* forward = page->forwardButton.get()) {
            if (i == count - 1) forward->gameObject()->SetActive(false);
            else forward->onClick.AddListener([this, i] { OpenPage(i + 1); });
        }
        for (int j = 0; j < kLevelsPerPage; ++j) {
            LevelPanel_LevelButton* b = page->buttons[static_cast<size_t>(j)].get();
            if (!b) continue;
            int level = kLevelsPerPage * i + j + 1;
            // With 12 levels the third page holds 11 and 12, and its buttons for 13 to 15 are
            // hidden.
            if (level > levels) b->gameObject()->SetActive(false);
            else b->Init(level);
        }
    }
    ShowOnly(FirstPage(gm ? gm->lastUnlockedLevel() : 1, count));
}

void LevelsPanel::ShowOnly(int pageIndex) {
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == pageIndex);
}

void LevelsPanel::OpenPage(int pageIndex) {
    if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::buttonClick);
    ShowOnly(pageIndex);
}

void LevelsPanel::Close() {
    if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::buttonClick);
    if (GameManager* gm = GameManager::instance()) gm->OpenLevel(gm->currentLevel(), "LevelsPanel");
}

}  // namespace game
