#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_ButtonActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_DoorActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho7_PeopleActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho8_BruteActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoLevelTest.h"

namespace {

using sjvtest::SmithJoeVWhoLevelTest;

// ---- level 6

class SmithJoeVWho6Test : public SmithJoeVWhoLevelTest {
protected:
    void SetUp() override { Open(6); }
    // Presses a button `times` times, each after its press animation (0.2 s).
    void Press(int button, int times) {
        for (int i = 0; i < times; ++i) Play("tap Button" + std::to_string(button) + "\nwait 0.25\n");
    }
    game::SmithJoeVWho6_ButtonActor& Button(int n) {
        return *h.Get(("Button" + std::to_string(n)).c_str()).GetComponent<game::SmithJoeVWho6_ButtonActor>();
    }
    int GreenButtons() { return LevelOf<game::SmithJoeVWho6_DoorActor>().successfulButtonCount; }
};

TEST_F(SmithJoeVWho6Test, TheRegisteredSolutionWins) {
    Solve();
    EXPECT_TRUE(Shown("DoorOpen"));
    EXPECT_TRUE(h.RunUntil([&] { return Shown("Joe2"); }, 2.5f));
    EXPECT_TRUE(Shown("Smith2"));
    EXPECT_TRUE(Passed(20.0f));
}

// Pressing a button beyond its number, or the faulty one up to its own number, breaks it: its
// pieces fall, and the level fails 0.5 s later and starts over.
TEST_F(SmithJoeVWho6Test, AButtonPressedTooOftenBreaksAndLoses) {
    struct Case {
        const char* name;
        int button, presses, pieces;
    } cases[] = {
        {"one press too many", 2, 2, 2},
        {"the faulty one at its number", 3, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(6);
        Press(c.button, c.presses - 1);
        EXPECT_FALSE(Lost(0.0f));
        Play("tap Button" + std::to_string(c.button) + "\n");
        EXPECT_TRUE(LostWithCrossSoonAfter(0.5f));
        const std::string n = std::to_string(c.button);
        EXPECT_TRUE(Shown("Button" + n + "Broken"));
        EXPECT_FALSE(Shown("Button" + n + "Complete"));
        EXPECT_FALSE(Object(("Button" + n).c_str()).interactable);
        h.Advance(0.2f);
        const float floor = Position("Floor").y;
        for (int p = 1; p <= c.pieces; ++p)
            EXPECT_NEAR(Position(("Button" + n + "Piece" + std::to_string(p)).c_str()).y, floor, 1.0f) << p;
        EXPECT_TRUE(Restarted());
    }
}

// The sticker, put on after some presses, relabels the faulty button 2 and starts its count
// afresh; two presses then turn it green.
TEST_F(SmithJoeVWho6Test, TheStickerRelabelsTheFaultyButton) {
    Press(3, 2);
    Play("drag Sticker Button3\nwait 0.2\n");
    EXPECT_EQ(Button(3).targetNumber, 2);
    EXPECT_EQ(Button(3).currentNumber, 0);
    EXPECT_EQ(h.Get("Button3Number").GetComponent<engine::Text>()->text(), "2");
    EXPECT_FALSE(PictureOn("Sticker"));
    EXPECT_FALSE(Shown("StickerLabel"));
    h.Step();
    EXPECT_EQ(h.Get("Button3Broken").transform()->childCount(), 2);
    Press(3, 2);
    EXPECT_EQ(GreenButtons(), 1);
    EXPECT_EQ(Played("sjv6_button_green"), 1);
    EXPECT_TRUE(StillUndecided(1.0f));
}

// A press during the press animation is not taken.
TEST_F(SmithJoeVWho6Test, APressDuringThePressAnimationIsNotTaken) {
    Play("tap Button1\nwait 0.05\ntap Button1\n");
    EXPECT_EQ(Button(1).currentNumber, 1);
    h.Advance(0.2f);
    EXPECT_TRUE(Object("Button1").interactable);
    Play("tap Button1\n");
    EXPECT_EQ(Button(1).currentNumber, 2);
}

// Through the open door Eddie shoots Smith, then, 0.6 s after that hit and a 0.5 s flight, Joe,
// whose hit is the win.
TEST_F(SmithJoeVWho6Test, EddieShootsSmithThenJoe) {
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Smith2"); }, 2.0f));
    const float smithHit = engine::Time::time();
    EXPECT_TRUE(Shown("Joe1"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Joe2"); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - smithHit, 1.1f, 0.04f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
}

// With all six green the door opens at once and no button takes a press any more, not even the
// last one pressed, after its animation.
TEST_F(SmithJoeVWho6Test, AnOpenDoorLocksEveryButton) {
    Play("drag Sticker Button3\n");
    const int presses[6] = {2, 1, 2, 4, 1, 1};
    for (int b = 0; b < 6; ++b) Press(b + 1, presses[b]);
    EXPECT_EQ(GreenButtons(), 5);
    Play("tap Button6\n");
    EXPECT_TRUE(Shown("DoorOpen"));
    EXPECT_EQ(Played("sjv6_door_open"), 1);
    h.Advance(0.3f);
    for (int b = 1; b <= 6; ++b) EXPECT_FALSE(Object(("Button" + std::to_string(b)).c_str()).interactable) << b;
    Play("tap Button6\nwait 0.1\ntap Button2\n");
    EXPECT_EQ(Button(6).currentNumber, 2);
    EXPECT_FALSE(Lost(0.0f));
    EXPECT_TRUE(Passed());
}

// ---- level 7

class SmithJoeVWho7Test : public SmithJoeVWhoLevelTest {
protected:
    void SetUp() override { Open(7); }
    game::SmithJoeVWho7_PeopleActor& Ram() { return LevelOf<game::SmithJoeVWho7_PeopleActor>(); }
    float Swing() { return std::remainder(Z("Ram"), 360.0f); }
};

TEST_F(SmithJoeVWho7Test, TheRegisteredSolutionWins) {
    Solve();
    EXPECT_TRUE(Passed());
}

// Pushes spaced more than the swing and its return (0.3 + 0.5 s) apart never get past the first
// entry: each goes to the first angle, to alternate sides, the first one negated.
TEST_F(SmithJoeVWho7Test, SlowPushesNeverGetPastTheFirstSwing) {
    const float first = Ram().rotateList.front();
    for (int push = 0; push < 4; ++push) {
        SCOPED_TRACE(push);
        Play("tap Ram\n");
        const float to = push % 2 == 0 ? -first : first;
        EXPECT_TRUE(h.RunUntil([&] { return std::fabs(Swing() - to) < 0.5f; }, 0.3f));
        h.Advance(0.6f);
        EXPECT_EQ(Ram().swipeStackCounter, 0);
        EXPECT_NEAR(Swing(), 0.0f, 0.5f);
    }
    EXPECT_FALSE(Shown("WallCrack"));
    EXPECT_TRUE(StillUndecided(1.0f));
}

// Quick pushes climb the list, alternating sides; the last cracks the wall and further pushes do
// nothing.
TEST_F(SmithJoeVWho7Test, QuickPushesClimbTheListToTheCrack) {
    const std::vector<float> angles = Ram().rotateList;
    float side = -1.0f;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        SCOPED_TRACE(i);
        Play("tap Ram\n");
        const float to = side * angles[i];
        EXPECT_TRUE(h.RunUntil([&] { return std::fabs(Swing() - to) < 0.5f; }, 0.3f));
        side = -side;
        h.Advance(0.1f);
    }
    EXPECT_TRUE(Shown("WallCrack"));
    EXPECT_EQ(Played("sjv7_break_wall"), 1);
    EXPECT_LT(std::fabs(Position("RamLog").x - Position("Wall").x), 120.0f) << "the last swing ends in the wall";
    Play("wait 0.3\ntap Ram\n");
    EXPECT_EQ(Ram().swipeStackCounter, static_cast<int>(angles.size()));
    EXPECT_TRUE(Passed());
}

// The last swing gathers speed into the wall (slow at first), and when it lands the log is drawn
// no more: the crack takes its place.
TEST_F(SmithJoeVWho7Test, TheLastSwingSpeedsUpIntoTheWall) {
    const std::vector<float> angles = Ram().rotateList;
    float side = -1.0f;
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        Play("tap Ram\n");
        const float to = side * angles[i];
        ASSERT_TRUE(h.RunUntil([&] { return std::fabs(Swing() - to) < 0.5f; }, 0.3f));
        side = -side;
        h.Advance(0.1f);
    }
    const float from = Swing(), to = side * angles.back();
    Play("tap Ram\n");
    EXPECT_LT((Swing() - from) / (to - from), 0.15f) << "still slow at the start";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("WallCrack"); }, 0.4f));
    EXPECT_FALSE(Shown("RamLog"));
}

