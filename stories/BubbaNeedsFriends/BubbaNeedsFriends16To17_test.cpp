#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "stories/BubbaNeedsFriends/NF16BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF16JoeActor.h"
#include "stories/BubbaNeedsFriends/NF17BubbaActor.h"
#include "stories/BubbaNeedsFriends/NFLaterLevelTest.h"

namespace {

using nftest::NFLaterLevelTest;
using testing::ElementsAre;

class BubbaNeedsFriends16Test : public NFLaterLevelTest {
protected:
    game::NF16BubbaActor& Bubba() { return LevelOf<game::NF16BubbaActor>(); }
    void Place(const char* name) { h.Get("Bubba").transform()->SetPosition(Position(name)); }
    // Bubba held on the object until the next overlap check has run.
    void HoldOn(const char* name) {
        Place(name);
        h.Advance(0.15f);
    }
    // Back where he waits, clear of everything.
    void Home() {
        h.Get("Bubba").transform()->SetPosition(home_);
        h.Advance(0.15f);
    }
    // The first vampire caught at once, the second as soon as it attacks.
    bool CatchTheFirstTwo() {
        HoldOn("Vampire1Body");
        Home();
        if (!h.RunUntil([&] { return Bubba().CurrentTarget() == h.Get("Vampire2Body").rectTransform(); }, 2.5f))
            return false;
        h.Advance(0.2f);
        HoldOn("Vampire2Body");
        Home();
        return true;
    }
    void Open16() {
        Open(16);
        home_ = Position("Bubba");
        home3_ = Position("Vampire3");
    }
    // Where the third vampire waits before its attack.
    engine::Vector3 home3_;

private:
    engine::Vector3 home_;
};

TEST_F(BubbaNeedsFriends16Test, TheRegisteredSolutionWins) {
    Open(16);
    EXPECT_THAT(TaskList(), ElementsAre("VampiresCaught"));
    ASSERT_TRUE(SolvedToTheEnd());
    EXPECT_EQ(Bubba().KilledBats(), 3);
    EXPECT_TRUE(Shown("JoeHeadHappy"));
    EXPECT_TRUE(Shown("BubbaHeadWinner"));
    EXPECT_TRUE(Passed());
}

// Before the first kill Joe's arrow kills Bubba, as does a vampire that is not the one he may
// catch now; the cross 1 s later.
TEST_F(BubbaNeedsFriends16Test, DeadlyThingsKillBubba) {
    for (const char* deadly : {"JoeArrow", "Vampire2Body"}) {
        SCOPED_TRACE(deadly);
        Open16();
        Place(deadly);
        ASSERT_TRUE(LostWithCrossAfter(1.0f, 0.2f));
        EXPECT_FALSE(Bubba().Alive());
        EXPECT_TRUE(Shown("BubbaHeadDead"));
        EXPECT_FALSE(Object("Bubba").interactable);
    }
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// Killed, Bubba falls over in 0.2 s.
TEST_F(BubbaNeedsFriends16Test, ADeadBubbaFallsOver) {
    Open16();
    Place("JoeArrow");
    ASSERT_TRUE(Lost(0.2f));
    h.Advance(0.25f);
    EXPECT_NEAR(Z("Bubba"), 90.0f, 0.5f);
}

// The vampire dodging as a bat cannot be caught (its body is hidden); its body back, it can.
// Its death makes the arrow harmless and ends Joe's shooting; it is laid at the first grave.
TEST_F(BubbaNeedsFriends16Test, TheFirstVampireIsCaughtOnlyOnItsSpot) {
    Open16();
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Vampire1Body"); }, 1.5f));
    EXPECT_TRUE(Shown("Vampire1Bat"));
    // Where the bat hides, out of the arrow's way.
    Place("Vampire1DodgeRef");
    h.Advance(0.3f);
    EXPECT_EQ(Bubba().KilledBats(), 0);
    EXPECT_TRUE(Bubba().Alive());
    ASSERT_TRUE(h.RunUntil([&] { return Bubba().KilledBats() == 1; }, 2.0f));
    h.Advance(0.3f);
    EXPECT_FALSE(Shown("Vampire1Body"));
    ASSERT_NE(engine::GameObject::Find("DeadVampire(Clone)"), nullptr);
    EXPECT_LT(Apart("DeadVampireBody", "VampireGrave1"), 1.0f);
    EXPECT_FALSE(Shown("DeadVampireCloud"));
    HoldOn("JoeArrow");
    EXPECT_TRUE(Bubba().Alive());
    Home();
    h.Advance(3.0f);
    EXPECT_FALSE(LevelOf<game::NF16JoeActor>().ArrowInFlight());
    EXPECT_LT(Apart("JoeArrow", "ArrowShootRef"), 1.0f) << "no more shots";
}

// The later vampires come one after the other, each BatAttackFrequency after the one before;
// one not caught in time is no longer the one Bubba may catch, and it kills Joe when it gets to
// him: Joe falls and the level fails 1 s later.
TEST_F(BubbaNeedsFriends16Test, AVampireNotCaughtKillsJoe) {
    Open16();
    const float placed = engine::Time::time();
    HoldOn("Vampire1Body");
    Home();
    ASSERT_EQ(Bubba().KilledBats(), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Bubba().CurrentTarget() == h.Get("Vampire2Body").rectTransform(); }, 2.5f));
    EXPECT_NEAR(engine::Time::time() - placed, 2.05f, 0.1f);
    ASSERT_TRUE(h.RunUntil([&] { return Bubba().CurrentTarget() == h.Get("Vampire3Body").rectTransform(); }, 2.5f));
    ASSERT_TRUE(LostWithCrossAfter(1.0f, 2.0f));
    EXPECT_NEAR(Z("JoeFallAnchor"), 90.0f, 0.5f);
}

