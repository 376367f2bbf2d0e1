#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "stories/AlienInvasion/AlienInvasion10_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion9_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion9_GunActor.h"
#include "stories/AlienInvasion/AlienInvasion9_MaryActor.h"
#include "stories/AlienInvasion/AlienInvasionLevelTest.h"

namespace {

using alientest::AlienInvasionLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

// ---- level 9

class AlienInvasion9Test : public AlienInvasionLevelTest {
protected:
    void SetUp() override { Open(9); }
    game::AlienInvasion9_AlienActor& Alien() { return LevelOf<game::AlienInvasion9_AlienActor>(); }
    // A shot, the bullet in (0.2 s) and the arm away with the shield up (0.5 s more).
    void Shoot(const char* who) { Play(std::string("tap ") + who + "\nwait 0.75\n"); }
    void HandGunTo(const char* who) { Play(std::string("drag Gun ") + who + "\nwait 0.1\n"); }
    void Disarm() {
        Shoot("Smith");
        HandGunTo("Mary");
        Shoot("Mary");
        HandGunTo("Smith");
        Shoot("Smith");
        HandGunTo("Mary");
        Shoot("Mary");
    }
};

TEST_F(AlienInvasion9Test, TheRegisteredSolutionWins) {
    EXPECT_THAT(TaskList(), ElementsAre("AlienIsDisarmed"));
    EXPECT_EQ(Played("alien9_angry_alien"), 1);
    Solve();
    EXPECT_TRUE(Passed());
}

// Hits alternate between the shooters, as each hand-over lowers the shield: the alien turns
// round with each, and the fourth, Mary's, disarms him; she then keeps no gun and offers none.
TEST_F(AlienInvasion9Test, FourHitsTurnByTurnDisarmTheAlien) {
    struct Hit {
        const char* shooter;
        const char* nextOwner;
        const char* armLost;
        float xScale;
    } hits[] = {{"Smith", "Mary", "Arm1", 1}, {"Mary", "Smith", "Arm2", -1}, {"Smith", "Mary", "Arm3", 1},
                {"Mary", nullptr, "Arm4", -1}};
    int n = 0;
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.armLost);
        Shoot(hit.shooter);
        EXPECT_EQ(Alien().amountOfGettingShots, ++n);
        EXPECT_FLOAT_EQ(Scale("Alien").x, hit.xScale);
        EXPECT_LT(Apart(hit.armLost, (std::string(hit.armLost) + "Ref").c_str()), 0.5f);
        EXPECT_EQ(h.Get(hit.armLost).transform()->parent()->gameObject()->name(), "Level");
        if (!hit.nextOwner) break;
        EXPECT_TRUE(Alien().isShieldOn);
        EXPECT_TRUE(Object("Gun").interactable);
        HandGunTo(hit.nextOwner);
        EXPECT_FALSE(Alien().isShieldOn);
        EXPECT_TRUE(Object(hit.nextOwner).interactable);
        EXPECT_FALSE(Object(hit.shooter).interactable);
    }
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_EQ(LevelOf<game::AlienInvasion9_MaryActor>().noGunVisualCounter, 2);
    EXPECT_EQ(LevelOf<game::AlienInvasion9_GunActor>().lastGunOwner, "Smith") << "Mary offered no gun";
    for (const char* off : {"Gun", "Smith", "Mary"}) EXPECT_FALSE(Object(off).interactable) << off;
    for (const char* on : {"AlienDisarmed", "SmithFace2", "MaryFace2", "MaryArm1"}) EXPECT_TRUE(Shown(on)) << on;
    EXPECT_FALSE(Shown("MaryArmGun2"));
    EXPECT_EQ(Played("alien9_huh"), 1);
    EXPECT_TRUE(Passed());
}

// The careless try: Smith fires again instead of handing the gun over. The second shot bounces
// off the raised shield and costs no arm; Smith may fire once more, and still only bounces.
TEST_F(AlienInvasion9Test, ASecondShotBeforeAHandOverIsReflected) {
    Shoot("Smith");
    ASSERT_TRUE(Object("Smith").interactable) << "the shield is up and Smith may act again";
    const int shieldSounds = Played("alien9_shield");
    Play("tap Smith\nwait 0.25\n");
    EXPECT_EQ(Alien().amountOfGettingShots, 1);
    EXPECT_EQ(Played("alien9_shield"), shieldSounds + 1);
    EXPECT_TRUE(Object("Smith").interactable);
    EXPECT_TRUE(Shown("Arm2"));
    EXPECT_EQ(h.Get("Arm2").transform()->parent()->gameObject()->name(), "Arm2Anchor");
    Play("tap Smith\nwait 0.25\n");
    EXPECT_EQ(Alien().amountOfGettingShots, 1);
    EXPECT_TRUE(StillUndecided(2.0f));
    HandGunTo("Mary");
    Shoot("Mary");
    EXPECT_EQ(Alien().amountOfGettingShots, 2);
}

