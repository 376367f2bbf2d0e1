#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho18.h"
#include "stories/SmithJoeVWho/SmithJoeVWho19.h"
#include "stories/SmithJoeVWho/SmithJoeVWho20.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeTest.h"

namespace {

using vwhotest::EscapeLevelTest;

class SmithJoeVWho18Test : public EscapeLevelTest {};

TEST_F(SmithJoeVWho18Test, TheRegisteredSolutionWins) {
    Open(18);
    Solve();
    ASSERT_GT(SecondsUntilWon(5.0f), 0.0f);
    EXPECT_FALSE(Playing("vwho18_gunfight"));
    EXPECT_TRUE(Passed());
}

// The crossbow is locked until the water has woken Joe; the glass pours once.
TEST_F(SmithJoeVWho18Test, TheWaterComesFirst) {
    Open(18);
    Play("drag Crossbow JoeHands\n");
    EXPECT_FALSE(Shown("JoeCrossbow"));
    EXPECT_TRUE(Shown("JoeAsleep"));
    Play("tap Glass\n");
    EXPECT_FALSE(Object("Glass").interactable);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("WaterDrop"); }, 1.0f));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("JoeAwake"); }, 1.0f));
    EXPECT_FALSE(Shown("WaterDrop"));
    EXPECT_TRUE(Object("Crossbow").interactable);
    Play("tap Glass\n");
    h.Advance(1.0f);
    EXPECT_EQ(Played("vwho18_pour"), 1);
    EXPECT_LT(Apart("Glass", "GlassNormalRef"), 1.0f);
}

// The arrow in the pipe ends the shoot-out where it stands and lets out the steam; the first
// cloud to finish its four rounds (16 steps of 0.2 s) makes Eddie cry, and the level is won once.
TEST_F(SmithJoeVWho18Test, TheSteamEndsTheShootOut) {
    Open(18);
    EXPECT_TRUE(Playing("vwho18_gunfight"));
    Play("tap Glass\nwaitfor JoeAwake\ndrag Crossbow JoeHands\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Steam"); }, 2.0f));
    EXPECT_FALSE(Shown("SmithBulletTargets"));
    EXPECT_FALSE(Drawn("EddieBullet"));
    EXPECT_FALSE(Shown("EddieFlash"));
    EXPECT_FALSE(Playing("vwho18_gunfight"));
    const engine::Vector3 bullet = Position("SmithBullet");
    EXPECT_NEAR(SecondsUntilWon(4.0f), 3.2f, 0.05f);
    EXPECT_TRUE(Shown("EddieFaceCrying"));
    EXPECT_FALSE(Shown("SteamPuff1"));
    EXPECT_FALSE(Shown("SteamPuff3"));
    EXPECT_LT(engine::Vector3::Distance(Position("SmithBullet"), bullet), 0.1f) << "stopped where it stood";
    EXPECT_TRUE(Passed());
    EXPECT_EQ(Played("vwho18_cry"), 1);
}

// The shoot-out goes on as long as nobody stops it: seconds in, both bullets still fly.
TEST_F(SmithJoeVWho18Test, TheShootOutGoesOn) {
    Open(18);
    h.Advance(8.0f);
    for (const char* bullet : {"SmithBullet", "EddieBullet"}) {
        SCOPED_TRACE(bullet);
        const engine::Vector3 from = Position(bullet);
        float furthest = 0.0f;
        for (int frame = 0; frame < 30; ++frame) {
            h.Step();
            furthest = std::max(furthest, engine::Vector3::Distance(from, Position(bullet)));
        }
        EXPECT_GT(furthest, 50.0f);
    }
}

