/*
 * Plays whole levels: each kind of object is solved by its own gesture until the win leads to the
 * next scene, the task list is emptied by code, and a loss is followed by a reload. A level ends
 * once, so the tests send further wins and losses after the first and expect them to change
 * nothing. Delays are checked shortly before and shortly after they run out.
 */
#include <type_traits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/LevelBase.h"
#include "tests/game/actors/ActorFixture.h"

using namespace actortest;
using engine::Vector2;
using testing::ElementsAre;
using testing::IsEmpty;
using testkit::SwipeDirection;

namespace {

// True when each listed type has a copy constructor; a type that loses it, say through a
// unique_ptr member, stops the build at the assertion below.
template <class... T>
constexpr bool kCopyable = (std::is_copy_constructible_v<T> && ...);
static_assert(kCopyable<game::LevelActor, game::LevelTaskOfficer, game::LevelPreperationOfficer, game::InputManager,
                        game::GetInputOfficer, game::LevelItemAndInputManagementOfficer, game::InteractibleObjectActor,
                        game::AccelerometerManager, FixtureActor>);

TEST_F(ActorLevelTest, EveryKindOfObjectSolvesItsTaskAndTheEmptiedListWinsAfterOneAndAHalfSeconds) {
    EXPECT_EQ(GameObject::Find("Balloon")->GetComponent<engine::Text>()->text(),
              game::Strings::Get("question_FitnessWithBubba1"));
    int completed = 0;
    game::GameManager::OnLevelCompleted().AddListener([&](int) { ++completed; });

    // A drop away from the target goes back to the start under its first parent.
    Vector2 dropStart = Anchored("Drop");
    input().DragBy("Drop", {0, -250});
    EXPECT_THAT(ActorOf("Drop").calls, ElementsAre("TouchStart", "Moving", "GetBack", "TouchEnd"));
    h.Advance(0.3f);
    EXPECT_NEAR(Anchored("Drop").x, dropStart.x, 0.5f);
    EXPECT_NEAR(Anchored("Drop").y, dropStart.y, 0.5f);
    EXPECT_EQ(GameObject::Find("Drop")->transform()->parent()->gameObject()->name(), "Items");
    input().DragOnto("Drop", "DropTarget");
    EXPECT_EQ(ActorOf("Drop").calls.back(), "Object") << "a successful drop neither goes back nor ends the touch";
    EXPECT_EQ(GameObject::Find("Drop")->transform()->parent()->gameObject()->name(), "Canvas")
        << "dragged objects go under the parent of the level's right border";

    input().DragOnto("Toucher", "TouchTarget");
    EXPECT_EQ(ActorOf("Toucher").Count("Object"), 1) << "succeeds on the way, then the touch is cut";

    input().Swipe("Swipe", SwipeDirection::Up, 300.0f);
    EXPECT_EQ(ActorOf("Swipe").Count("Object"), 0) << "only the horizontal part is judged";
    input().Swipe("Swipe", SwipeDirection::Right, 300.0f);
    // The success is journaled before the swipe hook, and the refused swipe up has left no entry
    // at all.
    EXPECT_THAT(ActorOf("Swipe").calls, ElementsAre("Object", "Swipe"));

    input().DragBy("Slide", {0, 300});
    EXPECT_EQ(ActorOf("Slide").Count("Object"), 1);

    input().Tilt({0.8f, -0.6f, 0.0f});
    h.Advance(0.5f);
    EXPECT_EQ(ActorOf("Tilt").Count("Object"), 1) << "one success per tilt: the object is no longer interactable";

    input().Rotate("Dial", 100.0f, 100.0f);
    EXPECT_EQ(ActorOf("Dial").Count("Object"), 1) << "the snap onto the limit succeeds";
    EXPECT_NEAR(GameObject::Find("Dial")->transform()->eulerAngles().z, 90.0f, 0.01f);

    input().PinchOut(input().ScreenPositionOf("Pinch"));
    EXPECT_EQ(ActorOf("Pinch").Count("Object"), 1);

    // Touch is kept for last so that the moment the list empties is known. The 2 seconds that
    // follow outlast the 1.5 second delay and show that one remaining task holds the win back.
    EXPECT_THAT(Tasks().taskList, ElementsAre("Touch"));
    h.Advance(2.0f);
    EXPECT_EQ(Ticks(), 0);
    input().Tap("Touch");
    // No TouchEnd follows, since the success cuts the touch.
    EXPECT_THAT(ActorOf("Touch").calls, ElementsAre("TouchStart", "Object"));
    EXPECT_THAT(Tasks().taskList, IsEmpty());
    // The two checks fall at 1.4 and 1.6 seconds, either side of the 1.5 second delay.
    h.Advance(1.4f);
    EXPECT_EQ(Ticks(), 0);
    h.Advance(0.2f);
    EXPECT_EQ(Ticks(), 1) << "the tick 1.5 s after the last task";
    ASSERT_TRUE(h.WaitForScene("NextLevel", 5.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(h.game().GetLastUnlockedLevel(game::Story::FitnessWithBubba), 2);
}

TEST_F(ActorLevelTest, TasksAreCountedByCodeAndASecondEmptyingOrLateWinDoesNothing) {
    auto& tasks = Tasks();
    // Each report removes one matching entry: the first a leaves b and a, zzz matches nothing, and
    // b leaves a. The next a empties the list, and the last one finds nothing to remove.
    tasks.taskList = {"a", "b", "a"};
    tasks.TaskIsCompleted("a");
    tasks.TaskIsCompleted("zzz");
    tasks.TaskIsCompleted("b");
    EXPECT_THAT(tasks.taskList, ElementsAre("a"));
    tasks.TaskIsCompleted("a");
    tasks.TaskIsCompleted("a");
    Level().TriggerWin();
    h.Advance(2.0f);
    EXPECT_EQ(Ticks(), 1);
    tasks.TaskFailed(0.0f);
    Level().TriggerLose(0.0f);
    h.Advance(0.5f);
    EXPECT_EQ(Crosses(), 0) << "no loss after a win";
    EXPECT_TRUE(h.WaitForScene("NextLevel", 5.0f));
}

TEST_F(ActorLevelTest, ALossActsOnceAndAWinAfterItDoesNothing) {
    int failed = 0;
    game::LevelBase::OnLevelFailed().AddListener([&](int) { ++failed; });
    Tasks().TaskFailed(0.5f);
    // The first loss sets the delay: the two calls from here ask for none, yet the cross is still
    // absent at 0.4 seconds and present at 0.6.
    Tasks().TaskFailed(0.0f);
    Level().TriggerLose(0.0f);
    // The event comes at once, before a frame has passed; it is the cross that waits.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Level().gameIsFinished);
    Tasks().taskList.clear();
    Tasks().TaskIsCompleted("late");
    h.Advance(0.4f);
    EXPECT_EQ(Crosses(), 0);
    h.Advance(0.2f);
    EXPECT_EQ(Crosses(), 1);
    EXPECT_EQ(Ticks(), 0);

    // The cross leaves and the level reloads: a fresh attempt that can be won.
    ASSERT_TRUE(h.RunUntil([] { return Crosses() == 0 && engine::FindObjectOfType<game::LevelActor>() &&
                                       !engine::FindObjectOfType<game::LevelActor>()->gameIsFinished; },
                           6.0f));
    EXPECT_EQ(failed, 1);
    // The reloaded level has a full list again, so all eight tasks are needed: one by touch and
    // seven by code.
    input().Tap("Touch");
    for (const char* code : {"Drop", "Toucher", "Swipe", "Slide", "Tilt", "Dial", "Pinch"}) Tasks().TaskIsCompleted(code);
    EXPECT_TRUE(h.WaitForScene("NextLevel", 6.0f));
}

}  // namespace
