#pragma once
// The level select ("Levels"): the current story's levels in pages of five, built from a page
// template; it opens on the page of the highest unlocked level.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace game {

class LevelPage;

class LevelsPanel : public Behaviour {
public:
    static constexpr int kLevelsPerPage = 5;

    PrefabOf<LevelPage> levelPagePrefab;
    std::vector<Ref<GameObject>> pages;

    // Pages for a story of `levels` playable levels.
    static int PageCount(int levels);
    // The page shown first: the highest unlocked level over 5, kept within the pages.
    static int FirstPage(int lastUnlockedLevel, int pageCount);

    void OpenPage(int pageIndex);
    void Close();

protected:
    void Start() override;

private:
    void ShowOnly(int pageIndex);
};

}  // namespace game
