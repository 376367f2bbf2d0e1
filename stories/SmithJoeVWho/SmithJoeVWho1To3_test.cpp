#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/core/Strings.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_RatActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoLevelTest.h"

namespace {

using sjvtest::SmithJoeVWhoLevelTest;

// ---- level 1

class SmithJoeVWho1Test : public SmithJoeVWhoLevelTest {
protected:
    void SetUp() override { Open(1); }
    // The cover is off and the smell has risen (0.4 s + 0.7 s).
    void OpenTheSewer() {
        Play("tap SewerCover\n");
        h.Advance(1.2f);
    }
};

TEST_F(SmithJoeVWho1Test, TheRegisteredSolutionWins) {
    EXPECT_EQ(h.Get("QuestionText").GetComponent<engine::Text>()->text(),
              game::Strings::Get("question_SmithJoeVWho1"));
    Solve();
    EXPECT_TRUE(Passed(20.0f));
}

// The careless first try: the smell taken while it still rises. It is not carried; once it waits
// at its place it goes.
TEST_F(SmithJoeVWho1Test, TheSmellCanBeTakenOnlyOnceItHasRisen) {
    EXPECT_FALSE(Object("Smell").interactable) << "it waits in the sewer";
    Play("tap SewerCover\nwait 0.5\n");
    EXPECT_FALSE(Object("Smell").interactable) << "still rising";
    Play("drag Smell SmellSpot 0.3\nwait 0.3\n");
    EXPECT_FALSE(Shown("SmithFace2"));
    EXPECT_LT(Apart("Smell", "SmellReadyPos"), 1.0f) << "it has risen, not been carried";
    EXPECT_TRUE(Object("Smell").interactable);
    EXPECT_TRUE(StillUndecided(3.0f));
    Play("drag Smell SmellSpot\n");
    EXPECT_FALSE(Object("Smell").interactable);
    EXPECT_TRUE(Passed(20.0f));
}

// A smell dropped short of Smith goes back to where it waited, and can be brought again.
TEST_F(SmithJoeVWho1Test, ASmellDroppedShortGoesBackToItsPlace) {
    OpenTheSewer();
    Play("drag Smell 700,1300\nwait 0.3\n");
    EXPECT_LT(Apart("Smell", "SmellReadyPos"), 1.0f);
    EXPECT_TRUE(Object("Smell").interactable);
    EXPECT_FALSE(Shown("SmithFace2"));
}

// The scene after the smell: shake 1.5 s and fade 0.7 s by Smith's nose; disgust; 1 s later the
// first ice cream falls, 1 s on Joe holds the new one, 1.3 s on Eddie Baddie is there and shoots
// Smith (0.7 s), and 1.9 s later Joe. The tick comes 1.5 s after Joe's hit, not before.
TEST_F(SmithJoeVWho1Test, EddieBaddieShootsSmithThenJoeAndTheSecondHitWins) {
    OpenTheSewer();
    Play("drag Smell SmellSpot\n");
    h.Advance(0.25f);
    EXPECT_LT(Apart("Smell", "SmellSpot"), 10.0f);
    h.Advance(2.2f);
    EXPECT_NEAR(Alpha("Smell"), 0.0f, 1e-3f);
    EXPECT_TRUE(Shown("SmithFace2"));
    EXPECT_FALSE(Shown("SmithFace1"));
    EXPECT_TRUE(Shown("SmithArm2"));
    EXPECT_FALSE(Shown("SmithArm1"));
    EXPECT_EQ(Played("sjv1_disgust"), 1);
    EXPECT_FALSE(Shown("IceCream1Dropped"));
    h.Advance(1.35f);
    EXPECT_TRUE(Shown("IceCream1Dropped"));
    EXPECT_FALSE(Shown("IceCream1InHand"));
    EXPECT_EQ(Played("sjv1_ice_cream_splat"), 1);
    h.Advance(1.35f);
    EXPECT_LT(Apart("IceCream2", "IceCreamHold"), 1.0f) << "Joe holds the new one";
    EXPECT_EQ(Played("sjv1_joe_happy"), 1);
    EXPECT_EQ(Played("sjv1_eddie_appear"), 0);
    h.Advance(1.0f);
    EXPECT_EQ(Played("sjv1_eddie_appear"), 1);
    h.Advance(0.35f);
    EXPECT_LT(Apart("EddieBaddie", "EddieAppearPos"), 1.0f);
    EXPECT_TRUE(PictureOn("Bullet"));
    EXPECT_TRUE(Shown("Smith1"));
    h.Advance(0.75f);
    EXPECT_TRUE(Shown("Smith2"));
    EXPECT_FALSE(Shown("Smith1"));
    EXPECT_TRUE(Shown("JoeScareFace"));
    EXPECT_TRUE(Shown("IceCream2Dropped")) << "Joe drops the new one too";
    EXPECT_FALSE(PictureOn("Bullet"));
    EXPECT_TRUE(Shown("Joe1"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Joe2"); }, 2.5f));
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_EQ(Played("sjv1_shoot"), 2);
    EXPECT_FALSE(EffectCame(1.4f));
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// Joe's shot comes 1 s after Smith's hit and flies 0.9 s, from where the bullet first stood, not
// from Smith.
TEST_F(SmithJoeVWho1Test, JoeIsShotFromTheMuzzleAfterSmith) {
    const engine::Vector3 muzzle = h.Get("Bullet").transform()->position();
    OpenTheSewer();
    Play("drag Smell SmellSpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Smith2"); }, 10.0f));
    const float smithHit = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return PictureOn("Bullet"); }, 1.5f));
    EXPECT_NEAR(engine::Time::time() - smithHit, 1.0f, 0.04f);
    EXPECT_LT(engine::Vector3::Distance(h.Get("Bullet").transform()->position(), muzzle), 30.0f);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Joe2"); }, 1.5f));
    EXPECT_NEAR(engine::Time::time() - smithHit, 1.9f, 0.04f);
}

