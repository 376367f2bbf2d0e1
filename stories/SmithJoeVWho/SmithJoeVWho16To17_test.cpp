#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho16.h"
#include "stories/SmithJoeVWho/SmithJoeVWho17.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeTest.h"

namespace {

using vwhotest::EscapeLevelTest;

class SmithJoeVWho16Test : public EscapeLevelTest {
protected:
    void Aim(float z) {
        engine::Transform* arm = h.Get("SmithArm").transform();
        arm->SetEulerAngles({0, 0, z});
    }
    // Smith fired by hand, to time the shot from the touch; the game time of the shot.
    float Fire() {
        auto& in = engine::InputSystem::Current();
        in.PressTouch(0, Flat("Smith"));
        EXPECT_TRUE(h.RunUntil([&] { return !Object("Smith").interactable; }, 0.2f));
        const float at = engine::Time::time();
        in.ReleaseTouch(0);
        return at;
    }
};

TEST_F(SmithJoeVWho16Test, TheRegisteredSolutionWins) {
    Open(16);
    Solve();
    EXPECT_FALSE(Drawn("Lamp"));
    EXPECT_FALSE(Drawn("LampLight"));
    EXPECT_TRUE(Passed());
}

// The arm's angle decides the shot: at Eddie from 105 to 118 degrees (he ducks, Smith may fire
// again), the lamp strictly between 118 and 126.5 (it falls on him and wins), anything else a miss
// (the bullet flies to the lamp's point, nothing falls, Smith may fire again). The arm's turn is
// kept as a rotation, so each bound is tried a fiftieth of a degree either side.
TEST_F(SmithJoeVWho16Test, TheShotWindows) {
    struct Case {
        float z;
        const char* result;
    };
    const Case cases[] = {{104.98f, "miss"}, {105.02f, "eddie"}, {117.98f, "eddie"}, {118.02f, "lamp"},
                          {126.48f, "lamp"}, {126.52f, "miss"},  {140.0f, "miss"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        Open(16);
        const int falls = Played("vwho16_lamp_fall"), dodges = Played("vwho16_dodge");
        Aim(c.z);
        Play("tap Smith\n");
        const std::string result = c.result;
        h.Advance(0.55f);
        EXPECT_EQ(Played("vwho16_lamp_fall") - falls, result == "lamp" ? 1 : 0);
        EXPECT_EQ(Played("vwho16_dodge") - dodges, result == "eddie" ? 1 : 0);
        EXPECT_EQ(Object("Smith").interactable, result != "lamp");
        EXPECT_FALSE(Drawn("SmithBullet"));
        if (result == "lamp")
            EXPECT_TRUE(Passed());
        else
            EXPECT_TRUE(StillUndecided(1.0f));
    }
}

// Eddie ducks bendDelay after the shot, down and up again in 0.3 s each; after the shot the next
// bullet starts from Smith, not from where it first stood.
TEST_F(SmithJoeVWho16Test, EddieDucksAndTheBulletComesBackToSmith) {
    Open(16);
    Aim(110.0f);
    Play("tap Smith\n");
    EXPECT_FALSE(h.RunUntil([&] { return std::remainder(Z("EddieUpperBody"), 360.0f) < -1.0f; }, 0.05f));
    EXPECT_TRUE(h.RunUntil([&] { return std::remainder(Z("EddieUpperBody"), 360.0f) < -69.5f; }, 0.45f));
    EXPECT_EQ(Played("vwho16_dodge"), 1);
    h.Advance(0.32f);
    EXPECT_NEAR(std::remainder(Z("EddieUpperBody"), 360.0f), 0.0f, 0.5f);
    EXPECT_LT(Apart("SmithBullet", "Smith"), 1.0f);
    EXPECT_TRUE(Shown("EddieStanding"));
}

// Smith may fire again only once his bullet is back: after its 0.5 s flight at Eddie, after its
// 0.35 s flight on a miss.
TEST_F(SmithJoeVWho16Test, SmithReloadsWhenTheBulletIsBack) {
    struct Case {
        float z;
        float flight;
    };
    for (const Case& c : {Case{110.0f, 0.5f}, Case{140.0f, 0.35f}}) {
        SCOPED_TRACE(c.z);
        Open(16);
        Aim(c.z);
        const float shot = Fire();
        EXPECT_TRUE(h.RunUntil([&] { return Object("Smith").interactable; }, 1.0f));
        EXPECT_NEAR(engine::Time::time() - shot, c.flight, 0.04f);
        EXPECT_LT(Apart("SmithBullet", "Smith"), 1.0f);
        EXPECT_FALSE(Drawn("SmithBullet"));
    }
}

// The lamp shot: the bullet reaches the lamp in 0.35 s, the lamp drops at an even speed for 0.2 s
// onto Eddie, and he dies and the level is won as it lands.
TEST_F(SmithJoeVWho16Test, TheLampFallsOnEddieInTime) {
    Open(16);
    Aim(122.0f);
    const engine::Vector3 hanging = Position("Lamp");
    const float shot = Fire();
    ASSERT_TRUE(h.RunUntil([&] { return Played("vwho16_lamp_fall") == 1; }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - shot, 0.35f, 0.04f);
    const float fell = engine::Time::time();
    h.Advance(0.1f);
    const float way = engine::Vector3::Distance(hanging, Position("LampFallRef"));
    EXPECT_NEAR(engine::Vector3::Distance(hanging, Position("Lamp")) / way, (engine::Time::time() - fell) / 0.2f, 0.1f);
    EXPECT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 0.5f));
    EXPECT_NEAR(engine::Time::time() - shot, 0.55f, 0.04f);
    EXPECT_TRUE(Shown("EddieDead"));
    EXPECT_FALSE(Shown("EddieStanding"));
    EXPECT_TRUE(Passed());
}

// The fire flickers as long as the level lasts: seconds in, it still shrinks and grows back.
TEST_F(SmithJoeVWho16Test, TheFireFlickersOn) {
    Open(16);
    h.Advance(4.0f);
    float narrowest = 10.0f, widest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        h.Step();
        const float x = h.Get("Fire").transform()->localScale().x;
        narrowest = std::min(narrowest, x);
        widest = std::max(widest, x);
    }
    EXPECT_LT(narrowest, 0.9f);
    EXPECT_GT(widest, 0.95f);
}

