#include <algorithm>
#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaLevelTest.h"
#include "stories/FitnessWithBubba/BubbaAutoEatActor.h"
#include "stories/FitnessWithBubba/FoodToKillActor.h"
#include "stories/FitnessWithBubba/HammerActor.h"
#include "stories/FitnessWithBubba/PickleActor.h"

namespace {

namespace fwb = game::fitnesswithbubba;

using testing::ElementsAre;
using testing::IsEmpty;

using FitnessLevelTest = fitnesswithbubbatest::FitnessWithBubbaLevelTest;

class FitnessWithBubba15Test : public FitnessLevelTest {
protected:
    engine::Image& Glass() { return *h.Get("BigGlassLiquid").GetComponent<engine::Image>(); }
    fwb::BubbaAutoEatActor& Eater() { return LevelOf<fwb::BubbaAutoEatActor>(); }
};

TEST_F(FitnessWithBubba15Test, FitnessWithBubba15TheRegisteredSolutionWins) {
    Open(15);
    Solve();
    EXPECT_TRUE(Passed(20.0f)) << "the pours and the meal take their time";
}

// The burger snaps into its box, the chicken leg goes to the cat, the two drinks fill the big
// glass in turn and go to the bin; with only Bubba's own task left he eats the rest by himself.
TEST_F(FitnessWithBubba15Test, FitnessWithBubba15TheTableIsClearedAndBubbaEatsTheRest) {
    Open(15);
    Play("drag Burger BurgerBox\n");
    EXPECT_THAT(TaskList(), ElementsAre("ChickenLeg", "Coke", "Lemonade", "EatAll")) << "a snapping item reports at once";
    EXPECT_EQ(Played("fitness15_snap"), 1);
    h.Advance(0.25f);
    EXPECT_EQ(h.Get("Burger").transform()->parent(), h.Get("BurgerBox").transform());
    EXPECT_NEAR(h.Get("Burger").transform()->localScale().x, 1.2f, 0.1f) << "bouncing";
    h.Advance(0.2f);
    EXPECT_NEAR(h.Get("Burger").transform()->localScale().x, 1.0f, 0.01f);

    Play("drag ChickenLeg Cat\n");
    EXPECT_TRUE(Shown("CatFaceHappy"));
    EXPECT_THAT(TaskList(), ElementsAre("Coke", "Lemonade", "EatAll"));

    Play("drag Coke BigGlass\n");
    EXPECT_FALSE(Object("Lemonade").interactable) << "one drink at a time";
    h.Advance(0.7f);
    EXPECT_TRUE(Shown("PourStreamCoke"));
    h.Advance(2.0f);
    EXPECT_NEAR(Glass().fillAmount(), 0.5f, 0.01f) << "half full";
    EXPECT_TRUE(fwb::FoodToKillActor::SameColor(Glass().color(), {0.35f, 0.15f, 0.08f, 1}));
    h.Advance(1.0f);
    EXPECT_TRUE(Shown("DrainStreamCoke"));
    EXPECT_FALSE(Shown("PourStreamCoke"));
    EXPECT_FALSE(Object("Lemonade").interactable);
    h.Advance(0.55f);
    EXPECT_TRUE(Object("Lemonade").interactable) << "0.5 s after the stream began to drain";
    EXPECT_THAT(TaskList(), ElementsAre("Lemonade", "EatAll"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("CokeInBin"); }, 0.5f));