TEST_F(SmithJoeVWho1Test, IsSilentWithTheSoundOff) {
    SoundOff();
    Solve();
    ASSERT_TRUE(Passed(20.0f));
    for (const char* clip : {"sjv1_disgust", "sjv1_smith_fall", "sjv1_joe_happy", "sjv1_joe_fall",
                             "sjv1_ice_cream_splat", "sjv1_eddie_appear", "sjv1_shoot"})
        EXPECT_EQ(Played(clip), 0) << clip;
}

// ---- level 2

class SmithJoeVWho2Test : public SmithJoeVWhoLevelTest {
protected:
    void SetUp() override { Open(2); }
    game::SmithJoeVWho2_RatActor& Rat() { return LevelOf<game::SmithJoeVWho2_RatActor>(); }
    // The bat's swing calls the rat 1.55 s after the tap; it is out 0.3 s later.
    void SwingTheBat() { Play("tap BaseballBat\n"); }
    bool Gnawing() { return Shown("Rat2"); }
};

TEST_F(SmithJoeVWho2Test, TheRegisteredSolutionWins) {
    Solve();
    EXPECT_TRUE(Passed(20.0f));
}

// The rat gnaws once both pieces are on the ropes and it is out, whichever comes last.
TEST_F(SmithJoeVWho2Test, TheRatGnawsOnlyWithBothPiecesPlacedAndItselfOut) {
    struct Case {
        const char* name;
        const char* moves;
        bool gnaws;
    } cases[] = {
        {"the bat alone", "tap BaseballBat\n", false},
        {"one piece and the bat", "drag Dirt1 DirtSpot1\ntap BaseballBat\n", false},
        {"both pieces without the bat", "drag Dirt1 DirtSpot1\ndrag Dirt2 DirtSpot2\n", false},
        {"the bat, then both pieces", "tap BaseballBat\ndrag Dirt1 DirtSpot1\ndrag Dirt2 DirtSpot2\n", true},
        {"both pieces, then the bat", "drag Dirt1 DirtSpot1\ndrag Dirt2 DirtSpot2\ntap BaseballBat\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(2);
        Play(c.moves);
        const bool gnawed = h.RunUntil([&] { return Gnawing(); }, 3.0f);
        EXPECT_EQ(gnawed, c.gnaws);
        if (!c.gnaws) {
            EXPECT_TRUE(StillUndecided(2.0f));
        }
    }
}

// Placed first, the pieces make the rat gnaw the moment it is out; with the bat first, it waits
// out there until the second piece has settled.
TEST_F(SmithJoeVWho2Test, TheRatWaitsOutsideForTheSecondPiece) {
    Play("drag Dirt1 DirtSpot1\ndrag Dirt2 DirtSpot2\nwait 0.3\n");
    EXPECT_EQ(Rat().readyDirtCount, 2);
    SwingTheBat();
    EXPECT_TRUE(h.RunUntil([&] { return Rat().appeared; }, 1.6f));
    EXPECT_FALSE(Gnawing());
    EXPECT_TRUE(h.RunUntil([&] { return Gnawing(); }, 0.4f));

    Open(2);
    SwingTheBat();
    h.Advance(2.5f);
    EXPECT_LT(Apart("Rat", "RatAppearPos"), 1.0f);
    EXPECT_FALSE(Gnawing());
    Play("drag Dirt1 DirtSpot1\n");
    h.Advance(1.0f);
    EXPECT_FALSE(Gnawing());
    Play("drag Dirt2 DirtSpot2\n");
    EXPECT_TRUE(h.RunUntil([&] { return Gnawing(); }, 0.3f));
}

// The rat, done with both ropes, runs back in 0.3 s and the win comes half a second after.
TEST_F(SmithJoeVWho2Test, TheWinComesOnceTheRatIsBack) {
    Play("drag Dirt1 DirtSpot1\ndrag Dirt2 DirtSpot2\n");
    SwingTheBat();
    ASSERT_TRUE(h.RunUntil([&] { return Gnawing(); }, 2.5f));
    ASSERT_TRUE(h.RunUntil([&] { return !Gnawing(); }, 4.0f));
    const float done = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - done, 0.8f, 0.04f);
    EXPECT_TRUE(Passed());
}

