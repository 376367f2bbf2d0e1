#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaLevelTest.h"
#include "stories/FitnessWithBubba/FoodThiefActor.h"
#include "stories/FitnessWithBubba/PitcherActor.h"

namespace {

namespace fwb = game::fitnesswithbubba;

using testing::ElementsAre;
using testing::IsEmpty;

class FitnessWithBubba13Test : public fitnesswithbubbatest::FitnessWithBubbaLevelTest {
protected:
    engine::RectPadding Padding(const char* timer) { return h.Get(timer).GetComponent<engine::RectMask2D>()->padding; }
};

TEST_F(FitnessWithBubba13Test, FitnessWithBubba13TheRegisteredSolutionWins) {
    Open(13);
    Solve();
    EXPECT_TRUE(Passed());
}

// Each theft stops its own timer and starts the next thief's at once; the last one, Cindy, walks
// off with the ice cream.
TEST_F(FitnessWithBubba13Test, FitnessWithBubba13EachThiefStartsTheNext) {
    Open(13);
    EXPECT_EQ(Played("fitness13_timer"), 1);
    EXPECT_FALSE(Object("Cat").interactable);
    EXPECT_FALSE(Shown("Fish"));
    h.Advance(2.0f);
    EXPECT_NEAR(Padding("DogTimer").right, 100.0f, 2.0f) << "the dog's timer runs on the right";
    EXPECT_EQ(Padding("DogTimer").top, 0.0f);

    const engine::Vector3 dogStart = h.Get("Dog").transform()->position();
    Play("drag Dog Steak\n");
    const float dogAt = Padding("DogTimer").right;
    EXPECT_TRUE(Shown("Fish"));
    EXPECT_TRUE(Object("Cat").interactable);
    EXPECT_EQ(Object("Cat").targetObject.get(), &h.Get("Fish"));
    EXPECT_EQ(Played("fitness13_timer"), 2);
    EXPECT_EQ(Played("fitness13_dog_eat"), 1);
    EXPECT_TRUE(Shown("DogFaceEating"));
    EXPECT_FALSE(Shown("DogTimer"));
    h.Advance(0.3f);
    EXPECT_EQ(Padding("DogTimer").right, dogAt) << "stopped";
    EXPECT_GT(Padding("CatTimer").right, 0.0f);
    EXPECT_EQ(h.Get("Steak").transform()->parent(), h.Get("DogMouthRef").transform());
    EXPECT_THAT(TaskList(), ElementsAre("Cat", "Cindy"));
    h.Advance(0.5f);
    EXPECT_NEAR(engine::Vector3::Distance(h.Get("Dog").transform()->position(), dogStart), 0.0f, 0.5f)
        << "back where it came from";

    Play("drag Cat Fish\n");
    EXPECT_TRUE(Shown("IceCream"));
    EXPECT_TRUE(Shown("CatFaceEating"));
    h.Advance(1.0f);
    EXPECT_GT(Padding("CindyTimer").top, 0.0f) << "Cindy's timer runs from the top";
    EXPECT_EQ(Padding("CindyTimer").right, 0.0f);
    EXPECT_THAT(TaskList(), ElementsAre("Cindy"));

    Play("drag Cindy IceCream\n");
    EXPECT_EQ(Played("fitness13_cindy_eat"), 1);
    h.Advance(0.35f);
    EXPECT_TRUE(Shown("CindyIceCream"));
    EXPECT_FALSE(Shown("IceCream"));
    h.Advance(0.6f);
    EXPECT_FALSE(Shown("Cindy"));
    EXPECT_TRUE(Shown("CindyFront"));
    EXPECT_EQ(Played("fitness13_cindy_giggle"), 1);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Shown("BubbaSleepEyes")) << "he slept through it";
    EXPECT_TRUE(Passed());
}

