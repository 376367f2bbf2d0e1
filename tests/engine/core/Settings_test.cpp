#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

class PauseSaver : public Behaviour {
public:
    bool* paused = nullptr;
    void OnApplicationPause(bool p) override { *paused = p; }
};

// A script static inside a class template (a singleton base, a counter per level type): a
// separate registration member of a template is never made, so the static carries its reset.
template <class T>
struct PerType {
    static inline RunStatic<int> opened{0};
    static inline RunStatic<const char*> lastName{"none"};
};
struct LevelA {};
struct LevelB {};

TEST(EngineRunsTest, ScriptStaticsInClassTemplatesStartFreshEachRun) {
    testkit::EngineHarness h;
    PerType<LevelA>::opened = 3;
    PerType<LevelA>::lastName = "Prison2";
    PerType<LevelB>::opened.value() += 1;
    GameObject::Create("Level");
    h.Step();
    EXPECT_EQ(PerType<LevelA>::opened.value(), 3) << "a scene reload keeps statics";
    h.Restart();
    EXPECT_EQ(PerType<LevelA>::opened.value(), 0);
    EXPECT_STREQ(PerType<LevelA>::lastName.value(), "none");
    EXPECT_EQ(PerType<LevelB>::opened.value(), 0);
}

TEST(EngineRunsTest, SettingsPersistAcrossRunsWhenSavedOnPauseOrQuit) {
    testkit::EngineHarness h;
    bool paused = false;
    GameObject::Create("Saver")->AddComponent<PauseSaver>()->paused = &paused;
    PlayerPrefs::SetInt("coins", 70);
    h.engine().SetPaused(true);
    EXPECT_TRUE(paused);
    PlayerPrefs::SetString("lang", "TR");
    h.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 50), 70) << "saved on pause";
    EXPECT_FALSE(PlayerPrefs::HasKey("lang")) << "not saved: the run ended without a save";
    PlayerPrefs::SetString("lang", "TR");
    h.engine().Quit();
    h.Restart();
    EXPECT_EQ(PlayerPrefs::GetString("lang"), "TR") << "saved on quit";
}

TEST(EngineRunsTest, TimeScaleSlowsGameTimeButNotRealTime) {
    testkit::EngineHarness h;
    Time::SetTimeScale(0.5f);
    h.Advance(1.0f);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-3);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-3);
    EXPECT_NEAR(Time::fixedTime(), 0.5f, 0.021f);
}

}  // namespace