// Joe's rhythm: a shot makes the vampire a bat at once; 0.8 s after the arrow has landed (0.5 s)
// its body is back, home 0.4 s later, and the next shot comes 2 s after the landing.
TEST_F(BubbaNeedsFriends16Test, TheVampireDodgesEachShotInTime) {
    Open16();
    const engine::Vector3 home = Position("Vampire1");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Vampire1Bat"); }, 1.5f));
    const float shot = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Vampire1Body"); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - shot, 0.5f + 0.8f, 0.07f);
    EXPECT_FALSE(Shown("Vampire1Bat"));
    ASSERT_TRUE(h.RunUntil([&] { return engine::Vector3::Distance(Position("Vampire1"), home) < 1.0f; }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - shot, 0.5f + 0.8f + 0.4f, 0.07f);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Vampire1Bat"); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - shot, 0.5f + 2.0f, 0.07f);
    EXPECT_TRUE(Bubba().Alive());
}

// Caught before Joe's first shot, his vampire is gone and Joe never shoots: the arrow keeps to
// his bow.
TEST_F(BubbaNeedsFriends16Test, JoeNeverShootsOnceHisVampireIsGone) {
    Open16();
    HoldOn("Vampire1Body");
    Home();
    ASSERT_EQ(Bubba().KilledBats(), 1);
    EXPECT_FALSE(h.RunUntil([&] { return Apart("JoeArrow", "ArrowShootRef") > 1.0f; }, 4.0f));
    EXPECT_FALSE(LevelOf<game::NF16JoeActor>().ArrowInFlight());
}

// From the first kill the later vampires set off one after the other, BatAttackFrequency (2 s)
// apart; each in turn is the one Bubba may catch, and each flies at Joe.
TEST_F(BubbaNeedsFriends16Test, TheLaterVampiresSetOffTwoSecondsApart) {
    Open16();
    HoldOn("Vampire1Body");
    const float killed = engine::Time::time();
    Home();
    struct Attack {
        const char* vampire;
        const char* body;
        float after;
    };
    const Attack attacks[] = {{"Vampire2", "Vampire2Body", 2.0f}, {"Vampire3", "Vampire3Body", 4.0f}};
    for (const Attack& a : attacks) {
        SCOPED_TRACE(a.vampire);
        const engine::Vector3 home = Position(a.vampire);
        ASSERT_TRUE(h.RunUntil([&] { return Bubba().CurrentTarget() == h.Get(a.body).rectTransform(); }, 3.0f));
        EXPECT_NEAR(engine::Time::time() - killed, a.after, 0.15f);
        EXPECT_LT(engine::Vector3::Distance(Position(a.vampire), home), 15.0f) << "not before its turn";
        h.Advance(0.5f);
        EXPECT_LT(Apart(a.vampire, "Joe"), engine::Vector3::Distance(home, Position("Joe")) - 1.0f);
    }
}

// The attacks are sent once, from the first kill: catching the second vampire does not send the
// third off again, so it reaches Joe on its first flight's time.
TEST_F(BubbaNeedsFriends16Test, TheThirdVampireFliesOnceAtJoe) {
    Open16();
    ASSERT_TRUE(CatchTheFirstTwo());
    ASSERT_TRUE(h.RunUntil([&] { return Bubba().CurrentTarget() == h.Get("Vampire3Body").rectTransform(); }, 2.5f));
    const float off = engine::Time::time();
    // One move to Joe in its 5 s, eased out, until it meets him.
    const float way = engine::Vector3::Distance(home3_, Position("Joe"));
    float worst = 0.0f;
    ASSERT_TRUE(h.RunUntil([&] {
        const float t = (engine::Time::time() - off) / 5.0f, eased = 1.0f - (1.0f - t) * (1.0f - t);
        worst = std::max(worst, std::fabs(engine::Vector3::Distance(home3_, Position("Vampire3")) / way - eased));
        return AttemptOutcome() == Outcome::Failed;
    }, 5.0f));
    EXPECT_LT(worst, 0.012f);
}

// A vampire let by, no longer the one Bubba may catch, is still deadly to him.
TEST_F(BubbaNeedsFriends16Test, AVampireLetByStaysDeadly) {
    Open16();
    HoldOn("Vampire1Body");
    Home();
    ASSERT_TRUE(h.RunUntil([&] { return Bubba().CurrentTarget() == h.Get("Vampire3Body").rectTransform(); }, 5.0f));
    Place("Vampire2Body");
    ASSERT_TRUE(LostWithCrossAfter(1.0f, 0.2f));
    EXPECT_FALSE(Bubba().Alive());
    EXPECT_EQ(Bubba().KilledBats(), 1);
    EXPECT_TRUE(Shown("BubbaHeadDead"));
}

// Once a vampire has killed Joe the level is lost, and the kills after it count for nothing: a
// late third kill would still win the lost level.
TEST_F(BubbaNeedsFriends16Test, NoKillCountsAfterTheLoss) {
    Open16();
    ASSERT_TRUE(CatchTheFirstTwo());
    ASSERT_EQ(Bubba().KilledBats(), 2);
    ASSERT_TRUE(Lost(6.0f)) << "the third vampire reaches Joe";
    HoldOn("Vampire3Body");
    EXPECT_EQ(Bubba().KilledBats(), 2);
    EXPECT_TRUE(Shown("Vampire3Body"));
    EXPECT_THAT(TaskList(), ElementsAre("VampiresCaught"));
    EXPECT_FALSE(Shown("JoeHeadHappy"));
    EXPECT_TRUE(Restarted());
}

class BubbaNeedsFriends17Test : public NFLaterLevelTest {
protected:
    game::NF17BubbaActor& Bubba() { return LevelOf<game::NF17BubbaActor>(); }
    // Bubba's arm turned to an angle, the crossbow in his hands.
    void Aim(float z) {
        h.Get("BubbaArm").transform()->SetEulerAngles({0, 0, z});
    }
    void Shoot(int arrow) { Play("drag Arrow" + std::to_string(arrow) + " BubbaCrossbow\n"); }
};

TEST_F(BubbaNeedsFriends17Test, TheRegisteredSolutionWins) {
    Open(17);
    EXPECT_THAT(TaskList(), ElementsAre("VampireShot"));
    ASSERT_TRUE(SolvedToTheEnd());
    EXPECT_TRUE(Shown("VampireDead"));
    EXPECT_FALSE(Shown("Arrow1"));
    EXPECT_TRUE(Passed());
}

// An arrow loaded before Bubba has the crossbow comes back to where it lay and can be used.
TEST_F(BubbaNeedsFriends17Test, AnArrowBeforeTheCrossbowComesBack) {
    Open(17);
    const engine::Vector3 lay = Position("Arrow1");
    // Onto the hidden crossbow's place in Bubba's hands.
    Play("drag Arrow1 " + At({-130, -420}) + "\n");
    EXPECT_LT(engine::Vector3::Distance(Position("Arrow1"), lay), 0.5f);
    EXPECT_TRUE(Object("Arrow1").interactable);
    EXPECT_EQ(Bubba().missedArrowCounter, 0);
    Solve();
    EXPECT_TRUE(Passed());
}

// The aim, the z angles brought into [0, 360): the borders count, either order, no wrap.
TEST_F(BubbaNeedsFriends17Test, TheAimingRange) {
    Open(17);
    struct Case {
        float border1, border2, aim;
        bool hit;
    };
    const Case cases[] = {{50, 64, 50, true},  {50, 64, 64, true},   {50, 64, 49.5f, false}, {64, 50, 57, true},
                          {50, 64, 64.5f, false}, {350, 10, 0, false}, {-10, 10, 0, false},   {-10, 10, 180, true}};
    auto* a = h.Get("AimRangeLow").transform();
    auto* b = h.Get("AimRangeHigh").transform();
    auto* arm = h.Get("BubbaArm").transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.border1 << " " << c.border2 << " " << c.aim);
        a->SetEulerAngles({0, 0, c.border1});
        b->SetEulerAngles({0, 0, c.border2});
        arm->SetEulerAngles({0, 0, c.aim});
        EXPECT_EQ(game::NF17BubbaActor::CheckIfAngleIsBetween(a, b, arm), c.hit);
    }
}