// Cindy, the last thief, turns her back (mirrored at 0.55) and sneaks off to her exit with the ice
// cream.
TEST_F(FitnessWithBubba13Test, FitnessWithBubba13CindySneaksOffTheOtherWay) {
    Open(13);
    Play("drag Dog Steak\nwait 0.8\ndrag Cat Fish\nwait 1.0\n");
    const float facing = h.Get("Cindy").transform()->localScale().x;
    Play("drag Cindy IceCream\n");
    h.Advance(0.4f);
    const engine::Vector3 scale = h.Get("Cindy").transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, -0.55f);
    EXPECT_FLOAT_EQ(scale.y, 0.55f);
    EXPECT_LT(scale.x * facing, 0.0f) << "she faces the other way";
    h.Advance(0.45f);
    EXPECT_LT(Apart("Cindy", "CindyExitRef"), 1.0f);
}

// Each thief eats with its own sound: the dog, the cat, then Cindy.
TEST_F(FitnessWithBubba13Test, FitnessWithBubba13EachThiefEatsWithItsOwnSound) {
    Open(13);
    const struct {
        const char* drag;
        const char* sound;
    } thefts[] = {{"drag Dog Steak\nwait 0.8\n", "fitness13_dog_eat"},
                  {"drag Cat Fish\nwait 0.8\n", "fitness13_cat_eat"},
                  {"drag Cindy IceCream\n", "fitness13_cindy_eat"}};
    int done = 0;
    for (const auto& t : thefts) {
        SCOPED_TRACE(t.sound);
        Play(t.drag);
        ++done;
        for (const auto& other : thefts) EXPECT_EQ(Played(other.sound), &other - thefts < done ? 1 : 0) << other.sound;
    }
}

// Each animal holds its food in its own mouth: the steak in the dog's, the fish in the cat's.
TEST_F(FitnessWithBubba13Test, FitnessWithBubba13EachAnimalHoldsItsFoodInItsMouth) {
    Open(13);
    Play("drag Dog Steak\nwait 0.8\ndrag Cat Fish\nwait 0.3\n");
    for (const auto& held : {std::pair{"Steak", "DogMouthRef"}, std::pair{"Fish", "CatMouthRef"}}) {
        SCOPED_TRACE(held.first);
        EXPECT_EQ(h.Get(held.first).transform()->parent(), h.Get(held.second).transform());
        EXPECT_LT(Apart(held.first, held.second), 0.5f);
    }
}

// Waiting is the careless answer: the dog's timer runs out, Bubba wakes, walks to the fridge and
// opens it, and the level is lost; a thief dragged to its food too late steals nothing.
TEST_F(FitnessWithBubba13Test, FitnessWithBubba13ATimerRunningOutWakesBubba) {
    Open(13);
    h.Advance(3.9f);
    EXPECT_TRUE(Shown("BubbaSleepEyes"));
    h.Advance(0.15f);
    EXPECT_TRUE(Shown("BubbaAwakeEyes"));
    EXPECT_TRUE(Shown("BubbaAwakeMouth"));
    EXPECT_EQ(Played("fitness13_bubba_haah"), 1);
    EXPECT_TRUE(LevelOf<fwb::FoodThiefActor>().tooLateBubbaAwake);
    const engine::Vector3 dogStart = h.Get("Dog").transform()->position();
    Play("drag Dog Steak\n");
    h.Advance(0.3f);
    EXPECT_NEAR(engine::Vector3::Distance(h.Get("Dog").transform()->position(), dogStart), 0.0f, 0.5f);
    EXPECT_FALSE(Shown("DogFaceEating")) << "too late to steal";
    EXPECT_FALSE(Shown("Fish"));
    EXPECT_THAT(TaskList(), ElementsAre("Dog", "Cat", "Cindy"));
    h.Advance(1.0f);
    EXPECT_TRUE(Shown("BubbaStanding"));
    EXPECT_FALSE(Shown("FridgeDoorOpen"));
    EXPECT_FALSE(Lost(0.0f));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("FridgeDoorOpen"); }, 1.5f)) << "3 s after the timer ran out";
    EXPECT_TRUE(LostWithCrossAfter(1.5f, 0.1f));
    EXPECT_TRUE(Shown("BubbaHeadAtFridge"));
    EXPECT_NEAR(Apart("BubbaStanding", "BubbaFridgeRef"), 0.0f, 0.5f);
    EXPECT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// Woken, Bubba sets off for the fridge 1.5 s after the timer ran out and walks there evenly in