// ---- level 8

class SmithJoeVWho8Test : public SmithJoeVWhoLevelTest {
protected:
    void SetUp() override { Open(8); }
    game::SmithJoeVWho8_BruteActor& Brute() { return LevelOf<game::SmithJoeVWho8_BruteActor>(); }
};

// The rose in time: he stops where he is, takes it a second later, falls in love, and the tick
// comes 1.5 s after that.
TEST_F(SmithJoeVWho8Test, TheRoseInTimeWins) {
    Play("wait 2\n");
    Solve();
    EXPECT_TRUE(Shown("BruteRoseArm"));
    EXPECT_FALSE(Shown("BruteArm1"));
    EXPECT_EQ(Played("sjv8_romantic"), 1);
    const engine::Vector2 stopped = At("Brute");
    h.Advance(1.05f);
    EXPECT_EQ(At("Brute"), stopped);
    EXPECT_TRUE(Shown("BruteRose"));
    EXPECT_TRUE(Shown("BruteFace2"));
    EXPECT_FALSE(EffectCame(1.4f));
    EXPECT_TRUE(Shown("Smith1"));
    EXPECT_TRUE(Passed());
}

// Without the rose he reaches them after 6 s and knocks both down; the cross comes 0.5 s after the
// second blow and the alley starts over, where the rose then wins.
TEST_F(SmithJoeVWho8Test, WithoutTheRoseBothAreKnockedDown) {
    h.Advance(6.0f);
    EXPECT_TRUE(Shown("Smith1"));
    h.Advance(0.35f);
    EXPECT_TRUE(Shown("Smith2"));
    EXPECT_TRUE(Shown("Joe1"));
    EXPECT_FALSE(Lost(0.0f));
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("Joe2"));
    EXPECT_TRUE(LostWithCrossSoonAfter(0.5f));
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Once his blows have started the rose is not taken: no love, no win, the loss goes on.
TEST_F(SmithJoeVWho8Test, ARoseGivenOnceTheBlowsHaveStartedIsIgnored) {
    h.Advance(6.05f);
    ASSERT_TRUE(Brute().striking);
    Play("drag Rose Brute 0.2\n");
    EXPECT_TRUE(PictureOn("Rose"));
    EXPECT_FALSE(Shown("BruteRoseArm"));
    EXPECT_EQ(Played("sjv8_romantic"), 0);
    h.Advance(1.2f);
    EXPECT_TRUE(Shown("Joe2"));
    EXPECT_FALSE(Shown("BruteFace2"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    EXPECT_TRUE(Restarted());
}

// Smith and Joe tremble until the level is left.
TEST_F(SmithJoeVWho8Test, SmithAndJoeTremble) {
    for (const char* who : {"Smith1", "Joe1"}) {
        SCOPED_TRACE(who);
        const float rest = Z(who);
        EXPECT_TRUE(h.RunUntil([&] { return std::fabs(std::remainder(Z(who) - rest, 360.0f)) > 1.5f; }, 0.6f));
    }
}

}  // namespace