// Sliding turns the arm, kept between its two limits.
TEST_F(BubbaNeedsFriends17Test, TheArmTurnsWithinItsLimits) {
    Open(17);
    Play("tap Crossbow\n");
    EXPECT_NEAR(Z("BubbaArm"), 10.0f, 0.01f);
    Play("drag Bubba " + At({-420, -480}) + "\n");
    EXPECT_NEAR(Z("BubbaArm"), 40.0f, 0.5f);
    Play("drag Bubba " + At({-540, -480}) + "\n");
    EXPECT_NEAR(Z("BubbaArm"), 80.0f, 0.5f);
    Play("drag Bubba " + At({0, -480}) + "\n");
    EXPECT_NEAR(Z("BubbaArm"), 10.0f, 0.5f);
}

// The first miss is forgiven and a hit after it wins; the second miss fails the level 1 s after
// it is shot.
TEST_F(BubbaNeedsFriends17Test, TheSecondMissLoses) {
    Open(17);
    Play("tap Crossbow\n");
    Shoot(1);
    h.Advance(0.8f);
    EXPECT_EQ(Bubba().missedArrowCounter, 1);
    EXPECT_LT(Apart("Arrow1", "ArrowMissRef"), 1.0f);
    EXPECT_TRUE(StillUndecided(1.0f));
    Shoot(2);
    ASSERT_TRUE(LostWithCrossAfter(1.0f, 0.5f));
    ASSERT_TRUE(Restarted());
    h.Step();
    Play("tap Crossbow\n");
    Shoot(1);
    Aim(57.0f);
    Shoot(2);
    EXPECT_TRUE(Passed());
}

