#include "testkit/LevelTest.h"

#include <algorithm>

#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/AutoDestroySelf.h"
#include "platform/standins/StandInAnalytics.h"
#include "testkit/core/ScriptRunner.h"

namespace testkit {

void LevelTest::Open(int index) {
    scene_ = std::string(game::StoryName(story_)) + std::to_string(index);
    ASSERT_TRUE(h.OpenLevel(story_, index)) << scene_ << " did not open";
}

void LevelTest::Play(const std::string& script, float limit) {
    std::string error;
    ASSERT_TRUE(PlayScript(h, script, limit, &error)) << scene_ << ": " << error;
}

void LevelTest::PlayMissing(const std::string& script, const std::string& name) {
    std::string error;
    ASSERT_FALSE(PlayScript(h, script, 20.0f, &error)) << scene_ << ": '" << name << "' was there";
    EXPECT_NE(error.find("no object '" + name + "' on screen"), std::string::npos) << error;
}

void LevelTest::Solve() {
    const std::string* solution = content::SolutionOf(scene_);
    ASSERT_NE(solution, nullptr) << "no solution for " << scene_;
    Play(*solution);
}

testing::AssertionResult LevelTest::Passed(float limit) {
    if (h.RunUntil([&] { return h.ActiveSceneName() == "NextLevel" || h.ActiveSceneName() == "FinalLevel"; }, limit))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << scene_ << " was not passed; the active scene is " << h.ActiveSceneName();
}

testing::AssertionResult LevelTest::Restarted(float limit) {
    if (!EffectCame(2.0f)) return testing::AssertionFailure() << "no cross in " << scene_;
    engine::Ref<game::AutoDestroySelf> cross = Effect();
    if (!h.RunUntil([&] { return !cross && h.ActiveSceneName() == scene_; }, limit))
        return testing::AssertionFailure() << scene_ << " did not reload";
    h.Steps(2);
    return testing::AssertionSuccess();
}

LevelTest::Outcome LevelTest::AttemptOutcome() { return h.game().attemptOutcome(); }

bool LevelTest::Lost(float limit) {
    return h.RunUntil([&] { return AttemptOutcome() == Outcome::Failed; }, limit);
}

game::AutoDestroySelf* LevelTest::Effect() { return engine::FindObjectOfType<game::AutoDestroySelf>(); }

bool LevelTest::EffectCame(float limit) {
    return h.RunUntil([&] { return Effect() != nullptr; }, limit);
}

bool LevelTest::StillUndecided(float seconds) {
    return !h.RunUntil([&] { return Effect() != nullptr || h.ActiveSceneName() != scene_; }, seconds);
}

bool LevelTest::Sent(std::string_view event) {
    auto names = h.analytics().eventNames();
    return std::count(names.begin(), names.end(), event) > 0;
}

bool LevelTest::Shown(std::string_view name) { return engine::GameObject::Find(name) != nullptr; }

engine::RectTransform& LevelTest::Rect(const char* name) { return *h.Get(name).rectTransform(); }

engine::Vector2 LevelTest::At(const char* name) { return Rect(name).anchoredPosition(); }

}  // namespace testkit