// Sliding the arm turns it by a quarter degree a pixel, the finger's vertical travel only, and
// never past its two limits.
TEST_F(SmithJoeVWho16Test, TheArmTurnsBetweenItsLimits) {
    Open(16);
    Slide(Flat("SmithArm"), {0, 4}, 10);
    EXPECT_NEAR(Z("SmithArm"), 110.0f, 0.1f);
    Slide(Flat("SmithArm"), {5, 0}, 10);
    EXPECT_NEAR(Z("SmithArm"), 110.0f, 0.1f) << "sideways does nothing";
    Slide(Flat("SmithArm"), {0, 10}, 40);
    EXPECT_NEAR(Z("SmithArm"), 150.0f, 0.1f);
    Slide(Flat("SmithArm"), {0, -10}, 40);
    EXPECT_NEAR(Z("SmithArm"), 90.0f, 0.1f);
}

class SmithJoeVWho17Test : public EscapeLevelTest {};

TEST_F(SmithJoeVWho17Test, TheRegisteredSolutionWins) {
    Open(17);
    Solve();
    EXPECT_TRUE(Shown("BruteHeadHappy"));
    EXPECT_TRUE(Passed());
}

// Eddie walks up growing and wobbling, throws his lamp on the way, and stands still once there;
// on his second walk he grows again, to his second place's size.
TEST_F(SmithJoeVWho17Test, EddieWalksUpGrowingAndThrowsHisLamp) {
    Open(17);
    EXPECT_NEAR(h.Get("Eddie").transform()->localScale().x, 0.6f, 0.01f);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("EddieLamp"); }, 1.0f));
    EXPECT_TRUE(ChildOf("EddieLamp", "ThrownLamps"));
    EXPECT_TRUE(Shown("EddieHead"));
    EXPECT_FALSE(Shown("EddieHeadLamp"));
    h.Advance(0.85f);
    EXPECT_LT(Apart("EddieLamp", "LampThrowRef"), 1.0f);
    const float midway = h.Get("Eddie").transform()->localScale().x;
    EXPECT_GT(midway, 0.65f);
    EXPECT_LT(midway, 0.95f);
    Play("drag Brute BruteSpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Apart("Eddie", "EddieAttackRef") < 0.5f; }, 3.5f));
    EXPECT_NEAR(h.Get("Eddie").transform()->localScale().x, 1.0f, 0.01f);
    h.Step();
    const float z = Z("Eddie");
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(Z("Eddie"), z) << "the wobble stops where it stands";
    ASSERT_TRUE(h.RunUntil([&] { return Apart("Eddie", "EddieStandRef") < 0.5f; }, 4.0f));
    h.Advance(2.1f);
    EXPECT_NEAR(h.Get("Eddie").transform()->localScale().x, 1.1f, 0.01f);
}