// Both pieces dropped on the same spot: the first takes it, the second goes only to the other
// one. The piece on the first spot frees Joe, the one on the second Smith, in that order; Joe
// stops struggling, Smith's struggle goes on.
TEST_F(SmithJoeVWho2Test, EachSpotTakesOnePieceAndFreesItsMan) {
    Play("drag Dirt2 DirtSpot2\nwait 0.3\ndrag Dirt1 DirtSpot2\nwait 0.3\n");
    EXPECT_EQ(Rat().readyDirtCount, 1);
    EXPECT_TRUE(Object("Dirt1").interactable) << "sent back";
    Play("drag Dirt1 DirtSpot1\nwait 0.3\n");
    EXPECT_EQ(Rat().readyDirtCount, 2);
    EXPECT_EQ(h.Get("Dirt1").transform()->parent(), h.Get("DirtSpot1").transform());
    SwingTheBat();
    ASSERT_TRUE(h.RunUntil([&] { return Gnawing(); }, 2.0f));
    h.Advance(0.25f);
    EXPECT_EQ(Played("sjv2_eat"), 1);
    EXPECT_TRUE(Shown("Joe1"));
    h.Advance(1.5f);
    EXPECT_TRUE(Shown("Joe2"));
    EXPECT_FALSE(Shown("Dirt1"));
    EXPECT_TRUE(Shown("Smith1"));
    h.Advance(1.7f);
    EXPECT_FALSE(Shown("Dirt2"));
    EXPECT_FALSE(Shown("SmithRope1"));
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("Smith2"));
    EXPECT_EQ(Played("sjv2_stand_up"), 1);
    const float joeZ = Z("Joe");
    const float smithZ = Z("Smith");
    bool smithTurned = false;
    for (int i = 0; i < 60 && !smithTurned; ++i) {
        h.Step();
        smithTurned = std::fabs(Z("Smith") - smithZ) > 0.1f;
        EXPECT_FLOAT_EQ(Z("Joe"), joeZ);
    }
    EXPECT_TRUE(smithTurned);
    EXPECT_TRUE(Passed());
}