    Play("drag Lemonade BigGlass\n");
    h.Advance(1.65f);
    EXPECT_GT(Glass().fillAmount(), 0.6f);
    EXPECT_FALSE(fwb::FoodToKillActor::SameColor(Glass().color(), {0.65f, 0.5f, 0.14f, 1})) << "blending over 2 s";
    h.Advance(1.0f);
    EXPECT_NEAR(Glass().fillAmount(), 1.0f, 0.01f);
    EXPECT_TRUE(fwb::FoodToKillActor::SameColor(Glass().color(), {0.65f, 0.5f, 0.14f, 1}));
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().size() == 1; }, 2.0f));
    EXPECT_THAT(TaskList(), ElementsAre("EatAll"));
    h.Step();
    EXPECT_TRUE(Shown("BubbaMouthOpen"));
    EXPECT_FALSE(Eater().autFoodStarted);
    h.Advance(1.02f);
    EXPECT_TRUE(Eater().autFoodStarted);

    const engine::Vector3 pizza = h.Get("Pizza").transform()->position();
    h.Advance(0.5f);
    EXPECT_LT(engine::Vector3::Distance(h.Get("Pizza").transform()->position(), h.Get("BubbaMouthOpen").transform()->position()),
              engine::Vector3::Distance(pizza, h.Get("BubbaMouthOpen").transform()->position()));
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 6.5f));
    EXPECT_TRUE(Shown("RoastChickenLeftover"));
    EXPECT_TRUE(Shown("GlassLeftover"));
    EXPECT_FALSE(Shown("BubbaFull")) << "EatAll comes before the full Bubba";
    EXPECT_EQ(Played("fitness15_bubba_burp"), 0);
    h.Advance(0.25f);
    EXPECT_TRUE(Shown("BubbaFull"));
    EXPECT_EQ(Played("fitness15_bubba_burp"), 1);
    EXPECT_TRUE(Passed());
}

// The automatic eating starts once only, and only when exactly one task is left.
TEST_F(FitnessWithBubba15Test, FitnessWithBubba15BubbaEatsOnceAndOnlyAtTheEnd) {
    Open(15);
    Eater().StartAutoFood();
    h.Advance(0.2f);
    Eater().StartAutoFood();
    h.Advance(0.2f);
    EXPECT_EQ(Played("fitness15_bubba_eating"), 0);
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().size() == 4; }, 7.0f));
    EXPECT_THAT(TaskList(), ElementsAre("Burger", "ChickenLeg", "Coke", "Lemonade"));
    EXPECT_EQ(Played("fitness15_bubba_eating"), 5) << "one bite a dish";

    Open(15);
    Play("drag Burger BurgerBox\ndrag ChickenLeg Cat\n");
    h.Advance(1.5f);
    EXPECT_FALSE(Shown("BubbaMouthOpen")) << "two drinks still to go";
    EXPECT_FALSE(Eater().autFoodStarted);
}

// A poured drink goes to the bin in 0.3 s; its leftover shows in the bin only when it gets there.
TEST_F(FitnessWithBubba15Test, FitnessWithBubba15TheCanLandsInTheBinFirst) {
    Open(15);
    Play("drag Burger BurgerBox\ndrag ChickenLeg Cat\ndrag Coke BigGlass\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().size() == 2; }, 5.0f));
    h.Advance(0.15f);
    EXPECT_FALSE(Shown("CokeInBin"));
    EXPECT_TRUE(h.Get("Coke").GetComponent<engine::Image>()->enabled());
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("CokeInBin"));
    EXPECT_FALSE(h.Get("Coke").GetComponent<engine::Image>()->enabled());
}

// Eating on his own, Bubba waves both arms up and down between their two poses.
TEST_F(FitnessWithBubba15Test, FitnessWithBubba15BubbaWavesHisArmsAsHeEats) {
    Open(15);
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Eater().autFoodStarted; }, 8.0f));
    const struct {
        const char* arm;
        float down, up;
    } arms[] = {{"BubbaArmFront", 10.0f, 60.0f}, {"BubbaArmBack", -10.0f, -60.0f}};
    float offDown[2] = {1e9f, 1e9f}, offUp[2] = {1e9f, 1e9f};
    for (int frame = 0; frame < 150; ++frame) {
        h.Step();
        for (int i = 0; i < 2; ++i) {
            offDown[i] = std::min(offDown[i], std::fabs(std::remainder(Z(arms[i].arm) - arms[i].down, 360.0f)));
            offUp[i] = std::min(offUp[i], std::fabs(std::remainder(Z(arms[i].arm) - arms[i].up, 360.0f)));
        }
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(arms[i].arm);
        EXPECT_LT(offDown[i], 0.5f);
        EXPECT_LT(offUp[i], 0.5f);
    }
}