// 1.2 s.
TEST_F(FitnessWithBubba13Test, FitnessWithBubba13BubbaWalksToTheFridgeInOnePointTwoSeconds) {
    Open(13);
    const float way = Apart("BubbaStanding", "BubbaFridgeRef");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaAwakeEyes"); }, 4.5f));
    h.Advance(1.5f + 0.6f);
    EXPECT_NEAR(Apart("BubbaStanding", "BubbaFridgeRef") / way, 0.5f, 0.04f);
    h.Advance(0.65f);
    EXPECT_LT(Apart("BubbaStanding", "BubbaFridgeRef"), 0.5f);
}

// A thief waits its turn: the cat cannot be dragged before the dog has stolen, and the first thief
// is never started by another.
TEST_F(FitnessWithBubba13Test, FitnessWithBubba13ThievesWaitTheirTurn) {
    Open(13);
    Play("drag Cat Steak\n");
    h.Advance(0.3f);
    EXPECT_THAT(TaskList(), ElementsAre("Dog", "Cat", "Cindy"));
    auto thieves = engine::FindObjectsOfType<fwb::FoodThiefActor>(true);
    fwb::FoodThiefActor* dog = nullptr;
    for (auto* t : thieves)
        if (t->firstOne) dog = t;
    ASSERT_NE(dog, nullptr);
    const int timers = Played("fitness13_timer");
    dog->TriggerNextThief();
    EXPECT_EQ(Played("fitness13_timer"), timers);
}

class FitnessWithBubba14Test : public fitnesswithbubbatest::FitnessWithBubbaLevelTest {
protected:
    int SplashSources() {
        int n = 0;
        for (auto* s : h.Get("Pitcher").GetComponents<engine::AudioSource>()) n += s ? 1 : 0;
        return n;
    }
};

TEST_F(FitnessWithBubba14Test, FitnessWithBubba14TheRegisteredSolutionWins) {
    Open(14);
    Solve();
    EXPECT_TRUE(Passed(12.0f));
}

