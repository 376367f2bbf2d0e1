/*
 * Opens a story's levels, drives them with scripts or registered solutions and turns what follows
 * into test results and delays. Opening a level records its scene name, which solving, restart
 * checks and failure messages then rely on, so it comes first. Outcomes are read from the game
 * manager's attempt state, the active scene and the tick or cross object on screen. The table
 * checks open a fresh level for each row and compare one measured delay with the expected one.
 */
#include "testkit/LevelTest.h"

#include <algorithm>
#include <memory>

#include "content/Solutions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/RectTransform.h"
#include "game/core/AutoDestroySelf.h"
#include "platform/standins/StandInAnalytics.h"
#include "testkit/core/ScriptRunner.h"

namespace testkit {
namespace {

// Notes, frame by frame, when the attempt was decided and when its tick or cross came; the notes
// outlive the level's scene, which the moves may already have left.
struct DecisionTimes {
    // Negative means not seen yet; both hold engine time in seconds.
    float decided = -1.0f, effect = -1.0f;
};

class DecisionWatch : public engine::Behaviour {
public:
    // Shared so that a test holding a copy can still read the times after this component is
    // destroyed with its scene.
    std::shared_ptr<DecisionTimes> times = std::make_shared<DecisionTimes>();
    void Update() override {
        game::GameManager* gm = game::GameManager::instance();
        // Only the first decided frame is noted. This check runs before the effect's, so a
        // decision and an effect first seen in the same frame give a delay of 0.
        if (times->decided < 0.0f && gm && gm->attemptOutcome() != game::GameManager::AttemptOutcome::Open)
            times->decided = engine::Time::time();
        if (times->decided >= 0.0f && times->effect < 0.0f && engine::FindObjectOfType<game::AutoDestroySelf>())
            times->effect = engine::Time::time();
    }
};

}  // namespace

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
    // The script has to fail, and the message check below makes sure it failed for the missing
    // object and not, say, by running out of time.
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
    // The scene has the same name before and after a reload, so the name alone proves nothing; the
    // old cross being gone shows that the first load has ended.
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
    // Ends early with false on an effect or a scene change; true takes the full `seconds`.
    return !h.RunUntil([&] { return Effect() != nullptr || h.ActiveSceneName() != scene_; }, seconds);
}

void LevelTest::ExpectTicksOnTime(std::span<const float> waits, float limit) {
    for (std::size_t i = 0; i < waits.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        SCOPED_TRACE(testing::Message() << "level " << level);
        Open(level);
        EXPECT_NEAR(EffectDelay({}, limit), waits[i], 0.05f);
    }
}

void LevelTest::ExpectCrossesOnTime(std::span<const CrossRow> rows, float limit) {
    for (const CrossRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.level << ": " << row.what);
        Open(row.level);
        EXPECT_NEAR(EffectDelay(row.moves, limit), row.cross, 0.05f);
        // The effect found may be a tick as well as a cross, so the outcome is what proves the
        // loss.
        EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    }
}

void LevelTest::ExpectEffectDelays(std::span<const DelayRow> rows, float limit) {
    for (const DelayRow& row : rows) {
        SCOPED_TRACE(testing::Message() << scene_ << " level " << row.level << ": " << (*row.moves ? row.moves : "solved"));
        Open(row.level);
        EXPECT_NEAR(EffectDelay(row.moves, limit), row.seconds, 0.05f);
    }
}

void LevelTest::ExpectEffectsAfterMoves(std::span<const DelayRow> rows, float limit) {
    for (const DelayRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.level << ": " << row.moves);
        Open(row.level);
        // Empty moves play nothing here, whereas EffectDelay would play the registered solution.
        if (*row.moves) Play(row.moves);
        const float moved = engine::Time::time();
        ASSERT_TRUE(EffectCame(limit));
        EXPECT_NEAR(engine::Time::time() - moved, row.seconds, 0.07f);
    }
}

float LevelTest::EffectDelay(const std::string& moves, float limit) {
    // Added after the level is open and before the moves, so that a decision made while the script
    // is still running is caught. Decided at 3.0 s with the cross at 4.5 s, the result is 1.5.
    const std::shared_ptr<DecisionTimes> times =
        engine::GameObject::Create("DecisionWatch")->AddComponent<DecisionWatch>()->times;
    const std::string* solution = moves.empty() ? content::SolutionOf(scene_) : &moves;
    if (!solution) {
        ADD_FAILURE() << "no solution for " << scene_;
        return -1.0f;
    }
    Play(*solution, limit);
    // `limit` applies anew to this wait, after the moves had their own. An effect is noted only
    // once a decision was, so this one test covers both.
    if (!h.RunUntil([&] { return times->effect >= 0.0f; }, limit)) return -1.0f;
    return times->effect - times->decided;
}

float LevelTest::EffectAfterMoves(const std::string& moves, float limit) {
    if (!moves.empty()) Play(moves, limit);
    const float end = engine::Time::time();
    // An effect already on screen when the moves end gives 0.
    if (!EffectCame(limit)) return -1.0f;
    return engine::Time::time() - end;
}

bool LevelTest::Sent(std::string_view event) {
    auto names = h.analytics().eventNames();
    return std::count(names.begin(), names.end(), event) > 0;
}

bool LevelTest::Shown(std::string_view name) { return engine::GameObject::Find(name) != nullptr; }

engine::RectTransform& LevelTest::Rect(const char* name) { return *h.Get(name).rectTransform(); }

engine::Vector2 LevelTest::At(const char* name) { return Rect(name).anchoredPosition(); }

}  // namespace testkit
