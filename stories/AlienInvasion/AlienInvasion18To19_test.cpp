#include <gmock/gmock.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "stories/AlienInvasion/AlienInvasion18_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion19_GeneratorActor.h"
#include "stories/AlienInvasion/AlienInvasion19_PanelActor.h"
#include "stories/AlienInvasion/AlienInvasionLevelTest.h"

namespace {

using AlienLevelTest = alientest::AlienInvasionLevelTest;
using testing::ElementsAre;

class AlienInvasion18Test : public AlienLevelTest {
protected:
    game::AlienInvasion18_SmithActor& Smith() { return LevelOf<game::AlienInvasion18_SmithActor>(); }
};

TEST_F(AlienInvasion18Test, TheRegisteredSolutionWins) {
    Open(18);
    EXPECT_THAT(TaskList(), ElementsAre("SmithInTheRoom"));
    Solve();
    EXPECT_TRUE(Passed());
}

// Without the board Smith walks into the detector and is shot; the cross 0.5 s after the shot's
// 0.6 s. With the board nothing catches him.
TEST_F(AlienInvasion18Test, TheDetectorShootsSmithUnlessCovered) {
    Open(18);
    Play("tap Smith\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("AlienLaser"); }, 3.0f));
    h.Advance(0.25f);
    EXPECT_FALSE(Smith().moveTween.IsActive()) << "he stops where he was hit";
    EXPECT_TRUE(LostWithCrossAfter(0.5f, 0.4f));
    EXPECT_TRUE(Shown("SmithDead"));
    ASSERT_TRUE(Restarted());
    h.Step();
    Play("drag Board BoardRef\n");
    // Standing still inside the detector is safe now.
    h.Get("Smith").transform()->SetPosition(h.Get("Detector").transform()->position());
    EXPECT_TRUE(StillUndecided(1.0f));
}

// Stopped half way and walked on, Smith keeps his speed: the whole way still takes 3.5 s of
// walking. The card works only once he stands at the door.
TEST_F(AlienInvasion18Test, StopAndGoKeepsOneSpeed) {
    Open(18);
    Play("drag Board BoardRef\n");
    Play("drag Card CardReader\n");
    EXPECT_FALSE(Shown("SmithFaceHappy")) << "the card is not usable yet";
    const float t0 = engine::Time::time();
    Play("tap Smith\n");
    h.Advance(1.5f);
    Play("tap Smith\n");
    const float walked = engine::Time::time() - t0;
    EXPECT_FALSE(Smith().moving);
    EXPECT_FALSE(Playing("alien18_walk"));
    const engine::Vector2 stop = At("Smith");
    h.Advance(1.0f);
    EXPECT_LT((At("Smith") - stop).magnitude(), 0.5f);
    Play("tap Smith\n");
    const float restarted = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Smith().reachedTheDoor; }, 4.0f));
    EXPECT_NEAR(walked + (engine::Time::time() - restarted), 3.5f, 0.15f);
    EXPECT_TRUE(Object("Card").interactable);
    h.Advance(0.3f);
    Play("drag Card CardReader\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 1.0f));
    EXPECT_TRUE(Shown("SmithFaceHappy"));
    EXPECT_EQ(h.Get("Smith").transform()->parent(), h.Get("RoomMask").transform());
    EXPECT_TRUE(Passed());
}

class AlienInvasion19Test : public AlienLevelTest {
protected:
    game::AlienInvasion19_GeneratorActor& Generator() { return LevelOf<game::AlienInvasion19_GeneratorActor>(); }
    void AllHandlesDown() { Play("tap Handle1\ntap Handle2\ntap Handle3\n"); }
};

TEST_F(AlienInvasion19Test, TheRegisteredSolutionWins) {
    Open(19);
    EXPECT_THAT(TaskList(), ElementsAre("GeneratorDown"));
    Solve();
    EXPECT_TRUE(Passed());
}

// With fewer than three batteries the handles only restart the generator 1 s later, lamps lit and
// every handle up again; the level is never lost.
TEST_F(AlienInvasion19Test, TooFewBatteriesOnlyRestartIt) {
    for (const std::string& placed : {std::string(), std::string("drag Battery1 BatteryPlace1\n")}) {
        SCOPED_TRACE(placed);
        Open(19);
        Play(placed);
        Play("tap Handle1\ntap Handle2\n");
        EXPECT_TRUE(Shown("LampOn1")) << "one handle is still up";
        Play("tap Handle3\n");
        EXPECT_TRUE(Shown("Darkness"));
        EXPECT_TRUE(Shown("LampOff2"));
        EXPECT_FALSE(Object("Handle1").interactable);
        h.Advance(1.05f);
        EXPECT_FALSE(Shown("Darkness"));
        EXPECT_TRUE(Shown("LampOn2"));
        EXPECT_TRUE(Shown("Handle3Up"));
        EXPECT_EQ(LevelOf<game::AlienInvasion19_PanelActor>().activeHandleAmount, 3);
        EXPECT_TRUE(Object("Handle1").interactable);
        EXPECT_TRUE(Playing("alien19_generator_loop"));
        EXPECT_TRUE(StillUndecided(2.5f));
    }
}

// The place one battery takes is gone from the other's list: dropped there, the other goes back.
TEST_F(AlienInvasion19Test, ATakenPlaceRefusesTheOtherBattery) {
    Open(19);
    Play("drag Battery1 BatteryPlace1\n");
    EXPECT_EQ(Generator().batteryAmount, 2);
    EXPECT_EQ(Object("Battery2").multipleTargetObjects.size(), 1u);
    const engine::Vector2 home = At("Battery2");
    Play("drag Battery2 BatteryPlace1\n");
    h.Advance(0.3f);
    EXPECT_LT((At("Battery2") - home).magnitude(), 0.5f);
    EXPECT_EQ(Generator().batteryAmount, 2);
    Play("drag Battery2 BatteryPlace2\n");
    h.Advance(0.3f);
    EXPECT_EQ(Generator().batteryAmount, 3);
    EXPECT_EQ(h.Get("Battery2").transform()->parent(), h.Get("BatteryPlace2").transform());
    EXPECT_FALSE(Object("Battery2").interactable);
}

// With three batteries the restart overloads it: the handles go up and the lamps light at once,
// the first frame of the blast a second later, then a frame every 0.3 s, and Smith runs.
TEST_F(AlienInvasion19Test, ThreeBatteriesBlowItUp) {
    Open(19);
    AllHandlesDown();
    h.Advance(1.05f);
    Play("drag Battery1 BatteryPlace2\ndrag Battery2 BatteryPlace1\n");
    AllHandlesDown();
    h.Advance(1.0f);
    EXPECT_TRUE(Shown("Handle1Up"));
    EXPECT_TRUE(Shown("LampOn1"));
    EXPECT_FALSE(Playing("alien19_generator_loop"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Explosion1"); }, 1.1f));
    const float first = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Explosion5"); }, 1.5f));
    EXPECT_NEAR(engine::Time::time() - first, 1.2f, 0.05f);
    EXPECT_FALSE(Shown("Explosion4"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("GeneratorSmoke"); }, 0.5f));
    EXPECT_TRUE(Shown("Darkness"));
    EXPECT_TRUE(Shown("SmithRunning"));
    EXPECT_TRUE(TaskList().empty());
    EXPECT_EQ(Played("alien19_explosion"), 1);
    EXPECT_TRUE(Passed());
}

}  // namespace