// The crossbow handed over: in Joe's hands 0.2 s after the drop (its own picture off), Joe steps to
// his place in 0.4 s and shoots, and the arrow reaches the pipe 0.6 s later; the puffs then shrink
// to 0.8 of the steam's size and grow back.
TEST_F(SmithJoeVWho18Test, JoeShootsThePipe) {
    Open(18);
    Play("tap Glass\nwaitfor JoeAwake\ndrag Crossbow JoeHands\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("JoeCrossbow"); }, 0.3f));
    const float handed = engine::Time::time();
    EXPECT_FALSE(Drawn("Crossbow"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("JoeShooting"); }, 0.6f));
    EXPECT_NEAR(engine::Time::time() - handed, 0.4f, 0.04f);
    EXPECT_FALSE(Shown("JoeAwake"));
    EXPECT_EQ(Played("vwho18_crossbow"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Steam"); }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - handed, 1.0f, 0.04f);
    const float big = h.Get("Smoke").transform()->localScale().x;
    float smallest = big;
    for (int frame = 0; frame < 30; ++frame) {
        h.Step();
        smallest = std::min(smallest, h.Get("SteamPuff1").transform()->localScale().x);
    }
    EXPECT_NEAR(smallest, 0.8f * big, 0.02f);
    EXPECT_NEAR(h.Get("SteamPuff1").transform()->localScale().x, big, 0.05f);
}

class SmithJoeVWho19Test : public EscapeLevelTest {
protected:
    game::SmithJoeVWho19_EddieActor& Eddie() { return LevelOf<game::SmithJoeVWho19_EddieActor>(); }
};

TEST_F(SmithJoeVWho19Test, TheRegisteredSolutionWins) {
    Open(19);
    Solve();
    ASSERT_GT(SecondsUntilWon(8.0f), 0.0f);
    EXPECT_TRUE(Shown("DoorClosed"));
    ASSERT_TRUE(h.RunUntil([&] { return Apart("Eddie", "EddieDoorRef1") < 1.0f; }, 5.0f));
    h.Advance(0.5f);
    EXPECT_FALSE(ChildOf("Eddie", "EddieDoorRef2")) << "held by the broken lock";
    EXPECT_TRUE(Passed());
}

// With the lock intact Eddie reaches the door after 6 s, opens it, walks out mirrored and the loss
// comes a fifth of his 1.5 s exit later; the bullet is no longer usable and a late hammer changes
// nothing. The level can then still be won.
TEST_F(SmithJoeVWho19Test, EddieEscapesThroughAnIntactLock) {
    Open(19);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BruteFallen"); }, 2.5f));
    EXPECT_TRUE(Object("BulletShell").interactable);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("DoorOpen"); }, 4.5f));
    EXPECT_FALSE(Object("BulletShell").interactable);
    EXPECT_TRUE(LevelOf<game::SmithJoeVWho19_JoeActor>().cantShoot);
    EXPECT_LT(h.Get("Eddie").transform()->localScale().x, 0.0f);
    Play("tap Hammer\n");
    EXPECT_FALSE(Lost(0.15f));
    EXPECT_TRUE(Lost(0.1f));
    EXPECT_TRUE(ChildOf("Eddie", "EddieDoorRef2"));
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The bullet cannot be handed over before the brute is down; Smith's own gun only drops a bullet,
// at any time, and decides nothing.
TEST_F(SmithJoeVWho19Test, TheBulletAndSmithsDud) {
    Open(19);
    Play("drag BulletShell JoeGun\n");
    EXPECT_FALSE(Shown("JoeLoadedBullet"));
    Play("tap Smith\n");
    EXPECT_TRUE(Shown("SmithGunSmoke"));
    EXPECT_TRUE(Drawn("SmithDud")) << "the dud drops in sight";
    h.Advance(1.0f);
    EXPECT_LT(Apart("SmithDud", "DudFallRef2"), 1.0f);
    EXPECT_FALSE(Object("Smith").interactable);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

// The bullet that fells the brute becomes usable when it hits him, 0.4 s after he arrives, not
// before.
TEST_F(SmithJoeVWho19Test, TheBulletIsUsableOnceTheBruteIsDown) {
    Open(19);
    ASSERT_TRUE(h.RunUntil([&] { return Apart("Brute", "BruteGotShotRef") < 0.5f; }, 2.0f));
    EXPECT_FALSE(h.RunUntil([&] { return Object("BulletShell").interactable; }, 0.35f));
    EXPECT_FALSE(Shown("BruteFallen"));
    EXPECT_TRUE(h.RunUntil([&] { return Object("BulletShell").interactable; }, 0.1f));
    EXPECT_TRUE(Shown("BruteFallen"));
}

// A strike before Eddie arrives leaves him stuck at the door with his second face, the door shut,
// until Joe's shot wins.
TEST_F(SmithJoeVWho19Test, TheBrokenLockHoldsHim) {
    Open(19);
    Play("tap Hammer\n");
    ASSERT_TRUE(h.RunUntil([&] { return !Eddie().doorIsReady; }, 1.0f));
    EXPECT_EQ(Played("vwho19_hammer"), 1);
    const engine::Color green = LevelOf<game::SmithJoeVWho19_DoorActor>().green;
    h.Advance(0.35f);
    EXPECT_NEAR(h.Get("LockBG").GetComponent<engine::Image>()->color().g, green.g, 0.01f) << "the broken lock turns green";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("EddieFaceStuck"); }, 6.0f));
    EXPECT_TRUE(Shown("DoorClosed"));
    EXPECT_LT(Apart("Eddie", "EddieDoorRef1"), 1.0f);
    h.Step();
    const float z = Z("Eddie");
    h.Advance(0.4f);
    EXPECT_FLOAT_EQ(Z("Eddie"), z) << "his wobble stops where it stands";
    EXPECT_TRUE(StillUndecided(3.0f));
    Play("drag BulletShell JoeGun\n");
    EXPECT_NEAR(SecondsUntilWon(1.5f), 1.0f, 0.1f);
    EXPECT_TRUE(Passed());
}