// The fridge opens (and stays tappable), the ice goes into the pitcher, and the iced water wakes
// Bubba; Cindy wakes up angry.
TEST_F(FitnessWithBubba14Test, FitnessWithBubba14IcedWaterWakesBubba) {
    Open(14);
    EXPECT_TRUE(Playing("fitness14_snore"));
    EXPECT_FALSE(Object("Ice").interactable);
    Play("tap Fridge\n");
    EXPECT_TRUE(Shown("FridgeOpen"));
    EXPECT_TRUE(Object("Ice").interactable);
    EXPECT_THAT(TaskList(), ElementsAre("Ice", "Pitcher"));
    Play("tap Fridge\n");
    EXPECT_EQ(Played("fitness14_fridge_door"), 2) << "the door still takes taps";
    EXPECT_THAT(TaskList(), ElementsAre("Ice", "Pitcher"));

    Play("drag Ice Pitcher\n");
    EXPECT_TRUE(Shown("PitchersIce"));
    EXPECT_FALSE(Shown("Ice"));
    EXPECT_THAT(TaskList(), ElementsAre("Pitcher"));
    bool settledOnce = false;
    for (int i = 0; i < 27; ++i) {
        h.Step();
        settledOnce |= std::fabs(h.Get("PitchersIce").transform()->localScale().x - 0.85f) < 0.01f;
    }
    EXPECT_TRUE(settledOnce) << "to 0.85 first";
    EXPECT_NEAR(h.Get("PitchersIce").transform()->localScale().x, 0.7f, 0.01f);

    Play("drag Pitcher PitcherTarget\n");
    h.Advance(0.45f);
    EXPECT_NEAR(Z("Pitcher"), 96.0f, 0.5f);
    EXPECT_EQ(SplashSources(), 1);
    h.Advance(0.32f);
    EXPECT_EQ(SplashSources(), 2) << "one more a run";
    EXPECT_TRUE(h.RunUntil([&] { return !Shown("Zzz"); }, 2.0f));
    EXPECT_FALSE(Playing("fitness14_snore"));
    EXPECT_EQ(Played("fitness14_bubba_haah"), 1);
    EXPECT_EQ(SplashSources(), 3);
    h.Advance(0.25f);
    EXPECT_TRUE(Shown("BubbaHeadAwake"));
    EXPECT_NEAR(Z("BubbaBody"), 0.0f, 0.5f);
    EXPECT_THAT(TaskList(), ElementsAre("Pitcher"));
    h.Advance(1.0f);
    EXPECT_TRUE(Shown("CindyMouthAngry"));
    EXPECT_TRUE(Shown("CindyFrontArmFist"));
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

// Woken, Bubba snores no more: the letters are gone and stay where they were.
TEST_F(FitnessWithBubba14Test, FitnessWithBubba14TheSnoringStopsForGood) {
    Open(14);
    Play("tap Fridge\ndrag Ice Pitcher\nwait 0.5\ndrag Pitcher PitcherTarget\n");
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Zzz"); }, 3.0f));
    const engine::Vector3 at = Position("Zzz");
    h.Advance(1.0f);
    EXPECT_EQ(Position("Zzz"), at) << "the letters' loop stopped";
    EXPECT_FALSE(Playing("fitness14_snore"));
}

// After its last splash the emptied pitcher's pictures go off.
TEST_F(FitnessWithBubba14Test, FitnessWithBubba14ThePitcherIsPutAwayAfterThePour) {
    Open(14);
    Play("tap Fridge\ndrag Ice Pitcher\nwait 0.5\ndrag Pitcher PitcherTarget\nwait 0.5\n");
    auto on = [&](const char* name) { return h.Get(name).GetComponent<engine::Image>()->enabled(); };
    EXPECT_TRUE(on("Pitcher"));
    EXPECT_TRUE(on("PitcherLine"));
    ASSERT_TRUE(h.RunUntil([&] { return !on("Pitcher"); }, 4.0f));
    EXPECT_FALSE(on("PitcherLine"));
    EXPECT_FALSE(on("PitchersIce"));
}

// Woken by the iced water, Cindy is angry: her mouth, both arms change and her mouth trembles.
TEST_F(FitnessWithBubba14Test, FitnessWithBubba14CindyWakesUpAngry) {
    Open(14);
    Play("tap Fridge\ndrag Ice Pitcher\nwait 0.5\ndrag Pitcher PitcherTarget\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("CindyMouthAngry"); }, 4.5f));
    EXPECT_TRUE(Swapped({{"CindyMouthAsleep", "CindyMouthAngry"}, {"CindyFrontArm", "CindyFrontArmFist"},
                         {"CindyBackArm", "CindyBackArmOnHip"}}));
    EXPECT_NEAR(LowestOver(30, [&] { return Scale("CindyMouthAngry").y; }), 0.55f, 0.02f);
}

// While Bubba snores the letters rise evenly from their low to their high point in 3 s.
TEST_F(FitnessWithBubba14Test, FitnessWithBubba14TheSnoringLettersRiseInThreeSeconds) {
    Open(14);
    const float way = Apart("ZzzLowRef", "ZzzHighRef");
    EXPECT_LT(Apart("Zzz", "ZzzLowRef"), 0.05f * way);
    h.Advance(1.5f);
    EXPECT_NEAR(Apart("Zzz", "ZzzHighRef") / way, 0.5f, 0.03f);
}

// Plain water is the careless answer: the pour runs to its end and the level is lost; with ice
// it can then be won.
TEST_F(FitnessWithBubba14Test, FitnessWithBubba14PlainWaterFails) {
    Open(14);
    Play("drag Pitcher PitcherTarget\n");
    h.Advance(2.3f);
    EXPECT_FALSE(Lost(0.0f));
    EXPECT_TRUE(LostWithCrossAfter(1.0f, 0.3f));
    EXPECT_TRUE(Shown("Zzz"));
    EXPECT_TRUE(Shown("BubbaHeadAsleep"));
    EXPECT_EQ(SplashSources(), 3) << "the pour still runs on";
    EXPECT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed(12.0f));
}

}  // namespace