// A gun let go short of the other shooter goes back to the hand it came from; while carried past
// its threshold it shows, and the giver's arm reaches out.
TEST_F(AlienInvasion9Test, AGunDroppedShortGoesBackToItsOwner) {
    Shoot("Smith");
    const engine::Vector3 hand = Position("SmithGunPos");
    auto& in = engine::InputSystem::Current();
    const engine::Vector3 from = Position("Gun");
    in.PressTouch(0, {from.x, from.y});
    h.Step();
    for (int i = 1; i <= 10; ++i) {
        in.MoveTouch(0, {from.x + 30.0f * i, from.y + 40.0f * i});
        h.Step();
    }
    EXPECT_TRUE(Shown("CarriedGun"));
    EXPECT_TRUE(Shown("SmithArmGun1"));
    EXPECT_FALSE(Shown("SmithArmGun2"));
    in.ReleaseTouch(0);
    h.Advance(0.3f);
    EXPECT_LT(engine::Vector3::Distance(Position("Gun"), hand), 0.5f);
    EXPECT_FALSE(Shown("CarriedGun"));
    EXPECT_TRUE(Shown("SmithArmGun2"));
    EXPECT_FALSE(Object("Mary").interactable);
    EXPECT_TRUE(Alien().isShieldOn) << "no hand-over, no opening";
    HandGunTo("Mary");
    EXPECT_LT(Apart("Gun", "MaryGunPos"), 0.5f);
    EXPECT_TRUE(Shown("MaryArmGun2"));
    EXPECT_TRUE(Shown("SmithArm1"));
}

// Once disarmed, a bullet still on its way changes nothing.
TEST_F(AlienInvasion9Test, ABulletAfterTheDisarmChangesNothing) {
    Disarm();
    ASSERT_TRUE(Alien().disarmed);
    const int shieldSounds = Played("alien9_shield");
    Alien().GotShot("Smith");
    Alien().GotShot("Mary");
    EXPECT_EQ(Alien().amountOfGettingShots, 4);
    EXPECT_EQ(Played("alien9_shield"), shieldSounds);
    EXPECT_FALSE(Object("Smith").interactable);
    EXPECT_FALSE(Object("Mary").interactable);
    EXPECT_TRUE(Passed());
}

// ---- level 10

// Rows: the apples fed before the balloon; whether the balloon then brings the map. Red apples
// count for nothing; three green ones are needed.
TEST_F(AlienInvasionLevelTest, AlienInvasion10OnlyThreeGreenApplesEarnTheMap) {
    struct Case {
        std::vector<const char*> apples;
        bool map;
    } cases[] = {
        {{}, false},
        {{"GreenApple1", "GreenApple2"}, false},
        {{"GreenApple1", "RedApple1", "GreenApple2", "RedApple2", "RedApple3"}, false},
        {{"GreenApple1", "GreenApple2", "GreenApple3"}, true},
        {{"RedApple1", "GreenApple3", "RedApple2", "GreenApple1", "GreenApple2"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apples.size() * 10 + c.map);
        Open(10);
        std::string feed;
        for (const char* apple : c.apples) feed += std::string("drag ") + apple + " AlienMouth\n";
        const int rejected = Played("alien10_rejected");
        Play(feed + "drag Balloon BalloonSpot\n");
        if (c.map) {
            h.Advance(0.25f);
            EXPECT_TRUE(Shown("Map"));
            EXPECT_TRUE(Shown("SmithFace2"));
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(LostWithCrossAfter(0.5f, 0.3f));
            EXPECT_TRUE(Shown("AttentionMark"));
            EXPECT_FALSE(Shown("Map"));
            EXPECT_EQ(Played("alien10_rejected"), rejected + 1);
            EXPECT_TRUE(Restarted());
        }
    }
}

// The careless balloon before the apples loses; after the reload the right order wins.
TEST_F(AlienInvasionLevelTest, AlienInvasion10ABalloonTooSoonLosesAndTheLevelCanThenBeWon) {
    Open(10);
    EXPECT_THAT(TaskList(), ElementsAre("MapShown"));
    Play("drag Balloon BalloonSpot\n");
    EXPECT_TRUE(LostWithCrossAfter(0.5f, 0.5f));
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Every apple is chewed; the smile comes at the end of the third green one's chewing, and the
// balloon handed over while he still chews already brings the map.
TEST_F(AlienInvasionLevelTest, AlienInvasion10TheAlienSmilesAfterHisThirdGreenApple) {
    Open(10);
    Play("drag RedApple1 AlienMouth\n");
    EXPECT_EQ(Played("alien10_eat_apple"), 1);
    h.Advance(0.25f);
    EXPECT_FALSE(Shown("RedApple1"));
    EXPECT_TRUE(Shown("AlienMouth3"));
    h.Advance(1.5f);
    EXPECT_TRUE(Shown("AlienMouth1"));
    EXPECT_FALSE(Shown("AlienEye2"));
    Play("drag GreenApple1 AlienMouth\nwait 1.6\ndrag GreenApple2 AlienMouth\nwait 1.6\n");
    EXPECT_FALSE(Shown("AlienEye2"));
    Play("drag GreenApple3 AlienMouth\n");
    const float third = engine::Time::time();
    EXPECT_EQ(LevelOf<game::AlienInvasion10_AlienActor>().greenAppleAmount, 3) << "counted as it is handed over";
    EXPECT_FALSE(Shown("AlienEye2"));
    Play("drag Balloon BalloonSpot\nwait 0.25\n");
    EXPECT_TRUE(Shown("Map"));
    EXPECT_FALSE(Shown("AlienEye2")) << "still chewing";
    // 0.15 s open, three chews of 0.3 s, 0.5 s closed: 1.55 s after the third green apple.
    ASSERT_TRUE(h.RunUntil([&] { return Shown("AlienEye2"); }, 1.6f));
    EXPECT_NEAR(engine::Time::time() - third, 1.55f, 0.05f);
    EXPECT_TRUE(Shown("AlienMouth3"));
    EXPECT_FALSE(Shown("AlienMouth1"));
    EXPECT_EQ(Played("alien10_happy"), 1);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

}  // namespace