// Joe's hit before Eddie reaches the intact lock decides the level: his arrival still opens the
// door, but he does not get away and the win stands.
TEST_F(SmithJoeVWho19Test, EddieShotBeforeTheDoorDoesNotEscape) {
    Open(19);
    Play("waitfor BruteFallen\ndrag BulletShell JoeGun\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("EddieShot"); }, 2.0f));
    EXPECT_FALSE(Eddie().alive);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("DoorOpen"); }, 5.0f));
    h.Advance(0.5f);
    EXPECT_FALSE(ChildOf("Eddie", "EddieDoorRef2"));
    EXPECT_GT(h.Get("Eddie").transform()->localScale().x, 0.0f) << "not turned to leave";
    EXPECT_FALSE(LevelOf<game::LevelActor>().gameIsFinished);
    EXPECT_TRUE(Passed());
}

class SmithJoeVWho20Test : public EscapeLevelTest {
protected:
    game::SmithJoeVWho20_UmbrellaActor& Umbrella() { return LevelOf<game::SmithJoeVWho20_UmbrellaActor>(); }
    void OpenUmbrella() { Play("drag Umbrella UmbrellaRef 0.6\n"); }
};

TEST_F(SmithJoeVWho20Test, TheRegisteredSolutionWins) {
    Open(20);
    Solve();
    EXPECT_TRUE(Passed(15.0f));
    EXPECT_EQ(h.ActiveSceneName(), "FinalLevel") << "the story's last level";
}