class FitnessWithBubba16Test : public FitnessLevelTest {};

TEST_F(FitnessWithBubba16Test, FitnessWithBubba16TheRegisteredSolutionWins) {
    Open(16);
    Solve();
    EXPECT_TRUE(Passed());
}

// Dyed in the pot the pickle comes back as a sausage, a copy with its own task for Bubba's hand;
// given straight to Bubba it is refused.
TEST_F(FitnessWithBubba16Test, FitnessWithBubba16TheDyedPickleIsEaten) {
    Open(16);
    ASSERT_TRUE(h.RunUntil([&] { return Played("fitness16_bubba_sigh") == 1; }, 0.1f));
    h.Advance(1.55f);
    EXPECT_EQ(Played("fitness16_bubba_sigh"), 2);
    h.Advance(1.5f);
    EXPECT_EQ(Played("fitness16_bubba_sigh"), 3);

    Play("drag Pickle BubbaHand\n");
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("PickleLook"));
    EXPECT_THAT(TaskList(), ElementsAre("Pickle", "PickleEat"));

    Play("drag Pickle DyePot\n");
    EXPECT_EQ(Played("fitness16_dye_bath"), 0);
    h.Advance(0.25f);
    EXPECT_EQ(Played("fitness16_dye_bath"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Pickle(Clone)"); }, 1.0f));
    h.Step();
    EXPECT_FALSE(Shown("Pickle")) << "the first pickle is gone";
    EXPECT_THAT(TaskList(), ElementsAre("PickleEat"));
    game::InteractibleObjectActor& copy = Object("Pickle(Clone)");
    EXPECT_EQ(copy.taskCode, "PickleEat");
    EXPECT_EQ(copy.targetObject.get(), &h.Get("BubbaHand"));
    EXPECT_TRUE(copy.interactable);
    EXPECT_EQ(h.Get("Pickle(Clone)").transform()->parent(), h.Get("Level").transform());
    EXPECT_TRUE(Shown("SausageLook"));
    EXPECT_FALSE(Shown("PickleLook"));
    h.Advance(5.0f);
    EXPECT_EQ(Played("fitness16_bubba_sigh"), 3) << "the copy does not sigh";

    Play("drag Pickle(Clone) BubbaHand\n");
    h.Advance(0.25f);
    EXPECT_TRUE(Shown("BubbaEatingArm"));
    EXPECT_TRUE(Shown("BubbaHeadEating"));
    EXPECT_THAT(TaskList(), IsEmpty());
    h.Advance(0.8f);
    EXPECT_EQ(Played("fitness16_dye_bath"), 2) << "the bite sounds like the bath";
    EXPECT_TRUE(Passed());
}

// In the pot the pickle rocks right, left, right, left, 0.15 s each, and only then is copied.
TEST_F(FitnessWithBubba16Test, FitnessWithBubba16ThePickleShakesFourTimesInThePot) {
    Open(16);
    Play("drag Pickle DyePot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Played("fitness16_dye_bath") == 1; }, 0.5f));
    auto signedZ = [&] {
        const float z = Z("Pickle");
        return z > 180.0f ? z - 360.0f : z;
    };
    EXPECT_NEAR(signedZ(), 15.0f, 0.5f);
    // Looked at 0.03 s before each rock ends.
    float wait = 0.12f;
    for (float to : {-15.0f, 15.0f, -15.0f, 15.0f}) {
        SCOPED_TRACE(to);
        h.Advance(wait);
        wait = 0.15f;
        ASSERT_FALSE(Shown("Pickle(Clone)")) << "copied before the shaking is over";
        EXPECT_NEAR(signedZ(), to, 4.0f);
    }
    EXPECT_TRUE(h.RunUntil([&] { return Shown("Pickle(Clone)"); }, 0.1f));
}

// Given the dyed pickle, Bubba raises it in 0.4 s, puts it in his mouth in 0.2 s and it is gone in
// 0.1 s: the bite sounds 0.9 s after the drop.
TEST_F(FitnessWithBubba16Test, FitnessWithBubba16TheBiteComesOnceTheArmIsUp) {
    Open(16);
    Play("drag Pickle DyePot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Pickle(Clone)"); }, 1.5f));
    h.Step();
    Play("drag Pickle(Clone) BubbaHand\n");
    h.Advance(0.85f);
    EXPECT_EQ(Played("fitness16_dye_bath"), 1);
    h.Advance(0.1f);
    EXPECT_EQ(Played("fitness16_dye_bath"), 2);
}

