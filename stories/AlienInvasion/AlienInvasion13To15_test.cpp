#include <gmock/gmock.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion13_InnocentHumanActor.h"
#include "stories/AlienInvasion/AlienInvasion14_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion14_TreeActor.h"
#include "stories/AlienInvasion/AlienInvasion14_UfoLevelProcessOfficer.h"
#include "stories/AlienInvasion/AlienInvasionLevelTest.h"
#include "stories/AlienInvasion/AlineInvasion15_JoystickActor.h"

namespace {

using AlienLevelTest = alientest::AlienInvasionLevelTest;
using stories::agentbubba::ScreenPoint;
using testing::ElementsAre;

TEST_F(AlienLevelTest, AlienInvasion13TheRegisteredSolutionWins) {
    Open(13);
    EXPECT_THAT(TaskList(), ElementsAre("AlienIsShot"));
    Solve();
    EXPECT_TRUE(Passed());
}

// Shooting first kills the human in the way: the bullet is gone, the faces change after his fall
// and the level is lost; the money then still saves him.
TEST_F(AlienLevelTest, AlienInvasion13TheHumanInTheWayIsShot) {
    Open(13);
    Play("tap Smith\n");
    EXPECT_EQ(Played("alien13_gun_shot"), 1);
    EXPECT_TRUE(LostWithCrossAfter(0.5f, 0.6f));
    EXPECT_EQ(engine::GameObject::Find("Bullet"), nullptr);
    EXPECT_FALSE(Object("Money").interactable);
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("HumanFaceHit"));
    EXPECT_TRUE(Shown("SmithFaceShocked"));
    EXPECT_TRUE(Shown("AlienBody")) << "the alien was not reached";
    EXPECT_FALSE(Object("Smith").interactable) << "one shot";
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// Handed the money while the bullet flies, the human bends before it reaches him and the bullet
// goes on to the alien, which burns 0.3 s after the hit.
TEST_F(AlienLevelTest, AlienInvasion13MoneyHandedOverInFlightStillSavesHim) {
    Open(13);
    Play("tap Smith\n");
    Play("drag Money Human 0.05\n");
    EXPECT_FALSE(Shown("HumanBent")) << "the note is on its way to his hand";
    h.Advance(0.22f);
    ASSERT_TRUE(Shown("HumanBent"));
    EXPECT_EQ(engine::GameObject::Find("HumanStanding"), nullptr);
    EXPECT_EQ(Played("alien13_happy_woo"), 1);
    EXPECT_FALSE(Lost(0.8f));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("AlienAshes"); }, 1.0f));
    EXPECT_FALSE(Shown("AlienBody"));
    EXPECT_TRUE(Passed());
}

// The alien's four arms swing between their start and raised poses, each at its own pace.
TEST_F(AlienLevelTest, AlienInvasion13TheArmsSwing) {
    Open(13);
    h.Advance(0.4f - engine::Time::deltaTime());
    EXPECT_NEAR(Z("AlienArm1"), 40.0f, 0.5f);
    EXPECT_NEAR(Z("AlienArm3"), 25.0f, 3.0f);
    h.Advance(0.55f);
    EXPECT_NEAR(game::agentbubba::SignedZ(h.Get("AlienArm1").transform()), 0.0f, 2.0f) << "back at its start";
}

class AlienInvasion14Test : public AlienLevelTest {
protected:
    float TreeHeight() { return Rect("Tree").rect().height; }
    void SlideTree(float dy, float seconds = 1.0f) {
        const engine::Vector2 foot = Rect("Tree").anchoredPosition();
        Play("drag Tree " + ScreenPoint({foot.x, foot.y + TreeHeight() / 2 + dy}) + " " + std::to_string(seconds) + "\n");
    }
};

TEST_F(AlienInvasion14Test, TheRegisteredSolutionWins) {
    Open(14);
    EXPECT_THAT(TaskList(), ElementsAre("UfoIsCaptured"));
    Solve();
    EXPECT_TRUE(Passed());
}