// ---- level 3

class SmithJoeVWho3Test : public SmithJoeVWhoLevelTest {
protected:
    void SetUp() override { Open(3); }
};

TEST_F(SmithJoeVWho3Test, TheRegisteredSolutionWins) {
    Solve();
    EXPECT_TRUE(Passed(20.0f));
}

// The key is unseen and untouchable until the rat has gnawed the bat (0.2 + 0.2 + 1.5 s); the
// door opens only once the key has shaken in the lock and gone back (0.2 + 1.5 + 0.3 s), and the
// tick comes 1.5 + 1.5 s after that.
TEST_F(SmithJoeVWho3Test, TheKeyComesOutOfTheBatAndOpensTheDoor) {
    EXPECT_FALSE(PictureOn("Key"));
    Play("tap Key\ndrag BaseballBat RatBatSpot\n");
    EXPECT_FALSE(Object("Key").interactable);
    h.Advance(1.7f);
    EXPECT_TRUE(Shown("RatGnawing"));
    EXPECT_TRUE(Shown("BaseballBat"));
    EXPECT_FALSE(Object("Key").interactable);
    h.Advance(0.3f);
    EXPECT_FALSE(Shown("BaseballBat"));
    EXPECT_FALSE(Shown("WoodChips"));
    EXPECT_TRUE(PictureOn("Key"));
    EXPECT_TRUE(Object("Key").interactable);
    h.Advance(0.35f);
    EXPECT_TRUE(Shown("RatResting"));
    const engine::Vector2 keyAt = At("Key");
    Play("tap Key\n");
    h.Advance(1.9f);
    EXPECT_TRUE(Shown("DoorClosed"));
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("DoorOpen"));
    EXPECT_EQ(At("Key"), keyAt);
    EXPECT_EQ(Played("sjv3_door_open"), 1);
    EXPECT_TRUE(Shown("JoeFace2"));
    EXPECT_FALSE(EffectCame(2.8f));
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// With the door open both wait a second, then go: Joe is outside 1.3 s later, Smith still on his
// slower way out.
TEST_F(SmithJoeVWho3Test, TheyLeaveASecondAfterTheDoorOpens) {
    Play("drag BaseballBat RatBatSpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Key").interactable; }, 3.0f));
    Play("tap Key\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("DoorOpen"); }, 2.5f));
    const engine::Vector2 joeAt = At("Joe");
    const engine::Vector2 smithAt = At("Smith");
    h.Advance(0.9f);
    EXPECT_EQ(At("Joe"), joeAt);
    EXPECT_EQ(At("Smith"), smithAt);
    h.Advance(0.4f);
    EXPECT_NE(At("Joe"), joeAt);
    EXPECT_NE(At("Smith"), smithAt);
    EXPECT_GT(Apart("Joe", "JoeOutside"), 1.0f);
    h.Advance(1.1f);
    EXPECT_LT(Apart("Joe", "JoeOutside"), 1.0f);
    EXPECT_GT(Apart("Smith", "SmithOutside"), 1.0f);
}

// A bat dropped far from the rat goes back and nothing is gnawed.
TEST_F(SmithJoeVWho3Test, ABatDroppedShortGoesBack) {
    const engine::Vector2 start = At("BaseballBat");
    Play("drag BaseballBat 540,1300\nwait 0.3\n");
    EXPECT_EQ(At("BaseballBat"), start);
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_FALSE(PictureOn("Key"));
}

}  // namespace
