#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_BruteActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_BadGuyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoLevelTest.h"

namespace {

using sjvtest::SmithJoeVWhoLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

// ---- level 9

// The second bad man reaches the brute after 8 s; his blow (0.3 s) and fall (0.2 s) bring the
// gunmen, who walk 2 s.
constexpr float kGunmenSetOff = 8.5f;
constexpr float kGunmenArrive = kGunmenSetOff + 2.0f;

class SmithJoeVWho9Test : public SmithJoeVWhoLevelTest {
protected:
    void SetUp() override { Open(9); }
};

TEST_F(SmithJoeVWho9Test, TheRegisteredSolutionWins) {
    EXPECT_THAT(TaskList(), ElementsAre("BadGuyDead", "BadGuyDead"));
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, kGunmenArrive + 1.0f));
    EXPECT_TRUE(Shown("Gunman1DeadFace"));
    EXPECT_TRUE(Shown("Gunman2DeadFace"));
    EXPECT_TRUE(Shown("Smith1"));
    EXPECT_TRUE(Shown("Joe1"));
    EXPECT_TRUE(Passed());
}

// Armed, Smith steps up to his aiming place, and each gunman he or Joe hits falls over.
TEST_F(SmithJoeVWho9Test, ArmedTheyStepUpAndTheGunmenFall) {
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, kGunmenArrive + 1.0f));
    h.Advance(0.3f);
    EXPECT_LT(Apart("Smith", "SmithAimPos"), 1.0f);
    for (const char* gunman : {"Gunman1", "Gunman2"}) {
        const std::string ref = std::string(gunman) + "DeathRef";
        EXPECT_NEAR(std::remainder(Z(gunman) - Z(ref.c_str()), 360.0f), 0.0f, 0.5f) << gunman;
    }
}

// The gun and the crossbow stay in the shut closet.
TEST_F(SmithJoeVWho9Test, TheWeaponsCannotBeTakenFromTheShutCloset) {
    Play("drag Gun Smith\ndrag Crossbow Joe\nwait 0.3\n");
    EXPECT_TRUE(PictureOn("Gun"));
    EXPECT_FALSE(Shown("SmithGunArm"));
    EXPECT_FALSE(Shown("JoeCrossbowArm"));
    Play("tap Closet\n");
    EXPECT_TRUE(Shown("ClosetOpen"));
    EXPECT_TRUE(Object("Gun").interactable);
    EXPECT_TRUE(Object("Crossbow").interactable);
}

