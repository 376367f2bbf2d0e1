#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "base/MainQueue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/services/ThreadDispatcher.h"
#include "testkit/core/EngineHarness.h"

using game::ThreadDispatcher;
using testing::ElementsAre;

namespace {

class ThreadDispatcherTest : public testing::Test {
protected:
    std::vector<std::string> ran;
    testkit::EngineHarness h;

    std::function<void()> Note(std::string what) {
        return [this, what] {
            ran.push_back(what + (base::MainQueue::Instance().IsMainThread() ? "@main" : "@other"));
        };
    }
};

TEST_F(ThreadDispatcherTest, CallbacksFromAWorkerBeforeTheDispatcherExistsRunInOrderInItsFirstStep) {
    std::thread worker([&] {
        for (const char* name : {"a", "b", "c"}) ThreadDispatcher::AddAction(Note(name));
    });
    worker.join();
    EXPECT_EQ(ThreadDispatcher::instance(), nullptr);
    h.Step();  // the main thread makes the dispatcher
    ASSERT_NE(ThreadDispatcher::instance(), nullptr);
    EXPECT_TRUE(ran.empty());
    h.Step();
    EXPECT_THAT(ran, ElementsAre("a@main", "b@main", "c@main"));
}

TEST_F(ThreadDispatcherTest, ACallbackAddedByACallbackRunsInTheSameStep) {
    ThreadDispatcher::Init();
    h.Step();
    ThreadDispatcher::AddAction([this] {
        ran.push_back("outer");
        ThreadDispatcher::AddAction(Note("inner"));
    });
    h.Step();
    EXPECT_THAT(ran, ElementsAre("outer", "inner@main"));
}

TEST_F(ThreadDispatcherTest, AFailingCallbackEndsTheStepAndTheRestRunNextFrame) {
    ThreadDispatcher::Init();
    h.Step();
    ThreadDispatcher::AddAction(Note("first"));
    ThreadDispatcher::AddAction([] { throw std::runtime_error("boom"); });
    ThreadDispatcher::AddAction(Note("after"));
    h.Step();
    EXPECT_THAT(ran, ElementsAre("first@main"));
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Exception, "boom"));
    h.Step();
    EXPECT_THAT(ran, ElementsAre("first@main", "after@main"));
    EXPECT_THROW(ThreadDispatcher::AddAction(nullptr), std::invalid_argument);
}

TEST_F(ThreadDispatcherTest, OneDispatcherSurvivesSceneLoadsAndASecondRemovesItself) {
    h.scenes().Register("Other", [] { engine::GameObject::Create("Thing"); });
    ThreadDispatcher::Init();
    ThreadDispatcher* first = ThreadDispatcher::instance();
    ThreadDispatcher::Init();
    h.Step();
    h.LoadScene("Other");
    EXPECT_EQ(ThreadDispatcher::instance(), first);
    int dispatchers = 0;
    for (const auto& go : h.engine().world().objects()) dispatchers += go->name() == "ThreadDispatcher" && !go->IsDestroyed();
    EXPECT_EQ(dispatchers, 1);
    ThreadDispatcher::AddAction(Note("after load"));
    h.Step();
    EXPECT_THAT(ran, ElementsAre("after load@main"));
}

}  // namespace