// After the bite Bubba chews three times (mouth 0.7, 0.5, three rounds) and his mouth is back to 1.
TEST_F(FitnessWithBubba16Test, FitnessWithBubba16BubbaChewsThreeTimes) {
    Open(16);
    Play("drag Pickle DyePot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Pickle(Clone)"); }, 1.5f));
    h.Step();
    Play("drag Pickle(Clone) BubbaHand\n");
    ASSERT_TRUE(h.RunUntil([&] { return Played("fitness16_dye_bath") == 2; }, 1.5f));
    EXPECT_EQ(DipsOver(60, 0.51f, 0.65f, [&] { return Scale("BubbaMouth").x; }), 3);
    EXPECT_NEAR(Scale("BubbaMouth").x, 1.0f, 0.01f);
}

// Bubba sniffs from the start: his head rocks up and down between its two tilts, 1 s each way.
TEST_F(FitnessWithBubba16Test, FitnessWithBubba16BubbaSniffsThePickle) {
    Open(16);
    // Each window holds a whole round.
    for (const char* tilt : {"BubbaHeadUpRef", "BubbaHeadDownRef"}) {
        const float angle = Z(tilt);
        EXPECT_LT(LowestOver(130, [&] { return TurnOff("BubbaHead", angle); }), 0.5f) << tilt;
    }
}

// A pickle whose code is neither of the two does nothing at its target.
TEST_F(FitnessWithBubba16Test, FitnessWithBubba16AnyOtherCodeDoesNothing) {
    Open(16);
    Object("Pickle").taskCode = "Cucumber";
    Play("drag Pickle DyePot\n");
    h.Advance(1.5f);
    EXPECT_EQ(Played("fitness16_dye_bath"), 0);
    EXPECT_FALSE(Shown("Pickle(Clone)"));
    EXPECT_TRUE(Shown("PickleLook"));
}

class FitnessWithBubba17Test : public FitnessLevelTest {};

TEST_F(FitnessWithBubba17Test, FitnessWithBubba17TheRegisteredSolutionWins) {
    Open(17);
    Solve();
    EXPECT_TRUE(Passed());
}

// Bubba plays with his food: the fork starts up at 20 degrees and swings down to -20 and back.
TEST_F(FitnessWithBubba17Test, FitnessWithBubba17TheForkSwingsBetweenItsPoses) {
    Open(17);
    auto forkZ = [&] { return std::remainder(h.Get("BubbaForkArm").transform()->localEulerAngles().z, 360.0f); };
    EXPECT_NEAR(forkZ(), 20.0f, 3.0f) << "a frame into the first swing";
    float low = 20, high = -20;
    for (int i = 0; i < 120; ++i) {
        h.Step();
        low = std::min(low, forkZ());
        high = std::max(high, forkZ());
    }
    EXPECT_NEAR(low, -20.0f, 0.5f);
    EXPECT_NEAR(high, 20.0f, 0.5f);
}

