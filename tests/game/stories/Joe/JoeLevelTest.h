#pragma once
// Plays levels of the story Joe through the real level flow with their registered solutions.
#include <gtest/gtest.h>

#include <string>

#include "content/Solutions.h"
#include "engine/core/Find.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/GameManager.h"
#include "testkit/GameHarness.h"
#include "testkit/core/ScriptRunner.h"

namespace joetest {

class JoeLevelTest : public testing::Test {
protected:
    // Opens level `index` of Joe (its scene is "Joe" + index).
    void Open(int index) {
        scene_ = "Joe" + std::to_string(index);
        ASSERT_TRUE(h.OpenLevel(game::Story::Joe, index)) << scene_ << " did not open";
    }
    // Plays a script in the open level.
    void Play(const std::string& script, float limit = 20.0f) {
        std::string error;
        ASSERT_TRUE(testkit::PlayScript(h, script, limit, &error)) << scene_ << ": " << error;
    }
    // Plays a script that must stop at a move aimed at `name`, which is not on screen.
    void PlayMissing(const std::string& script, const std::string& name) {
        std::string error;
        ASSERT_FALSE(testkit::PlayScript(h, script, 20.0f, &error)) << scene_ << ": '" << name << "' was there";
        EXPECT_NE(error.find("no object '" + name + "' on screen"), std::string::npos) << error;
    }
    // Plays the level's registered solution.
    void Solve() {
        const std::string* solution = content::SolutionOf(scene_);
        ASSERT_NE(solution, nullptr) << "no solution for " << scene_;
        Play(*solution);
    }
    // The level was passed and the success screen (or the final one) came.
    ::testing::AssertionResult Passed(float limit = 10.0f) {
        if (h.RunUntil([&] { return h.ActiveSceneName() == "NextLevel" || h.ActiveSceneName() == "FinalLevel"; }, limit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << scene_ << " was not passed; the active scene is " << h.ActiveSceneName();
    }
    // The cross came, then the level's scene loaded again.
    ::testing::AssertionResult Restarted(float limit = 6.0f) {
        bool crossed = h.RunUntil([] { return engine::FindObjectOfType<game::AutoDestroySelf>() != nullptr; }, 2.0f);
        if (!crossed) return ::testing::AssertionFailure() << "no cross in " << scene_;
        auto* level = engine::FindObjectOfType<game::AutoDestroySelf>();
        engine::Ref<game::AutoDestroySelf> cross = level;
        if (!h.RunUntil([&] { return !cross && h.ActiveSceneName() == scene_; }, limit))
            return ::testing::AssertionFailure() << scene_ << " did not reload";
        h.Steps(2);
        return ::testing::AssertionSuccess();
    }
    std::string scene_;
    testkit::GameHarness h;
};

}  // namespace joetest