// An arrow on target: 0.2 s onto the crossbow, 0.4 s to the vampire (a miss takes 0.6 s); there
// it vanishes into the vampire, who shows it stuck in him and keels over in 0.6 s.
TEST_F(BubbaNeedsFriends17Test, AnArrowOnTargetStrikesTheVampire) {
    Open(17);
    Play("tap Crossbow\n");
    EXPECT_FALSE(Shown("Crossbow")) << "taken up from the grass";
    EXPECT_TRUE(Shown("BubbaCrossbow"));
    Aim(57.0f);
    Shoot(1);
    const float loaded = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Apart("Arrow1", "CrossbowArrowRef") < 1.0f; }, 0.3f)) << "loaded first";
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Arrow1"); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - loaded, 0.2f + 0.4f, 0.07f);
    EXPECT_LT(Apart("Arrow1", "ArrowHitRef"), 1.0f);
    for (const char* shown : {"VampireDead", "VampireStuckArrow", "VampireArrowTip"}) EXPECT_TRUE(Shown(shown)) << shown;
    EXPECT_FALSE(Shown("VampireBody"));
    h.Advance(0.65f);
    EXPECT_NEAR(Z("Vampire"), 270.0f, 0.5f);
    EXPECT_TRUE(Passed());
}

// After the second miss the level is lost, and a third arrow on target counts for nothing: the
// vampire stays alive and the task stays open.
TEST_F(BubbaNeedsFriends17Test, NoHitCountsAfterTheLoss) {
    Open(17);
    Play("tap Crossbow\n");
    Shoot(1);
    Shoot(2);
    ASSERT_TRUE(Lost(0.5f));
    Aim(57.0f);
    Shoot(3);
    h.Advance(0.7f);
    EXPECT_FALSE(Bubba().successfulHit);
    EXPECT_TRUE(Shown("VampireBody"));
    EXPECT_FALSE(Shown("VampireDead"));
    EXPECT_THAT(TaskList(), ElementsAre("VampireShot"));
    EXPECT_EQ(Bubba().missedArrowCounter, 2);
}

}  // namespace