// Left alone, the bomb charges for 6 s, its laser fires for 0.4 s and kills Smith: the cross half
// a second later. The answer then still wins.
TEST_F(AlienInvasion14Test, TheChargedBombKillsSmith) {
    Open(14);
    EXPECT_FALSE(Object("Tree").interactable);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Laser"); }, 6.1f));
    EXPECT_GT(engine::Time::time(), 5.9f);
    EXPECT_TRUE(Shown("LaserHitSign"));
    EXPECT_TRUE(LostWithCrossAfter(0.5f, 0.45f));
    EXPECT_TRUE(Shown("SmithDead"));
    EXPECT_FALSE(Shown("LaserBomb"));
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// A shot that breaks the glass while the laser already fires does not save Smith.
TEST_F(AlienInvasion14Test, AShotDuringTheLaserIsTooLate) {
    Open(14);
    ASSERT_TRUE(h.RunUntil([&] { return engine::Time::time() > 5.5f; }, 6.0f));
    Play("tap Smith\n");
    ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::AlienInvasion14_UfoLevelProcessOfficer>().gotShot; }, 1.0f));
    EXPECT_TRUE(Shown("UfoGlassBroken"));
    EXPECT_TRUE(Lost(1.0f));
    EXPECT_TRUE(Shown("SmithDead"));
}

// The tree takes the slide only after the shot; a short slide leaves it growable, downward it
// never shrinks below 508, and grown past 95 % it sends Smith up.
TEST_F(AlienInvasion14Test, TheTreeGrowsWithTheSlide) {
    Open(14);
    SlideTree(300);
    EXPECT_NEAR(TreeHeight(), 508.0f, 0.5f) << "before the shot";
    Play("tap Smith\nwaitfor UfoGlassBroken\n");
    EXPECT_TRUE(Object("Tree").interactable);
    SlideTree(-200);
    EXPECT_NEAR(TreeHeight(), 508.0f, 0.5f);
    SlideTree(300);
    EXPECT_NEAR(TreeHeight(), 508.0f + 360.0f, 2.0f);
    EXPECT_TRUE(Object("Tree").interactable);
    EXPECT_FALSE(Shown("SmithClimbing"));
    SlideTree(300);
    EXPECT_NEAR(TreeHeight(), 1228.0f, 2.0f) << "just short of 95 %";
    EXPECT_TRUE(Object("Tree").interactable);
    SlideTree(100);
    EXPECT_GT(TreeHeight(), 1235.0f);
    EXPECT_LT(TreeHeight(), 1240.0f) << "it stops growing the moment Smith is called";
    EXPECT_FALSE(Object("Tree").interactable);
    EXPECT_TRUE(Shown("SmithClimbing"));
}

// The climb: five legs of 0.3 s up the trunk, then the jump, whose drop starts when its 0.4 s
// glide ends; the capture comes 0.15 s later.
TEST_F(AlienInvasion14Test, SmithClimbsAndJumpsIntoTheUfo) {
    Open(14);
    Play("tap Smith\nwaitfor UfoGlassBroken\n");
    EXPECT_TRUE(Shown("UfoAlienStunned"));
    SlideTree(300);
    SlideTree(300);
    ASSERT_FALSE(Shown("SmithClimbing"));
    // The last few pixels call him, at the end of a short slide.
    SlideTree(10, 0.05f);
    ASSERT_TRUE(Shown("SmithClimbing"));
    const float started = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Apart("Smith", "SmithClimbRef4") < 0.5f; }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - started, 1.5f, 0.12f);
    EXPECT_EQ(Played("alien14_climb"), 1);
    h.Advance(0.4f);
    EXPECT_NEAR(h.Get("Smith").transform()->position().x, h.Get("SmithClimbRef6").transform()->position().x, 0.5f);
    EXPECT_NEAR(h.Get("Smith").transform()->position().y, h.Get("SmithClimbRef5").transform()->position().y, 0.5f);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("SmithHoldingAlien"); }, 0.3f));
    EXPECT_NEAR(engine::Time::time() - started, 2.05f, 0.12f);
    EXPECT_TRUE(TaskList().empty());
}

