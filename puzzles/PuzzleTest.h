#pragma once
// The level fixture of the puzzle library. No story's list names a puzzle scene, so a test opens
// it by its name as the current level of a story (Joe's first), as the game would play it there:
// its pass counts as that level's and the success screen follows.
#include <algorithm>
#include <memory>
#include <string_view>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/AutoDestroySelf.h"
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
        // A scene opened again over itself: wait for the new copy, not the old one.
        auto loaded = std::make_shared<bool>(false);
        auto id = engine::SceneManager::sceneLoaded().AddListener(
            [loaded, name](engine::Scene scene, engine::LoadSceneMode) {
                if (scene.name() == name) *loaded = true;
            },
            {.unowned = true});
        game::GameManager::LoadScene(name);
        const bool opened = h.RunUntil([&] { return *loaded && h.ActiveSceneName() == name; }, 10.0f);
        engine::SceneManager::sceneLoaded().RemoveListener(id);
        ASSERT_TRUE(opened) << name << " did not open";
        h.Steps(1);
    }
    // How often the level was passed (its completion event).
    long Passes() const {
        auto events = h.AnalyticsEvents();
        return std::count(events.begin(), events.end(), std::string("c_level_complete_Joe_001"));
    }
    // The self-removing effects on screen: all of them, or those of one name ("Correct(Clone)").
    static int EffectCount(std::string_view name = {}) {
        int n = 0;
        for (auto* e : engine::FindObjectsOfType<game::AutoDestroySelf>())
            n += name.empty() || e->gameObject()->name() == name;
        return n;
    }
    // Steps until the level was passed: the most effects seen at once on the way (as
    // EffectCount counts them), or -1 when it did not pass in time.
    int MostEffectsUntilPassed(std::string_view name = {}, float limit = 8.0f) {
        int most = 0;
        if (!h.RunUntil([&] {
                most = std::max(most, EffectCount(name));
                return Passes() > 0;
            }, limit))
            return -1;
        return most;
    }
    // Steps until the level was passed, then a second more: true when it passed exactly once.
    bool PassedOnce(float limit = 10.0f) {
        if (!h.RunUntil([&] { return Passes() > 0; }, limit)) return false;
        h.Advance(1.0f);
        return Passes() == 1;
    }
};

}  // namespace puzzletest
