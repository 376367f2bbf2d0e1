/*
 * Loads, reloads and unloads scenes through SceneManager and checks what survives, what is
 * destroyed and in which order the events arrive. Scenes are builder functions registered by name
 * with the harness; running one creates its root objects, and recorders on those roots write their
 * lifecycle hooks to a journal. Loads finish during a later step, so tests step the engine before
 * they look at results. The later tests cover awkward exits: objects created while a scene is
 * being destroyed, and builders that throw halfway.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "testkit/core/EngineHarness.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;

namespace {

// Gives each test two scenes, each with one recorded root, and an asynchronous load time of five
// frames, on which the progress figures below depend.
class SceneTest : public testing::Test {
protected:
    enginetest::Journal journal;  // outlives the engine
    testkit::EngineHarness h{[] {
        testkit::HarnessOptions o;
        o.sceneLoadFrames = 5;
        return o;
    }()};

    void SetUp() override {
        h.scenes().Register("Menu", [this] { enginetest::Record(GameObject::Create("MenuRoot"), journal); });
        h.scenes().Register("Level", [this] { enginetest::Record(GameObject::Create("LevelRoot"), journal); });
        // The position in this list is the build index, so Menu is 0 and Level is 1.
        h.scenes().SetBuildList({"Menu", "Level"});
    }
};

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsObjectsMarkedToStay) {
    h.LoadScene("Menu");
    auto* keeper = GameObject::Create("Keeper");
    Object::DontDestroyOnLoad(keeper);
    // Held as a Ref, not a raw pointer, because it is tested again after the object is destroyed
    // and must then read as false.
    Ref<GameObject> menuRoot = GameObject::Find("MenuRoot");
    std::vector<std::string> events;
    SceneManager::sceneLoaded().AddListener(
        [&](Scene s, LoadSceneMode) { events.push_back("loaded " + s.name()); });
    SceneManager::sceneUnloaded().AddListener([&](Scene s) { events.push_back("unloaded " + s.name()); });
    SceneManager::LoadScene("Level");
    EXPECT_TRUE(menuRoot) << "a plain load completes at the end of the frame";
    h.Step();
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(h.ActiveSceneName(), "Level");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_THAT(events, testing::ElementsAre("unloaded Menu", "loaded Level"));
    // Checks only that both entries are present: the journal also holds other hooks, and the order
    // is left to the events above.
    EXPECT_THAT(journal, testing::IsSupersetOf({"MenuRoot.OnDestroy", "LevelRoot.Awake"}));
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndHoldsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // Must be set before the first step; otherwise the load could finish by itself after its five
    // frames.
    op->SetAllowSceneActivation(false);
    int completions = 0;
    op->OnCompleted([&](AsyncOperation&) { ++completions; });
    std::vector<float> progress;
    for (int i = 0; i < 8; ++i) {
        h.Step();
        progress.push_back(op->progress());
    }
    // Progress rises by a fifth of 0.9 each frame: 0.18 after the first step and 0.9 after the
    // fifth, where it stays through the eighth.
    EXPECT_FLOAT_EQ(progress[0], 0.9f * 1 / 5);
    EXPECT_FLOAT_EQ(progress[4], 0.9f);
    EXPECT_FLOAT_EQ(progress[7], 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(h.IsSceneLoaded("Level"));
    // A later load queues behind the held one.
    auto menu = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
    // Six frames are more than the five a load takes, so Menu is unfinished only because Level is
    // still held ahead of it.
    h.Steps(6);
    EXPECT_FALSE(menu->isDone());
    op->SetAllowSceneActivation(true);
    // One step completes both loads: once Level activates, Menu follows in the same frame.
    h.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(menu->isDone());
    EXPECT_TRUE(h.IsSceneLoaded("Level"));
    EXPECT_TRUE(h.IsSceneLoaded("Menu"));
    int late = 0;
    op->OnCompleted([&](AsyncOperation&) { ++late; });
    EXPECT_EQ(late, 1) << "a handler added after completion runs at once";
}

TEST_F(SceneTest, UnloadAndReloadGiveFreshState) {
    h.LoadScene("Level");
    // The new name marks the old instance. After the reload a root named LevelRoot must exist
    // again and no "Changed" may remain, which shows that the scene was rebuilt, not reused.
    GameObject::Find("LevelRoot")->SetName("Changed");
    SceneManager::LoadScene("Level");
    h.Step();
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Changed"), nullptr);
    // Added beside Level so that a scene remains when Level, the active one, is unloaded; Menu
    // then becomes active.
    h.LoadScene("Menu", LoadSceneMode::Additive);
    auto op = SceneManager::UnloadSceneAsync("Level");
    h.Steps(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(h.IsSceneLoaded("Level"));
    EXPECT_EQ(h.ActiveSceneName(), "Menu");
}

// A level whose OnDestroy leaves something behind (an effect made on the way out).
class Litterer : public Behaviour {
public:
    void OnDestroy() override { GameObject::Create("Litter"); }
};

TEST_F(SceneTest, UnloadedScenesLeaveTheListAndLeaveNothingBehind) {
    h.scenes().Register("Messy", [] { GameObject::Create("MessyRoot")->AddComponent<Litterer>(); });
    h.LoadScene("Messy");
    // Kept across the unload to show that an old handle turns invalid and its name reads empty,
    // though the listener below could still read the name during the event.
    Scene first = SceneManager::GetActiveScene();
    std::vector<std::string> unloadedNames;
    SceneManager::sceneUnloaded().AddListener([&](Scene s) { unloadedNames.push_back(s.name()); });
    h.LoadScene("Level");
    EXPECT_EQ(unloadedNames, std::vector<std::string>{"Messy"}) << "the name still reads while it is unloaded";
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.name(), "");
    EXPECT_EQ(h.Find("Litter"), nullptr) << "made in the scene as it went, gone with it";
    // Baseline with Level as the only loaded scene. The loop and the load after it end in that
    // same state, so a higher count would mean that objects pile up.
    const std::size_t objects = h.engine().world().objects().size();
    for (int i = 0; i < 30; ++i) {
        // Even turns load Messy and odd turns load Level, so Messy is unloaded 15 times and each
        // time makes one Litter.
        h.LoadScene(i % 2 ? "Level" : "Messy");
    }
    h.LoadScene("Level");
    EXPECT_EQ(h.engine().world().objects().size(), objects);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("Litter"), nullptr);
}

// Each one's OnDestroy makes another: the unload gives up after a few rounds.
class Replicator : public Behaviour {
public:
    void OnDestroy() override { GameObject::Create("Replica")->AddComponent<Replicator>(); }
};

// Every destroyed Replica makes a new one, so clearing the scene can never run dry. Whatever is
// left over must stay hidden from lookups by name, by name with a leading slash, and by type.
TEST_F(SceneTest, WhatAnUnloadCannotClearIsNeverFound) {
    h.scenes().Register("Endless", [] { GameObject::Create("Replica")->AddComponent<Replicator>(); });
    h.LoadScene("Endless");
    h.LoadScene("Level");
    h.Step();
    EXPECT_EQ(GameObject::Find("Replica"), nullptr);
    EXPECT_EQ(GameObject::Find("/Replica"), nullptr);
    EXPECT_EQ(FindObjectOfType<Replicator>(true), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Replicator>(true).empty());
}

// An unknown name gives a null operation, which callers must check before use, and an error in the
// log that contains the name.
TEST_F(SceneTest, UnknownScenesAreReportedNotLoaded) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "Nowhere"));
}

// A build left by an exception ends all the same: what it made so far wakes, new roots go back to
// their scene, and objects made afterwards wake at once instead of waiting for an end that never comes.
TEST_F(SceneTest, BuildLeftByAnExceptionEndsTheBuild) {
    World& world = Engine::Current().world();
    h.scenes().Register("Broken", [this] {
        enginetest::Record(GameObject::Create("Half"), journal);
        throw 7;  // not a std::exception: the scene loader logs those and goes on
    });
    Prefab brokenTemplate("Broken", [this]() -> GameObject* {
        enginetest::Record(GameObject::Create("HalfTemplate"), journal);
        throw std::runtime_error("template failed");
    });
    // Taken before any failing build, as the value each case must restore.
    const int sceneBefore = world.buildScene();
    struct Case {
        const char* what;
        std::function<void()> build;
        const char* wokenPart;
    };
    // The scene case needs a step because LoadScene only queues the load, so the exception comes
    // out of Step; Instantiate runs its template within the call.
    const Case cases[] = {
        {"scene", [&] { SceneManager::LoadScene("Broken"); h.Step(); }, "Half.Awake"},
        {"template", [&] { (void)Instantiate(brokenTemplate); }, "HalfTemplate.Awake"},
        {"template placed", [&] { (void)Instantiate(brokenTemplate, Vector3{1, 2, 0}, Quaternion::identity()); },
         "HalfTemplate.Awake"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two cases expect the same HalfTemplate entry and all of them expect After.Awake, so
        // entries left from an earlier case would let a later one pass wrongly.
        journal.clear();
        // Accepts any type, since the scene throws an int and the templates throw a
        // std::runtime_error.
        EXPECT_ANY_THROW(c.build());
        EXPECT_FALSE(world.building());
        EXPECT_EQ(world.buildScene(), sceneBefore);
        EXPECT_THAT(journal, testing::Contains(c.wokenPart));
        // No step follows, so the entry can only come from an Awake that ran while the component
        // was being added.
        enginetest::Record(GameObject::Create("After"), journal);
        EXPECT_THAT(journal, testing::Contains("After.Awake"));
    }
}

}  // namespace