// Joe's cone takes tub 3 only (the level is lost 1 s after another); Smith's any. A wrong cone
// for Joe also keeps the other cone's filling from starting the melt clock.
TEST_F(SmithJoeVWho20Test, JoeWantsFlavourThree) {
    for (const char* tub : {"0", "1", "2"}) {
        SCOPED_TRACE(tub);
        Open(20);
        Play(std::string("drag JoeCone ") + tub + "\n");
        EXPECT_TRUE(LostWithCrossAfter(1.0f, 0.5f));
        EXPECT_TRUE(Umbrella().gameFinished);
    }
    Open(20);
    Play("drag SmithCone 3\ndrag JoeCone 3\nwait 0.3\n");
    EXPECT_EQ(Umbrella().iceCreamPreparedAmount, 2);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

// Once Joe's cone has lost the level, Smith's filling starts no melt clock: nothing melts and no
// one eats.
TEST_F(SmithJoeVWho20Test, AfterJoesWrongConeNothingMelts) {
    Open(20);
    Play("drag JoeCone 1\ndrag SmithCone 3\nwait 0.4\n");
    EXPECT_EQ(Umbrella().iceCreamPreparedAmount, 0);
    h.Advance(4.0f);
    EXPECT_FALSE(Shown("SmithMelted"));
    EXPECT_FALSE(Shown("JoeMelted"));
    EXPECT_EQ(Played("vwho20_eat"), 0);
}

// A fast swipe past the umbrella's stand stops it at the stand, where it opens: the closed
// picture goes, the canopy and the shade are drawn together.
TEST_F(SmithJoeVWho20Test, AFastSwipeStopsAtTheStand) {
    Open(20);
    Slide(Flat("Umbrella"), {-450, 0}, 2);
    EXPECT_FLOAT_EQ(Position("Umbrella").x, Position("UmbrellaRef").x);
    EXPECT_TRUE(Shown("UmbrellaShade"));
    EXPECT_TRUE(ChildOf("UmbrellaTop", "ShadeLayer")) << "the open canopy is drawn with the shade";
    EXPECT_FALSE(PictureOn("Umbrella"));
}

// The flavour colours every scoop and the melted picture, and the full cone goes to its hero's hand.
TEST_F(SmithJoeVWho20Test, TheTubGivesItsColour) {
    Open(20);
    Play("drag SmithCone 2\nwait 0.6\n");
    const engine::Color pink = LevelOf<game::SmithJoeVWho20_IceCreamActor>().iceCreamColors[2];
    for (const char* picture : {"SmithScoop1", "SmithScoop3", "SmithEatingScoop2", "SmithMelted"}) {
        const engine::Color c = h.Get(picture).GetComponent<engine::Image>()->color();
        EXPECT_NEAR(c.g, pink.g, 0.01f) << picture;
    }
    EXPECT_TRUE(Shown("SmithScoops"));
    EXPECT_TRUE(ChildOf("SmithCone", "SmithHand"));
    EXPECT_LT(Apart("SmithCone", "SmithHand"), 1.0f);
}

// A tub whose name is not a flavour the cone knows (not a number, or past the colour list) leaves
// the scoops uncoloured, but the cone is still filled and counts.
TEST_F(SmithJoeVWho20Test, AnUnknownTubLeavesTheScoopsUncoloured) {
    for (const char* name : {"Tub", "4", "-1"}) {
        SCOPED_TRACE(name);
        Open(20);
        h.Get("2").SetName(name);
        const engine::Color before = h.Get("SmithScoop2").GetComponent<engine::Image>()->color();
        Play(std::string("drag SmithCone ") + name + "\nwait 0.6\n");
        for (const char* picture : {"SmithScoop1", "SmithScoop2", "SmithEatingScoop3", "SmithMelted"}) {
            const engine::Color c = h.Get(picture).GetComponent<engine::Image>()->color();
            EXPECT_NEAR(c.r, before.r, 0.01f) << picture;
            EXPECT_NEAR(c.g, before.g, 0.01f) << picture;
            EXPECT_NEAR(c.b, before.b, 0.01f) << picture;
        }
        EXPECT_TRUE(Shown("SmithScoops"));
        EXPECT_TRUE(ChildOf("SmithCone", "SmithHand"));
        EXPECT_EQ(Umbrella().iceCreamPreparedAmount, 1);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    }
}

// Two tubs in the same place: the cone takes the first in its list (tub 1 before tub 3), so
// Joe's cone there is the wrong one.
TEST_F(SmithJoeVWho20Test, OfTwoTubsInOnePlaceTheFirstCounts) {
    Open(20);
    h.Get("1").transform()->SetPosition(Position("3"));
    Play("drag JoeCone 3\n");
    EXPECT_TRUE(LostWithCrossAfter(1.0f, 0.5f));
}

// Without the umbrella both full cones melt 4 s after the second is filled; the faces turn sad and
// the level is lost 0.5 s later. Opening it afterwards saves nothing.
TEST_F(SmithJoeVWho20Test, UnshadedConesMelt) {
    Open(20);
    Play("drag SmithCone 0\ndrag JoeCone 3\nwait 0.4\n");
    EXPECT_FALSE(Lost(3.5f));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("JoeMelted"); }, 0.6f));
    EXPECT_TRUE(Shown("SmithFaceSad"));
    EXPECT_FALSE(Shown("JoeScoops"));
    OpenUmbrella();
    EXPECT_TRUE(Lost(0.1f));
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(15.0f));
}

// The umbrella follows the finger sideways only, never past its place or its start; at its place it
// opens, before or after the cones are filled, and the win comes when the second hero has eaten
// his last scoop, 3 x (0.3 + 0.2) s after the meal began.
TEST_F(SmithJoeVWho20Test, TheUmbrellaOpensAndTheyEat) {
    Open(20);
    const engine::Vector3 start = Position("Umbrella");
    Slide(Flat("Umbrella"), {20, 15}, 10);
    EXPECT_FLOAT_EQ(Position("Umbrella").x, start.x) << "not past its start";
    EXPECT_FLOAT_EQ(Position("Umbrella").y, start.y);
    Slide(Flat("Umbrella"), {-20, 0}, 10);
    EXPECT_NEAR(Position("Umbrella").x, start.x - 200.0f, 0.5f);
    EXPECT_FALSE(Shown("UmbrellaShade"));
    Slide(Flat("Umbrella"), {-40, 0}, 20);
    EXPECT_NEAR(Position("Umbrella").x, Position("UmbrellaRef").x, 30.0f);
    EXPECT_TRUE(Shown("UmbrellaShade"));
    EXPECT_FALSE(Object("Umbrella").interactable);
    EXPECT_TRUE(ChildOf("UmbrellaShade", "ShadeLayer"));
    Play("drag SmithCone 1\ndrag JoeCone 3\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("JoeArmEating"); }, 5.0f));
    EXPECT_NEAR(SecondsUntilWon(2.0f), 1.5f - 0.3f, 0.05f);
    EXPECT_FALSE(Shown("JoeScoop1"));
    EXPECT_FALSE(Shown("JoeMelted"));
    EXPECT_EQ(Played("vwho20_eat"), 6);
    EXPECT_TRUE(Passed());
}

}  // namespace