// Joe may be handled 0.2 s after the arrow hits the brute, not before.
TEST_F(SmithJoeVWho17Test, JoeIsFreedAMomentAfterTheHit) {
    Open(17);
    Play("drag Brute BruteSpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BruteArrowStuck"); }, 6.0f));
    EXPECT_FALSE(h.RunUntil([&] { return Object("Joe").interactable; }, 0.15f));
    EXPECT_TRUE(h.RunUntil([&] { return Object("Joe").interactable; }, 0.1f));
}

// Without the brute in front of Smith the first arrow kills him: the loss is called as it leaves,
// 5 s after the start (a walk of 4 s and a wait of 1 s); placing the brute later changes nothing.
TEST_F(SmithJoeVWho17Test, NoShieldAtTheFirstArrow) {
    Open(17);
    EXPECT_FALSE(Lost(4.9f));
    EXPECT_TRUE(Lost(0.2f));
    EXPECT_FALSE(Drawn("BruteSpotMark"));
    Play("drag Brute BruteSpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("SmithFallen"); }, 0.5f));
    EXPECT_FALSE(Shown("BruteArrowStuck"));
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// With the brute hit but Joe not on him, the second arrow kills Smith at the second check, 4.2 s
// after Eddie's first arrival; Joe cannot be moved before the brute is hit.
TEST_F(SmithJoeVWho17Test, NoJoeAtTheSecondArrow) {
    Open(17);
    Play("drag Brute BruteSpot\n");
    EXPECT_FALSE(Object("Joe").interactable);
    Play("drag Joe JoeSeat\n");
    EXPECT_FALSE(ChildOf("Joe", "JoeSeat"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BruteArrowStuck"); }, 6.0f));
    EXPECT_TRUE(Shown("BruteHeadHurt"));
    EXPECT_EQ(Played("vwho17_pain"), 1);
    h.Advance(0.25f);
    EXPECT_TRUE(Object("Joe").interactable);
    EXPECT_FALSE(Lost(2.7f)) << "the second check comes 8.2 s after the start";
    EXPECT_TRUE(Lost(0.2f));
    EXPECT_TRUE(h.RunUntil([&] { return Shown("SmithFallen"); }, 0.5f));
}

// Joe on the brute: Smith turns, fires, and the win comes 0.3 s (bullet) + 0.3 s (crossbow) after.
TEST_F(SmithJoeVWho17Test, SmithShootsEddieOffJoesBack) {
    Open(17);
    Play("drag Brute BruteSpot\nwaitfor BruteArrowStuck\nwait 0.3\ndrag Joe JoeSeat\n");
    EXPECT_FALSE(Shown("JoeArmOnSmith"));
    h.Advance(0.3f);
    EXPECT_TRUE(ChildOf("Joe", "JoeSeat"));
    EXPECT_LT(Apart("Joe", "JoeSeat"), 1.0f);
    ASSERT_TRUE(h.RunUntil([&] { return Played("vwho17_gun") == 1; }, 5.0f));
    EXPECT_NEAR(SecondsUntilWon(1.0f), 0.6f, 0.05f);
    EXPECT_TRUE(Shown("EddieFaceHit"));
    EXPECT_FALSE(Shown("SmithFallen"));
    EXPECT_NEAR(h.Get("SmithStanding").transform()->localScale().x, -1.0f, 0.01f) << "he turns to face Eddie";
    EXPECT_TRUE(Shown("SmithHeadAiming"));
    EXPECT_TRUE(Shown("SmithArmShooting"));
    EXPECT_TRUE(Passed());
}

}  // namespace