// The sauce on the pasta: its splat, then Bubba's happy cry, once each.
TEST_F(FitnessWithBubba17Test, FitnessWithBubba17TheSauceMakesBubbaCheer) {
    Open(17);
    Play("drag Hammer Tomato\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("SmashedTomato").interactable; }, 3.0f));
    EXPECT_EQ(Played("fitness17_bubba_happy"), 0);
    Play("drag SmashedTomato Pasta\n");
    h.Advance(0.3f);
    EXPECT_EQ(Played("fitness17_sauce"), 1);
    EXPECT_EQ(Played("fitness17_bubba_happy"), 1);
}

// At the end Cindy cheers with her head and both arms.
TEST_F(FitnessWithBubba17Test, FitnessWithBubba17CindyCheersWithBothArms) {
    Open(17);
    Play("drag Hammer Tomato\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("SmashedTomato").interactable; }, 3.0f));
    Play("drag SmashedTomato Pasta\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 1.0f));
    EXPECT_TRUE(Swapped({{"CindyHead", "CindyHeadHappy"}, {"CindyBackArm", "CindyBackArmUp"}, {"CindyFrontArm", "CindyFrontArmUp"}}));
}

// Its work done, the hammer is put down at its place, 0.2 s after its task counts.
TEST_F(FitnessWithBubba17Test, FitnessWithBubba17TheHammerIsPutDown) {
    Open(17);
    Play("drag Hammer Tomato\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().size() == 1; }, 3.0f));
    EXPECT_GT(Apart("Hammer", "HammerDownRef"), 1.0f);
    h.Advance(0.25f);
    EXPECT_LT(Apart("Hammer", "HammerDownRef"), 0.5f);
}

// The smash flashes for a tenth of a second; the flash goes as the sauce appears.
TEST_F(FitnessWithBubba17Test, FitnessWithBubba17TheSmashFlashesForATenthOfASecond) {
    Open(17);
    Play("drag Hammer Tomato\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("SmashEffect"); }, 1.5f));
    EXPECT_TRUE(Shown("Tomato"));
    h.Advance(0.05f);
    EXPECT_TRUE(Shown("SmashEffect"));
    h.Advance(0.1f);
    EXPECT_FALSE(Shown("SmashEffect"));
    EXPECT_TRUE(Shown("SmashedTomato"));
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("SmashEffect"));
}

// The hammer smashes the tomato; the sauce can be taken once the hammer is down, and on the
// pasta it ends Bubba's playing with his fork.
TEST_F(FitnessWithBubba17Test, FitnessWithBubba17TheSmashedTomatoBecomesSauce) {
    Open(17);
    const float fork = Z("BubbaForkArm");
    h.Advance(0.5f);
    EXPECT_NE(Z("BubbaForkArm"), fork) << "he plays with his food";
    Play("drag Hammer Tomato\n");
    EXPECT_FALSE(Object("Hammer").interactable);
    h.Advance(1.3f);
    EXPECT_EQ(Played("fitness17_hammer_hit"), 1);
    EXPECT_TRUE(Shown("SmashEffect"));
    h.Advance(0.15f);
    EXPECT_FALSE(Shown("Tomato"));
    EXPECT_TRUE(Shown("SmashedTomato"));
    EXPECT_FALSE(Object("SmashedTomato").interactable);
    EXPECT_THAT(TaskList(), ElementsAre("Hammer", "Sauce"));
    h.Advance(0.85f);
    EXPECT_THAT(TaskList(), ElementsAre("Sauce")) << "2.25 s after the drop";
    EXPECT_FALSE(Object("SmashedTomato").interactable);
    h.Advance(0.25f);
    EXPECT_TRUE(Object("SmashedTomato").interactable);
    EXPECT_EQ(h.Get("SmashedTomato").transform()->parent(), h.Get("Canvas").transform());

    Play("drag SmashedTomato Pasta\n");
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("PastaSauce"));
    EXPECT_FALSE(h.Get("SmashedTomato").GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(Shown("BubbaHeadHappy"));
    const float still = Z("BubbaForkArm");
    h.Advance(0.3f);
    EXPECT_EQ(Z("BubbaForkArm"), still) << "the fork loop has stopped";
    EXPECT_THAT(TaskList(), ElementsAre("Sauce"));
    h.Advance(0.15f);
    EXPECT_TRUE(Shown("CindyHeadHappy"));
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

// The sauce before the smash, or the hammer anywhere but on the tomato, does nothing.
TEST_F(FitnessWithBubba17Test, FitnessWithBubba17NothingButTheHammerOnTheTomato) {
    Open(17);
    Play("drag Hammer Pasta\n");
    h.Advance(0.5f);
    EXPECT_TRUE(Object("Hammer").interactable);
    EXPECT_TRUE(Shown("Tomato"));
    EXPECT_TRUE(StillUndecided(1.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace
