#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "stories/Tom/TomLevelTest.h"

namespace {

using engine::Vector2;
using tomtest::Played;
using tomtest::TomLevelTest;

float ScaleXOf(testkit::GameHarness& h, const char* name) { return h.Get(name).transform()->localScale().x; }

const char* kHelmet = "tap TurtleOpen\nwaitfor TurtleClosed\ndrag TurtleClosed gorilla\n";

// Only full arms and the helmet win the fight; a weaker gorilla loses, and after the cross the
// level is as it began and can be won.
TEST_F(TomLevelTest, Tom25OnlyAFullyPreparedGorillaWins) {
    struct Case {
        float pump;
        bool helmet;
        bool wins;
    };
    for (Case c : {Case{0.8f, true, false}, Case{1.3f, false, false}, Case{1.3f, true, true}}) {
        SCOPED_TRACE(std::to_string(c.pump) + (c.helmet ? " with helmet" : " bare"));
        Open(25);
        if (c.helmet) Play(kHelmet);
        Play("hold ArmButton " + std::to_string(c.pump) + "\n");
        EXPECT_NEAR(ScaleXOf(h, "ArmTop"), std::min(1.15f, 1.0f + 0.15f * c.pump), 0.02f);
        Play("tap FightButton\n");
        if (c.wins) {
            EXPECT_TRUE(h.RunUntil([&] { return Shown("LionsLost"); }, 1.2f));
            EXPECT_TRUE(Passed());
            continue;
        }
        ASSERT_TRUE(h.RunUntil([&] { return Shown("GorillaLost"); }, 1.2f));
        EXPECT_FALSE(Shown("LionsLost"));
        ASSERT_TRUE(EffectCame(2.5f));
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        ASSERT_TRUE(h.RunUntil([&] { return !Effect(); }, 4.0f));
        h.Step();
        EXPECT_TRUE(Shown("gorilla"));
        EXPECT_FALSE(Shown("GorillaLost"));
        EXPECT_FALSE(Shown("Helmet"));
        EXPECT_TRUE(Shown("TurtleOpen"));
        EXPECT_FALSE(Shown("TurtleClosed"));
        EXPECT_FLOAT_EQ(ScaleXOf(h, "ArmTop"), 1.0f);
        EXPECT_FLOAT_EQ(ScaleXOf(h, "ArmBot"), 1.0f);
        EXPECT_TRUE(h.Get("FightButton").GetComponent<engine::Button>()->interactable());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// Each arm must reach its own full size; one arm short loses.
TEST_F(TomLevelTest, Tom25EachArmMustBeFull) {
    struct Case {
        float top, bottom;
        bool wins;
    };
    for (Case c : {Case{1.15f, 1.24f, false}, Case{1.14f, 1.25f, false}, Case{1.15f, 1.25f, true}}) {
        SCOPED_TRACE(std::to_string(c.top) + " " + std::to_string(c.bottom));
        Open(25);
        Play(kHelmet);
        h.Get("ArmTop").transform()->SetLocalScale({c.top, c.top, c.top});
        h.Get("ArmBot").transform()->SetLocalScale({c.bottom, c.bottom, c.bottom});
        Play("tap FightButton\n");
        EXPECT_EQ(h.RunUntil([&] { return Shown("LionsLost"); }, 1.2f), c.wins);
        if (c.wins) EXPECT_TRUE(Passed());
        else EXPECT_TRUE(EffectCame(2.5f));
    }
}

// The fight button is dead through a fight, and the cross comes a second after the cloud has
// settled.
TEST_F(TomLevelTest, Tom25TheCrossComesASecondAfterTheCloud) {
    Open(25);
    Play("tap FightButton\n");
    EXPECT_FALSE(h.Get("FightButton").GetComponent<engine::Button>()->interactable());
    Play("tap FightButton\n");
    EXPECT_EQ(tomtest::Played(h, "tom25_fight"), 1);
    EXPECT_TRUE(StillUndecided(2.7f));
    EXPECT_TRUE(EffectCame(0.5f));
}

// The strength is tested again when the cloud settles: arms pumped full after the first test win
// although the gorilla looked beaten.
TEST_F(TomLevelTest, Tom25ArmsPumpedDuringTheFightStillWin) {
    Open(25);
    Play(kHelmet);
    Play("hold ArmButton 0.5\ntap FightButton\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("GorillaLost"); }, 1.2f));
    Play("hold ArmButton 0.7\n");
    EXPECT_TRUE(Passed());
}

// The arms never shrink by themselves and stop at their full size.
TEST_F(TomLevelTest, Tom25TheArmsGrowOnlyWhileThePumpIsHeld) {
    Open(25);
    Play("hold ArmButton 0.4\n");
    const float top = ScaleXOf(h, "ArmTop");
    h.Advance(1.0f);
    EXPECT_FLOAT_EQ(ScaleXOf(h, "ArmTop"), top);
    Play("hold ArmButton 2.0\n");
    EXPECT_FLOAT_EQ(ScaleXOf(h, "ArmTop"), 1.15f);
    EXPECT_FLOAT_EQ(ScaleXOf(h, "ArmBot"), 1.25f);
}

const char* kStick = "drag Stick snakeTrig\n";
const char* kApples = "drag Apple1 boar\ndrag Apple2 boar\ndrag Apple3 boar\ndrag Apple4 boar\n";

// Four apples before the lion is down the slope come back, and the count starts again.
TEST_F(TomLevelTest, Tom26TheLionFallsInThreeStagesInOrder) {
    Open(26);
    const Vector2 apple = At("Apple1");
    Play(kApples);
    h.Advance(0.6f);
    EXPECT_EQ(At("Apple1"), apple);
    EXPECT_TRUE(h.Get("Apple1").GetComponent<game::DraggableItem>()->enabled());
    Play(kStick);  // the lion has not been knocked yet
    h.Advance(1.0f);
    EXPECT_FLOAT_EQ(ScaleXOf(h, "Snake"), 0.4f);
    // Released beside the mushroom the gorilla glides back.
    const Vector2 gorilla = At("Gorilla");
    Play("drag Gorilla 900,900\n");
    h.Advance(0.6f);
    EXPECT_EQ(At("Gorilla"), gorilla);
    Play("drag Gorilla mushroomTrig\n");
    const Vector2 lion = At("lion");
    ASSERT_TRUE(h.RunUntil([&] { return At("lion") != lion; }, 4.0f)) << "the gorilla's bounce hits the lion";
    h.Advance(1.1f);
    EXPECT_NEAR((At("lion") - At("LionPos2")).magnitude(), 0.0f, 1.0f);
    Play("drag Gorilla mushroomTrig\n");  // it jumped already: nothing more
    Play(kApples);  // stage 1: they come back
    h.Advance(0.6f);
    EXPECT_EQ(At("Apple1"), apple);
    Play(kStick);
    EXPECT_TRUE(h.RunUntil([&] { return Shown("LionStartled"); }, 0.7f));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("lion"); }, 1.2f));
    EXPECT_EQ(h.Get("LionFace").GetComponent<engine::Image>()->sprite().name(), "tom26_lion_scared");
    h.Advance(1.1f);
    EXPECT_NEAR((At("lion") - At("LionPos3")).magnitude(), 0.0f, 1.0f);
    EXPECT_FALSE(Sent("c_complete_story_tom"));
    Play("drag Apple1 boar\ndrag Apple2 boar\ndrag Apple3 boar\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Apple4 boar\n");
    // The lion drops when the cloud has faded, a second after the fourth apple is eaten.
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("LionKnockedOut"));
    EXPECT_FALSE(Sent("c_complete_story_tom")) << "reported with the knock-out";
    EXPECT_TRUE(h.RunUntil([&] { return Shown("LionKnockedOut"); }, 0.6f));
    EXPECT_TRUE(Sent("c_complete_story_tom"));
    EXPECT_TRUE(Passed());
}

