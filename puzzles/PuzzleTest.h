#pragma once
// The level fixture of the puzzle library. No story's list names a puzzle scene, so a test opens
// it by its name as the current level of a story (Joe's first), as the game would play it there:
// its pass counts as that level's and the success screen follows.
#include <algorithm>
#include <string>

#include "game/core/GameManager.h"
#include "testkit/LevelTest.h"

namespace puzzletest {

class PuzzleTest : public testkit::LevelTestOf<game::Story::Joe> {
protected:
    // Opens the scene as level 1 of the story; a new attempt begins.
    void OpenScene(const std::string& name) {
        game::GameManager& gm = h.Boot();
        gm.currentStory = story_;
        gm.SetCurrentLevel(1);
        scene_ = name;
        game::GameManager::LoadScene(name);
        ASSERT_TRUE(h.WaitForScene(name)) << name << " did not open";
        h.Steps(1);
    }
    // How often the level was passed (its completion event).
    long Passes() const {
        auto events = h.AnalyticsEvents();
        return std::count(events.begin(), events.end(), std::string("c_level_complete_Joe_001"));
    }
    // Steps until the level was passed, then a second more: true when it passed exactly once.
    bool PassedOnce(float limit = 10.0f) {
        if (!h.RunUntil([&] { return Passes() > 0; }, limit)) return false;
        h.Advance(1.0f);
        return Passes() == 1;
    }
};

}  // namespace puzzletest
