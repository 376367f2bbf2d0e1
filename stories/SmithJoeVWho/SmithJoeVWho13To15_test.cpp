#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho13.h"
#include "stories/SmithJoeVWho/SmithJoeVWho14.h"
#include "stories/SmithJoeVWho/SmithJoeVWho15.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeTest.h"

namespace {

using vwhotest::EscapeLevelTest;

class SmithJoeVWho13Test : public EscapeLevelTest {
protected:
    void Press(int button, int times) {
        for (int i = 0; i < times; ++i) Play("tap LockButton" + std::to_string(button) + "\nwait 0.4\n");
    }
    // The gauge height the water shows (0 to 4).
    int Height(int button) {
        for (int level = 0; level < 5; ++level)
            if (Apart(("Water" + std::to_string(button)).c_str(),
                      ("Water" + std::to_string(button) + "Level" + std::to_string(level)).c_str()) < 1.0f)
                return level;
        return -1;
    }
};

TEST_F(SmithJoeVWho13Test, TheRegisteredSolutionWins) {
    Open(13);
    Solve();
    EXPECT_TRUE(Passed(8.0f));
}

// A button steps its gauge 1, 2, 3, 4 and back to 0 on the fifth press; the count is kept.
TEST_F(SmithJoeVWho13Test, AButtonStepsItsGaugeRound) {
    Open(13);
    EXPECT_EQ(Height(3), 0);
    const int expected[] = {1, 2, 3, 4, 0, 1};
    for (int press = 0; press < 6; ++press) {
        Press(3, 1);
        EXPECT_EQ(Height(3), expected[press]) << "press " << press + 1;
    }
    EXPECT_EQ(LevelOf<game::SmithJoeVWho13_DoorActor>().buttonStatesCurrent[2], 6);
}

// The door wants every gauge at its height: one gauge off, or a full extra turn on another that
// lands it back on its height, decide between shut and open.
TEST_F(SmithJoeVWho13Test, TheCombinationOpensTheDoor) {
    struct Case {
        int presses[3];
        bool opens;
    };
    const Case cases[] = {{{2, 4, 0}, false}, {{2, 3, 1}, false}, {{1, 4, 1}, false}, {{7, 4, 1}, true}, {{12, 4, 1}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.presses[0] << "," << c.presses[1] << "," << c.presses[2]);
        Open(13);
        const int before = Played("vwho13_door_open");
        for (int b = 0; b < 3; ++b) Press(b + 1, c.presses[b]);
        EXPECT_EQ(Shown("DoorOpen"), c.opens);
        EXPECT_EQ(Played("vwho13_door_open") - before, c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_FALSE(Object("LockButton1").interactable) << "all buttons locked";
        }
    }
}

// Once the door opens, Eddie steps in and shoots the two heroes and the brute; the win call comes
// 2.0 s after the door opened.
TEST_F(SmithJoeVWho13Test, EddieShootsEveryoneAndTheLevelIsWon) {
    Open(13);
    Press(1, 2);
    Press(2, 4);
    Play("tap LockButton3\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("DoorOpen"); }, 1.0f));
    EXPECT_NEAR(SecondsUntilWon(3.0f), 2.0f, 0.05f);
    for (const char* fallen : {"SmithFallen", "JoeFallen", "BruteFallen"}) EXPECT_TRUE(Shown(fallen)) << fallen;
    EXPECT_EQ(Played("vwho13_shoot"), 3);
    EXPECT_EQ(Played("vwho13_fall"), 3);
    EXPECT_TRUE(Passed());
}

// The shots come in turn: Smith falls first, then Joe, then the brute.
TEST_F(SmithJoeVWho13Test, EddieShootsSmithThenJoeThenTheBrute) {
    Open(13);
    Solve();
    const char* fallen[] = {"SmithFallen", "JoeFallen", "BruteFallen"};
    for (int victim = 0; victim < 3; ++victim) {
        ASSERT_TRUE(h.RunUntil([&] { return Shown(fallen[victim]); }, 3.0f)) << fallen[victim];
        for (int later = victim + 1; later < 3; ++later) EXPECT_FALSE(Shown(fallen[later])) << fallen[later];
    }
}

// The brute keeps mopping as long as the level lasts: long after the start, his arms and his mop
// still swing between both poses.
TEST_F(SmithJoeVWho13Test, TheBruteMopsOn) {
    Open(13);
    h.Advance(5.0f);
    struct Swing {
        const char* part;
        float reach;
    };
    for (const Swing& sw : {Swing{"BruteArm1", 15.0f}, Swing{"BruteArm2", 15.0f}, Swing{"BruteMop", 9.0f},
                            Swing{"BruteMopHead", 9.0f}}) {
        SCOPED_TRACE(sw.part);
        float low = 360.0f, high = -360.0f;
        for (int frame = 0; frame < 60; ++frame) {
            h.Step();
            const float z = std::remainder(Z(sw.part), 360.0f);
            low = std::min(low, z);
            high = std::max(high, z);
        }
        EXPECT_GT(high, sw.reach);
        EXPECT_LT(low, -sw.reach);
    }
}

class SmithJoeVWho14Test : public EscapeLevelTest {};

TEST_F(SmithJoeVWho14Test, TheRegisteredSolutionWins) {
    Open(14);
    Solve();
    EXPECT_TRUE(Shown("CurtainOpen"));
    EXPECT_TRUE(Passed());
}

// The board does nothing before the mask; the mask sets both heroes trembling, and the shock
// stops them where they are.
TEST_F(SmithJoeVWho14Test, TheMaskComesFirst) {
    Open(14);
    Play("tap Board\n");
    EXPECT_TRUE(Shown("CurtainClosed"));
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("tap Mask\n");
    EXPECT_FALSE(Drawn("Mask"));
    EXPECT_TRUE(Object("Board").interactable);
    EXPECT_TRUE(h.RunUntil([&] { return std::fabs(std::remainder(Z("Smith"), 360.0f)) > 0.5f; }, 1.0f));
    EXPECT_TRUE(h.RunUntil([&] { return std::fabs(std::remainder(Z("Joe"), 360.0f)) > 0.5f; }, 1.0f));
    Play("tap Board\n");
    EXPECT_TRUE(Shown("SmithFaceShocked"));
    EXPECT_TRUE(Shown("JoeFaceShocked"));
    const float smith = Z("Smith"), joe = Z("Joe");
    h.Advance(1.0f);
    EXPECT_FLOAT_EQ(Z("Smith"), smith);
    EXPECT_FLOAT_EQ(Z("Joe"), joe);
    EXPECT_TRUE(Passed());
}

// Once the mask is off, both heroes tremble two degrees either way for as long as it takes: seconds
// later they still swing the full way, never further.
TEST_F(SmithJoeVWho14Test, TheHeroesTrembleUntilShocked) {
    Open(14);
    Play("tap Mask\n");
    h.Advance(3.0f);
    for (const char* hero : {"Smith", "Joe"}) {
        SCOPED_TRACE(hero);
        float low = 360.0f, high = -360.0f;
        for (int frame = 0; frame < 75; ++frame) {
            h.Step();
            const float z = std::remainder(Z(hero), 360.0f);
            low = std::min(low, z);
            high = std::max(high, z);
        }
        EXPECT_NEAR(high, 2.0f, 0.3f);
        EXPECT_NEAR(low, -2.0f, 0.3f);
    }
}

// The board wins at once, as the curtain opens.
TEST_F(SmithJoeVWho14Test, TheCurtainWinsAtOnce) {
    Open(14);
    Play("tap Mask\ntap Board\n");
    EXPECT_TRUE(Shown("CurtainOpen"));
    const float won = SecondsUntilWon(1.0f);
    EXPECT_GE(won, 0.0f);
    EXPECT_LT(won, 0.1f);
}

class SmithJoeVWho15Test : public EscapeLevelTest {
protected:
    engine::Color LightColour(int light) {
        return h.Get("PanelLight" + std::to_string(light)).GetComponent<engine::Image>()->color();
    }
};

TEST_F(SmithJoeVWho15Test, TheRegisteredSolutionWins) {
    Open(15);
    Solve();
    ASSERT_GT(SecondsUntilWon(2.0f), 0.0f);
    EXPECT_TRUE(Shown("EddieBaddieFallen"));
    EXPECT_TRUE(Shown("Scientist2Fallen"));
    EXPECT_FALSE(Shown("Cap1Glass"));
    EXPECT_TRUE(Passed());
}

// The lights come on in the order the switches are thrown; the third cracks the first cap; five
// switches do nothing more; the sixth blows the room up and wins 0.9 s later.
TEST_F(SmithJoeVWho15Test, SixSwitchesOverloadThePanel) {
    Open(15);
    Play("tap Switch3\ntap Switch1\n");
    h.Advance(0.35f);
    EXPECT_GT(LightColour(2).r, 0.9f) << "the second light for the second switch";
    EXPECT_LT(LightColour(3).r, 0.5f);
    EXPECT_FALSE(Shown("Cap1Crack"));
    Play("tap Switch4\n");
    EXPECT_TRUE(Shown("Cap1Crack"));
    EXPECT_FALSE(Shown("Cap2Crack"));
    Play("tap Switch2\ntap Chest\nwaitfor ChestLidOpen\nwait 0.4\ntap ChestSwitch\n");
    EXPECT_EQ(LevelOf<game::SmithJoeVWho15_PanelActor>().level, 5);
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag DrainCover DrainCoverAside\ntap DrainSwitch\n");
    EXPECT_NEAR(SecondsUntilWon(1.5f), 0.9f, 0.1f);
    EXPECT_EQ(Played("vwho15_bomb"), 1);
    EXPECT_LT(Apart("Smith", "SmithFlyRef"), 1.0f);
}

// The blast hits everyone at once, the sixth switch thrown: both caps burst, the scientists and Eddie
// fall, both heroes fly; the flash grows and shrinks, and the win follows 0.9 s after the switch.
TEST_F(SmithJoeVWho15Test, TheBlastHitsEveryone) {
    Open(15);
    Play("tap Switch1\ntap Switch2\ntap Switch3\ntap Switch4\ntap Chest\nwaitfor ChestLidOpen\nwait 0.4\n"
         "tap ChestSwitch\ndrag DrainCover DrainCoverAside\n");
    // The sixth switch by hand, to time the blast from the touch.
    auto& in = engine::InputSystem::Current();
    in.PressTouch(0, Flat("DrainSwitch"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("DrainSwitchOn"); }, 0.2f));
    const float from = engine::Time::time();
    in.ReleaseTouch(0);
    for (const char* gone : {"Cap1Glass", "Cap2Glass", "SmithStanding", "JoeStanding", "EddieBaddieStanding"})
        EXPECT_FALSE(Shown(gone)) << gone;
    for (const char* hit : {"Scientist1Fallen", "Scientist2Fallen", "EddieBaddieFallen", "SmithFlying", "JoeFlying"})
        EXPECT_TRUE(Shown(hit)) << hit;
    EXPECT_EQ(Played("vwho15_glass_break"), 2);
    float biggest = 0.0f;
    ASSERT_TRUE(h.RunUntil([&] {
        biggest = std::max(biggest, h.Get("Explosion").transform()->localScale().x);
        return AttemptOutcome() == Outcome::Won;
    }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - from, 0.9f, 0.04f);
    EXPECT_NEAR(biggest, LevelOf<game::SmithJoeVWho15_PanelActor>().explosionScale, 0.05f);
    EXPECT_NEAR(h.Get("Explosion").transform()->localScale().x, 0.0f, 0.01f);
}

// The chest's switch takes input 0.3 s after the chest opens, the drain's at once when the cover is
// off; before, neither reacts.
TEST_F(SmithJoeVWho15Test, HiddenSwitchesWaitForTheirCovers) {
    Open(15);
    Play("tap ChestSwitch\ntap DrainSwitch\n");
    EXPECT_TRUE(Shown("ChestSwitchOff"));
    EXPECT_TRUE(Shown("DrainSwitchOff"));
    Play("tap Chest\n");
    EXPECT_FALSE(Object("ChestSwitch").interactable);
    h.Advance(0.2f);
    EXPECT_FALSE(Object("ChestSwitch").interactable);
    h.Advance(0.15f);
    EXPECT_TRUE(Object("ChestSwitch").interactable);
    Play("drag DrainCover DrainCoverAside\n");
    EXPECT_TRUE(Object("DrainSwitch").interactable);
    EXPECT_TRUE(ChildOf("DrainCover", "Floor"));
    Play("tap DrainSwitch\n");
    EXPECT_TRUE(Shown("DrainSwitchOn"));
}

}  // namespace