// An unarmed man is shot by his gunman and the level fails 0.5 s after the bullet lands, even when
// the other man shoots his gunman first. A man armed after his gunman has arrived is shot as well.
TEST_F(SmithJoeVWho9Test, AnUnarmedManIsShot) {
    struct Case {
        const char* name;
        const char* moves;
        float at;  // when the moves are made
        bool smithShot, joeShot;
    } cases[] = {
        {"nobody armed", "", 0.0f, true, true},
        {"only Smith armed", "tap Closet\ndrag Gun Smith\n", 0.0f, false, true},
        {"only Joe armed", "tap Closet\ndrag Crossbow Joe\n", 0.0f, true, false},
        {"armed too late", "tap Closet\ndrag Gun Smith\ndrag Crossbow Joe\n", kGunmenArrive + 0.05f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(9);
        h.Advance(c.at);
        Play(c.moves);
        EXPECT_TRUE(Lost(kGunmenArrive + 0.5f));
        EXPECT_TRUE(EffectCame(0.6f));
        EXPECT_EQ(Shown("Smith2"), c.smithShot);
        EXPECT_EQ(Shown("Joe2"), c.joeShot);
        EXPECT_EQ(Shown("Gunman1DeadFace"), !c.smithShot);
        EXPECT_EQ(Shown("Gunman2DeadFace"), !c.joeShot);
        EXPECT_FALSE(TaskList().empty());
        EXPECT_TRUE(Restarted());
    }
}

// The gunmen set off when the second bad man's fall ends, not before, and both bad men go down.
TEST_F(SmithJoeVWho9Test, TheGunmenComeWithTheSecondBadMansFall) {
    h.Advance(4.6f);
    EXPECT_TRUE(Shown("BadMan1Down"));
    EXPECT_FALSE(Shown("BadMan1Standing"));
    EXPECT_EQ(Played("sjv9_gunman_appear"), 0);
    h.Advance(kGunmenSetOff - 4.6f - 0.1f);
    EXPECT_EQ(Played("sjv9_gunman_appear"), 0);
    h.Advance(0.15f);
    EXPECT_EQ(Played("sjv9_gunman_appear"), 2);
    EXPECT_TRUE(Shown("BadMan2Down"));
    EXPECT_EQ(Played("sjv9_hit"), 2);
}

// Each gunman looks on arrival, not when he sets off: arming both while they walk still wins.
TEST_F(SmithJoeVWho9Test, ArmingWhileTheGunmenWalkStillCounts) {
    h.Advance(kGunmenSetOff + 0.3f);
    ASSERT_EQ(Played("sjv9_gunman_appear"), 2);
    Play("tap Closet\ndrag Gun Smith\ndrag Crossbow Joe\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 2.0f));
    EXPECT_FALSE(Lost(0.0f));
    EXPECT_TRUE(Passed());
}

// ---- level 10

class SmithJoeVWho10Test : public SmithJoeVWhoLevelTest {
protected:
    void SetUp() override { Open(10); }
};

TEST_F(SmithJoeVWho10Test, TheRegisteredSolutionWins) {
    EXPECT_TRUE(Playing("sjv10_minigun"));
    Solve();
    EXPECT_TRUE(Passed());
}

// Smith and Joe cannot be moved while the gun fires; Eddie Baddie by the gunner stops it, and the
// brute beckons.
TEST_F(SmithJoeVWho10Test, EddieBaddieStopsTheGunner) {
    Play("drag Smith SmithByTheBrute\nwait 0.3\n");
    EXPECT_GT(Apart("Smith", "SmithByTheBrute"), 100.0f);
    Play("drag EddieBaddie EddieSpot\nwait 0.25\n");
    EXPECT_LT(Apart("EddieBaddie", "EddieSpot"), 1.0f);
    EXPECT_TRUE(Shown("EddieBaddie2"));
    EXPECT_FALSE(Shown("EddieBaddie1"));
    EXPECT_FALSE(Playing("sjv10_minigun"));
    EXPECT_EQ(Played("sjv10_hey"), 1);
    EXPECT_TRUE(Shown("GunnerFace2"));
    EXPECT_FALSE(Shown("MuzzleFlashes"));
    EXPECT_TRUE(Shown("BruteLeftArm2"));
    EXPECT_TRUE(Object("Smith").interactable);
    EXPECT_TRUE(Object("Joe").interactable);
}

// The gun recoils as long as it fires, seconds in too, and stops where it stands once Eddie
// Baddie is by the gunner.
TEST_F(SmithJoeVWho10Test, TheGunRecoilsUntilStopped) {
    h.Advance(3.0f);
    auto travel = [&] {
        const engine::Vector3 from = h.Get("MachineGun").transform()->position();
        float furthest = 0.0f;
        for (int frame = 0; frame < 12; ++frame) {
            h.Step();
            furthest = std::max(furthest, engine::Vector3::Distance(from, h.Get("MachineGun").transform()->position()));
        }
        return furthest;
    };
    EXPECT_GT(travel(), 5.0f);
    Play("drag EddieBaddie EddieSpot\nwait 0.25\n");
    EXPECT_EQ(travel(), 0.0f);
}

// One man brought to the brute does nothing; the second starts the walk-off and the win at once.
TEST_F(SmithJoeVWho10Test, TheSecondArrivalStartsTheWalkOff) {
    Play("drag EddieBaddie EddieSpot\nwait 0.3\ndrag Joe JoeByTheBrute\nwait 0.3\n");
    EXPECT_EQ(LevelOf<game::SmithJoeVWho10_BruteActor>().reachedTeamMate, 1);
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag Smith SmithByTheBrute\nwait 0.25\n");
    EXPECT_EQ(Played("sjv10_tiptoe"), 1);
    EXPECT_TRUE(EffectCame(1.4f));
    EXPECT_GT(Apart("Brute", "BruteOut"), 1.0f) << "still walking when the tick comes";
    EXPECT_TRUE(Passed());
}

// The gun's loop stops with the sound off as well; the shout then stays silent.
TEST_F(SmithJoeVWho10Test, TheGunStopsWhateverTheSoundSetting) {
    SoundOff();
    Play("drag EddieBaddie EddieSpot\nwait 0.3\n");
    EXPECT_FALSE(Playing("sjv10_minigun"));
    EXPECT_EQ(Played("sjv10_hey"), 0);
}

}  // namespace
