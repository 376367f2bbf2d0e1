// What every level from 11 on relies on: each actor of each level, with the fields it reads set by
// the scene, once the level has started.
#include "stories/SmithJoeVWho/SmithJoeVWho11.h"
#include "stories/SmithJoeVWho/SmithJoeVWho12.h"
#include "stories/SmithJoeVWho/SmithJoeVWho13.h"
#include "stories/SmithJoeVWho/SmithJoeVWho14.h"
#include "stories/SmithJoeVWho/SmithJoeVWho15.h"
#include "stories/SmithJoeVWho/SmithJoeVWho16.h"
#include "stories/SmithJoeVWho/SmithJoeVWho17.h"
#include "stories/SmithJoeVWho/SmithJoeVWho18.h"
#include "stories/SmithJoeVWho/SmithJoeVWho19.h"
#include "stories/SmithJoeVWho/SmithJoeVWho20.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeTest.h"

namespace {

using vwhotest::EscapeLevelTest;
using namespace game;

// Opens levels 11 to 20 one after another in a single fixture, so each check speaks of the level
// opened last before it. Nothing is played in between: the flags and pictures checked beside the
// references are those the level starts with.
TEST_F(EscapeLevelTest, EveryLaterSceneSetsItsReferences) {
    Open(11);
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho11_BarrelActor>(4));
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho11_DoorActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho11_BruteActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho11_EddieBaddieActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho11_SmithAndJoeActor>(2));
    // The bound goes with the 4 given for the barrel actor above: fewer slots fail, spare ones
    // pass.
    EXPECT_GE(h.Get("BarrelSlots").transform()->childCount(), 4) << "a slot for every barrel";

    Open(12);
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho12_BoatActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho12_BruteActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho12_BruteArmActor>(2));
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho12_SmithAndJoeActor>(2));
    EXPECT_FALSE(Object("BruteArm1").interactable);
    // Drawn needs the object shown and its image on, so this holds if either of the two is off.
    EXPECT_FALSE(Drawn("BruteArm2"));

    Open(13);
    // The 3 fits LockButton1 to LockButton3, which the script in the next test taps.
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho13_ButtonActor>(3));
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho13_DoorActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho13_EddieBaddieActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho13_BruteActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho13_JoeAndSmithActor>(2));

    Open(14);
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho14_MaskActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho14_BoardActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho14_SmithAndJoeActor>(2));
    // A scene that starts with the board interactable fails here even when its references are all
    // set.
    EXPECT_FALSE(Object("Board").interactable);

    Open(15);
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho15_SwitchActor>(6));
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho15_PanelActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho15_ChestActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho15_WaterDrainCoverActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho15_CapActor>(2));
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho15_EddieBaddieActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho15_ScientistActor>(2));
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho15_SmithAndJoeActor>(2));

    Open(16);
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho16_SmithActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho16_SmithArmActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho16_EddieActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho16_LampActor>());

    Open(17);
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho17_EddieActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho17_BruteActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho17_JoeActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho17_SmithActor>());
    EXPECT_FALSE(Object("Joe").interactable);
    // Shown, not Drawn: an image turned off would not be enough, the object itself has to be
    // hidden at the start.
    EXPECT_FALSE(Shown("BruteArrowStuck"));

    Open(18);
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho18_SmithActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho18_EddieActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho18_GlassActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho18_JoeActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho18_CrossbowActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho18_SmokeActor>());
    EXPECT_FALSE(Object("Crossbow").interactable);

    Open(19);
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho19_EddieActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho19_BruteActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho19_DoorActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho19_HammerActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho19_BulletActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho19_JoeActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho19_SmithActor>());
    EXPECT_FALSE(Object("BulletShell").interactable);

    Open(20);
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho20_IceCreamActor>(2));
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho20_UmbrellaActor>());
    EXPECT_TRUE(ReferencesSet<SmithJoeVWho20_SmithAndJoeActor>(2));
}

// Eddie's bullets through the door fly at an even speed: over two equal stretches of a flight
// they cover the same way.
TEST_F(EscapeLevelTest, TheDoorShotsFlyAtAnEvenSpeed) {
    struct Case {
        int level;
        const char* script;  // what lets Eddie in
    };
    // For level 13 the script taps the first button twice, the second four times and the third
    // once, with 0.4 s between taps. No wait follows the last tap, because the loop below takes
    // over the waiting from there.
    const Case cases[] = {{11, ""},
                          {13, "tap LockButton1\nwait 0.4\ntap LockButton1\nwait 0.4\ntap LockButton2\nwait 0.4\n"
                               "tap LockButton2\nwait 0.4\ntap LockButton2\nwait 0.4\ntap LockButton2\nwait 0.4\n"
                               "tap LockButton3\n"}};
    for (const Case& c : cases) {
        // Both levels run the same checks, so the trace tells which one a failure belongs to.
        SCOPED_TRACE(c.level);
        Open(c.level);
        Play(c.script);
        // The bullet's picture coming on marks a shot under way. If that does not happen within 11
        // s the test ends here, since positions of a bullet that is not flying would say nothing
        // about its speed.
        ASSERT_TRUE(h.RunUntil([&] { return PictureOn("EddieBullet"); }, 11.0f));
        // Three positions 0.05 s apart give two stretches, 0.1 s together. That is half of the 0.2
        // s flight ShootInTurn gives a bullet, which leaves room for the last sample to fall
        // before the hit.
        const engine::Vector3 a = Position("EddieBullet");
        h.Advance(0.05f);
        const engine::Vector3 b = Position("EddieBullet");
        h.Advance(0.05f);
        const engine::Vector3 m = Position("EddieBullet");
        const float first = engine::Vector3::Distance(a, b), second = engine::Vector3::Distance(b, m);
        // Keeps the division below away from zero and rules out a bullet that stands still.
        ASSERT_GT(first, 10.0f);
        // Comparing the ratio makes the check independent of how far the bullet has to go.
        // Stretches of 100 and 108 give 1.08 and pass; a flight slowing down as 1 - (1 - t)^2
        // would cover about 0.44 and then 0.31 of its way, a ratio near 0.71, and fail.
        EXPECT_NEAR(second / first, 1.0f, 0.1f);
        // A bullet that had already arrived would have cut the second stretch short, so the last
        // sample must still lie clear of the hit point.
        EXPECT_GT(Apart("EddieBullet", "SmithHitPoint"), 10.0f) << "still on its way";
    }
}

}  // namespace