// The gorilla dragged straight onto the lion knocks it too, which opens the second stage.
TEST_F(TomLevelTest, Tom26TheGorillaKnocksTheLionAtEveryContact) {
    Open(26);
    Play("drag Gorilla lion\n");
    h.Advance(1.2f);
    EXPECT_NEAR((At("lion") - At("LionPos2")).magnitude(), 0.0f, 1.0f);
    Play(kStick);
    EXPECT_TRUE(h.RunUntil([&] { return Shown("LionStartled"); }, 0.7f));
}

// The lion's stages open once its spin has ended: a poke while the knocked lion still spins does
// nothing, the stick pokes once, and apples eaten while the scared lion spins come back.
TEST_F(TomLevelTest, Tom26EachStageOpensWhenTheLionHasLanded) {
    Open(26);
    Play("drag Gorilla lion\n");
    Play(kStick);  // the lion still spins
    h.Advance(0.7f);
    EXPECT_FALSE(Shown("LionStartled"));
    EXPECT_FLOAT_EQ(ScaleXOf(h, "Snake"), 0.4f);
    Play("drag Apple1 boar\ndrag Apple2 boar\ndrag Apple3 boar\n");
    Play(kStick);
    Play("wait 0.3\n");
    Play(kStick);  // poked once: the stick is done
    // The scared lion spins from 1.5 s to 2.5 s after the poke; the fourth apple is eaten within it.
    ASSERT_TRUE(h.RunUntil([&] { return Played(h, "tom26_lion_fall2") == 1; }, 1.5f));
    Play("drag Apple4 boar\n");
    h.Advance(0.6f);
    EXPECT_EQ(Played(h, "tom26_lion_scared"), 1);
    EXPECT_TRUE(h.Get("Apple4").GetComponent<game::DraggableItem>()->enabled()) << "given back";
    EXPECT_TRUE(StillUndecided(1.5f));
    Play(kApples);
    EXPECT_TRUE(Passed());
}

// Each press of the end screen's button opens the start screen. (The level flow plays the
// story's end marker as a new start, so the screen is opened here by its scene's name.)
TEST_F(TomLevelTest, Tom999LeadsBackToTheStartScreen) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Open(26);
        game::GameManager::LoadScene("Tom999");
        ASSERT_TRUE(h.WaitForScene("Tom999", 2.0f));
        h.Steps(2);
        Play("tap BackToStoriesButton\n");
        EXPECT_TRUE(h.WaitForScene("StartScreen", 3.0f));
        EXPECT_EQ(h.game().GetCurrentLevel(game::Story::Tom), 0);
        EXPECT_EQ(h.game().lastCalledFrom, "Tom999");
    }
}

}  // namespace