class AlienInvasion15Test : public AlienLevelTest {
protected:
    game::AlineInvasion15_JoystickActor& Stick(const char* name) {
        return *h.Get(name).GetComponent<game::AlineInvasion15_JoystickActor>();
    }
    void Step(const char* joystick, int times) {
        for (int i = 0; i < times; ++i) Play(std::string("tap ") + joystick + "\nwait 0.3\n");
    }
    int Lit(const std::string& joystick) {
        int n = 0;
        for (int i = 1; i <= 5; ++i) n += Shown(joystick + "Light" + std::to_string(i)) ? 1 : 0;
        return n;
    }
};

TEST_F(AlienInvasion15Test, TheRegisteredSolutionWins) {
    Open(15);
    EXPECT_THAT(TaskList(), ElementsAre("PanelOpened"));
    Solve();
    EXPECT_TRUE(Shown("LidOpen"));
    EXPECT_TRUE(Passed());
}

// Each touch steps a joystick on, lighting as many lights as its position; the sixth wraps it back
// to the first with the regress sound.
TEST_F(AlienInvasion15Test, AJoystickStepsThroughSixPositions) {
    Open(15);
    struct Case {
        int steps, position;
    } cases[] = {{1, 1}, {2, 3}, {2, 5}, {1, 0}, {2, 2}};
    for (const Case& c : cases) {
        Step("JoystickRight", c.steps);
        SCOPED_TRACE(Stick("JoystickRight").level);
        EXPECT_EQ(Lit("JoystickRight"), c.position);
        EXPECT_LT(Apart("JoystickRight", ("JoystickRightPos" + std::to_string(c.position)).c_str()), 0.5f);
    }
    EXPECT_EQ(Played("alien15_regress"), 1);
    EXPECT_EQ(Played("alien15_progress"), 7);
    EXPECT_TRUE(StillUndecided(1.0f));
}

// One joystick on its goal is not enough, the other too must be; overshooting goes round again,
// and the button sends the left one home.
TEST_F(AlienInvasion15Test, BothGoalsAtOnceOpenThePanel) {
    Open(15);
    Step("JoystickRight", 6);
    EXPECT_TRUE(StillUndecided(1.0f)) << "past its goal while the left one was not on its own";
    Step("JoystickLeft", 3);
    EXPECT_TRUE(StillUndecided(1.0f)) << "the right one wrapped to 0";
    Step("JoystickLeft", 1);
    const int regressed = Played("alien15_regress");
    Play("tap ResetButton\nwait 0.3\n");
    EXPECT_EQ(Played("alien15_regress"), regressed) << "a reset is no wrap";
    EXPECT_EQ(Stick("JoystickLeft").level, 0);
    EXPECT_EQ(Lit("JoystickLeft"), 0);
    EXPECT_LT(Apart("JoystickLeft", "JoystickLeftPos0"), 0.5f);
    EXPECT_FALSE(Object("ResetButton").interactable);
    Step("JoystickRight", 5);
    EXPECT_TRUE(StillUndecided(1.0f));
    Step("JoystickLeft", 3);
    EXPECT_FALSE(Object("JoystickLeft").interactable);
    EXPECT_FALSE(Object("JoystickRight").interactable);
    EXPECT_TRUE(Passed());
}

// A reset that itself brings both to their goals opens the panel.
TEST_F(AlienInvasion15Test, AResetOntoTheGoalsOpensThePanel) {
    Open(15);
    Stick("JoystickLeft").goalLevel = 0;
    Step("JoystickLeft", 2);
    Step("JoystickRight", 5);
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("tap ResetButton\nwait 0.3\n");
    EXPECT_TRUE(Passed());
}

}  // namespace
