#include <algorithm>
#include <sstream>
#include <string>

#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchool11.h"
#include "stories/HighSchool/HighSchool14.h"
#include "stories/HighSchool/HighSchoolLevelTest.h"

namespace {

using highschooltest::HighSchoolLevelTest;

// The first `lines` lines of a level's solution.
std::string SolutionHead(const char* scene, int lines) {
    std::istringstream in(*content::SolutionOf(scene));
    std::string line, head;
    for (int i = 0; i < lines && std::getline(in, line); ++i) head += line + "\n";
    return head;
}

int Crosses() { return static_cast<int>(engine::FindObjectsOfType<game::AutoDestroySelf>().size()); }

bool Enabled(engine::GameObject& go) { return go.GetComponent<game::DraggableItem>()->enabled(); }

// ---- HighSchool11: the dance

TEST_F(HighSchoolLevelTest, HighSchool11CopyingTheNineMovesWins) {
    Open(11);
    const float start = engine::Time::time();
    EXPECT_TRUE(h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying("highschool11_dance_music"));
    Solve();
    EXPECT_EQ(Played("highschool11_move_arm"), 14) << "seven arm moves shown, seven copied";
    EXPECT_EQ(Played("highschool11_ziplama"), 4) << "two jumps shown, two copied";
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - start, 15.0f, 0.05f) << "1.5 s, then nine moves of 1.5 s";
    for (const char* up : {"Girl1RightUp", "Girl1LeftUp", "Girl2RightUp", "Girl2LeftUp"}) EXPECT_FALSE(Shown(up)) << up;
    for (const char* down : {"Girl1RightDown", "Girl1LeftDown", "Girl2RightDown", "Girl2LeftDown"})
        EXPECT_TRUE(Shown(down)) << down << ": the girls end with their arms down";
    EXPECT_EQ(Played("highschool11_cheerleading"), 1);
    EXPECT_FALSE(h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying("highschool11_dance_music"));
    EXPECT_FALSE(EffectCame(1.4f)) << "the tick 1.5 s after the win";
    EXPECT_TRUE(Passed());
}

// A wrong press shows the cross at once; a move not copied shows it when the next move is due.
// Either way the dance starts over from its first wait once the cross has gone.
TEST_F(HighSchoolLevelTest, HighSchool11AWrongOrMissedMoveStartsTheDanceOver) {
    struct Case {
        const char* name;
        std::string moves;
        float crossAt;  // seconds after the level started
        bool tap;       // a wrong tap: it lands a few frames after its line starts
    };
    const Case cases[] = {
        {"a press before the first move", "tap RightArmButton\n", 0.0f, true},
        {"the left arm on a right move", "waitfor Girl1RightUp\ntap LeftArmButton\n", 1.5f, true},
        {"a jump on an arm move", "waitfor Girl1RightUp\ntap JumpButton\n", 1.5f, true},
        {"an arm on a jump", SolutionHead("HighSchool11", 4) + "waitfor Girl1LeftDown\ntap RightArmButton\n", 4.5f, true},
        {"the first move not copied", "", 3.0f, false},
        {"the fifth move not copied", SolutionHead("HighSchool11", 8), 9.0f, false},
        {"the last move not copied", SolutionHead("HighSchool11", 16), 15.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(11);
        const float start = engine::Time::time();
        const engine::Vector2 reginaAt = World("Regina");
        const int cheers = Played("highschool11_cheerleading");
        Play(c.moves);
        ASSERT_TRUE(EffectCame(16.0f));
        EXPECT_NEAR(engine::Time::time() - start, c.crossAt + (c.tap ? 0.1f : 0.0f), 0.06f);
        const float crossAt = engine::Time::time();
        ASSERT_TRUE(ResetInPlace());
        EXPECT_EQ(Played("highschool11_cheerleading"), cheers);
        for (const char* up : {"Girl1RightUp", "Girl2LeftUp", "ReginaRightUp", "ReginaLeftUp"}) EXPECT_FALSE(Shown(up)) << up;
        for (const char* down : {"Girl1RightDown", "Girl2LeftDown", "ReginaRightDown", "ReginaLeftDown"})
            EXPECT_TRUE(Shown(down)) << down;
        EXPECT_EQ(World("Regina"), reginaAt);
        Solve();
        ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 3.0f));
        EXPECT_NEAR(engine::Time::time() - crossAt, 3.0f + 15.0f, 0.1f) << "the whole dance again";
        EXPECT_TRUE(Passed());
    }
}

TEST_F(HighSchoolLevelTest, HighSchool11TheShownMoveMayBeCopiedTwice) {
    Open(11);
    Play("waitfor Girl1RightUp\ntap RightArmButton\n");
    const float pressed = engine::Time::time();
    Play("wait 0.3\ntap RightArmButton\n");
    EXPECT_TRUE(Shown("ReginaRightUp"));
    EXPECT_TRUE(h.RunUntil([] { return Shown("ReginaRightDown"); }, 1.05f));
    EXPECT_NEAR(engine::Time::time() - pressed, 1.0f, 0.1f) << "her arm comes down 1 s after the press";
    Solve();
    EXPECT_TRUE(Passed(20.0f));
}

// A jump is a hop of 100 units up in 0.5 s and back down in 0.5 s, for the girls and for Regina.
TEST_F(HighSchoolLevelTest, HighSchool11AJumpIsAHopOf100) {
    Open(11);
    const float girlY = World("Girl2").y, reginaY = World("Regina").y;
    Play(SolutionHead("HighSchool11", 4) + "waitfor Girl1LeftDown\n");
    const float shown = engine::Time::time();
    Play("tap JumpButton\n");
    float girlTop = girlY, reginaTop = reginaY;
    while (engine::Time::time() - shown < 1.2f) {
        h.Step();
        girlTop = std::max(girlTop, World("Girl2").y);
        reginaTop = std::max(reginaTop, World("Regina").y);
    }
    EXPECT_NEAR(girlTop - girlY, 100.0f, 1.0f);
    EXPECT_NEAR(reginaTop - reginaY, 100.0f, 1.0f);
    EXPECT_EQ(World("Girl2").y, girlY) << "down again after 1 s";
    EXPECT_EQ(World("Regina").y, reginaY);
}

// Wrong presses while the cross shows do nothing: one cross, one reset and one dance, which the
// player can then copy to the end (stacked resets would run dances out of step with it).
TEST_F(HighSchoolLevelTest, HighSchool11OneCrossAndOneDanceHoweverOftenSheMissesAtOnce) {
    Open(11);
    auto& level = LevelOf<game::HighSchool11>();
    Play("tap RightArmButton\n");
    ASSERT_EQ(Crosses(), 1);
    // Through the buttons and straight to their bound calls: the cross stops both.
    Play("tap LeftArmButton\nwait 0.5\ntap JumpButton\n");
    level.ReginaLeftPressed();
    level.ReginaRightPressed();
    h.Step();
    EXPECT_EQ(Crosses(), 1);
    EXPECT_FALSE(Shown("ReginaLeftUp")) << "no move while the cross shows";
    EXPECT_EQ(level.reginaState, 1);
    EXPECT_FALSE(level.dance().Running()) << "the failed dance stops at once";
    ASSERT_TRUE(ResetInPlace());
    EXPECT_TRUE(level.dance().Running());
    // Left alone, the one dance shows its first two moves once each (her last move, a right
    // arm, still matches the first) and then fails its check.
    const int arms = Played("highschool11_move_arm");
    ASSERT_TRUE(EffectCame(5.0f));
    EXPECT_EQ(Played("highschool11_move_arm"), arms + 2) << "one dance, not one a reset";
    ASSERT_TRUE(ResetInPlace());
    Solve();
    EXPECT_TRUE(Passed(20.0f));
}

// Failed again and again, it still starts over each time with one dance.
TEST_F(HighSchoolLevelTest, HighSchool11FailsAgainAfterEachReset) {
    Open(11);
    for (const char* miss : {"tap RightArmButton\n", "waitfor Girl1RightUp\ntap JumpButton\n", ""}) {
        SCOPED_TRACE(miss);
        Play(miss);
        ASSERT_TRUE(EffectCame(3.1f));
        ASSERT_TRUE(ResetInPlace());
    }
    Solve();
    EXPECT_TRUE(Passed(20.0f));
}

// ---- HighSchool12: the pyramid

TEST_F(HighSchoolLevelTest, HighSchool12ThePyramidWithReginaOnTopWins) {
    Open(12);
    Solve();
    EXPECT_TRUE(Shown("ReginaOnTop"));
    EXPECT_FALSE(Shown("Regina"));
    for (const char* girl : {"Girl1", "Girl2", "Girl3", "Girl4"}) EXPECT_FALSE(Enabled(h.Get(girl))) << girl << " stays put";
    EXPECT_EQ(World("Girl3"), World("Place3"));
    EXPECT_EQ(Played("highschool12_yerlesme"), 5);
    EXPECT_EQ(Played("highschool12_bug_appear"), 1);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the win comes 0.5 s after Regina is up";
    const float up = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 0.55f));
    EXPECT_NEAR(engine::Time::time() - up, 0.5f, 0.05f);
    EXPECT_EQ(Played("highschool12_cheerleading"), 1);
    EXPECT_TRUE(Passed());
}

// Each girl stands only on her own row, on a free place, and only on what stands under it.
TEST_F(HighSchoolLevelTest, HighSchool12AGirlStandsOnlyWhereSheFits) {
    struct Case {
        const char* name;
        const char* before;
        const char* girl;
        const char* place;
        bool placed;
    };
    const Case cases[] = {
        {"the middle row before the bottom", "drag Girl1 Place1\n", "Girl3", "Place3", false},
        {"Regina before the middle row", "drag Girl1 Place1\ndrag Girl2 Place2\ndrag Girl3 Place3\n", "Regina", "Place5", false},
        {"a bottom girl on top", "", "Girl1", "Place5", false},
        {"a middle girl at the bottom", "", "Girl3", "Place1", false},
        {"Regina at the bottom", "", "Regina", "Place2", false},
        {"a taken place", "drag Girl1 Place1\n", "Girl2", "Place1", false},
        {"a bottom girl on the other bottom place", "", "Girl1", "Place2", true},
        {"the middle row on a full bottom", "drag Girl1 Place1\ndrag Girl2 Place2\n", "Girl4", "Place3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(12);
        Play(c.before);
        Play(std::string("drag ") + c.girl + " " + c.place + "\n");
        EXPECT_EQ(!Enabled(h.Get(c.girl)), c.placed);
        if (c.placed) {
            EXPECT_EQ(World(c.girl), World(c.place));
        }
        EXPECT_TRUE(StillUndecided(1.0f));
    }
}

// Dropped closer than 100 units to her place she takes it; at 100 she stays where she is.
TEST_F(HighSchoolLevelTest, HighSchool12APlaceTakesAGirlCloserThan100) {
    for (float off : {99.0f, 100.0f}) {
        SCOPED_TRACE(off);
        Open(12);
        const engine::Vector2 to = World("Place1") + engine::Vector2(0.0f, off);
        Play("drag Girl1 " + std::to_string(to.x) + "," + std::to_string(to.y) + "\n");
        EXPECT_EQ(World("Girl1") == World("Place1"), off < 100.0f);
    }
}

// ---- HighSchool13: Jack walks past Megan

TEST_F(HighSchoolLevelTest, HighSchool13JackTurnsForMeganAndWalksPast) {
    Open(13);
    Solve();
    EXPECT_TRUE(Shown("MeganFace"));
    EXPECT_TRUE(Shown("MeganHairLoose"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("JackFaceTurned"); }, 1.0f)) << "he notices her while still coming";
    EXPECT_GT(World("Jack").x, World("JackTurnLine").x);
    EXPECT_EQ(Played("highschool13_kafa_cevirme"), 1);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 6.0f));
    EXPECT_LT(World("Jack").x, World("JackTurnLine").x);
    EXPECT_TRUE(Shown("PyramidFallen"));
    const engine::Vector2 stopped = World("Jack");
    h.Advance(1.0f);
    EXPECT_EQ(World("Jack"), stopped) << "he stops to look";
    EXPECT_EQ(Played("highschool13_jack_wow"), 1);
    EXPECT_EQ(Played("highschool13_giggle"), 1);
    EXPECT_EQ(Played("highschool13_dog_fight"), 1);
    EXPECT_TRUE(Passed());
}

// He turns the moment her hair comes loose; his "wow" follows 0.3 s later, the giggle 0.7 s.
TEST_F(HighSchoolLevelTest, HighSchool13HisWowAndTheGiggleFollowTheTurn) {
    Open(13);
    Play("drag Glasses 150,500\n");
    auto* band = h.Get("Hairband").GetComponent<game::DraggableItem>();
    band->OnPointerDown(nullptr);
    band->OnPointerUp(nullptr);
    h.Step();
    ASSERT_TRUE(Shown("JackFaceTurned"));
    EXPECT_EQ(Played("highschool13_jack_wow"), 0);
    h.Advance(0.25f);
    EXPECT_EQ(Played("highschool13_jack_wow"), 0);
    h.Advance(0.1f);
    EXPECT_EQ(Played("highschool13_jack_wow"), 1);
    EXPECT_EQ(Played("highschool13_giggle"), 0);
    h.Advance(0.4f);
    EXPECT_EQ(Played("highschool13_giggle"), 1);
    EXPECT_TRUE(Passed(12.0f));
}

// Half the change, or all of it after he has passed, and he walks on to the end of his walk;
// then Megan, her glasses and her hairband are as at the start, and he walks again.
TEST_F(HighSchoolLevelTest, HighSchool13APlainMeganMakesHimWalkOn) {
    struct Case {
        const char* name;
        std::string moves;
    };
    const Case cases[] = {
        {"nothing done", ""},
        {"only the glasses off", "drag Glasses 150,500\n"},
        {"only the hair loose", "drag Hairband 330,380\n"},
        {"both after he has passed her", "wait 6\n" + *content::SolutionOf("HighSchool13")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(13);
        const float start = engine::Time::time();
        const engine::Vector2 jackAt = World("Jack"), glassesAt = World("Glasses"), bandAt = World("Hairband");
        Play(c.moves);
        ASSERT_TRUE(EffectCame(11.0f));
        EXPECT_NEAR(engine::Time::time() - start, 10.0f, 0.05f) << "the walk lasts 10 s";
        EXPECT_EQ(World("Jack"), World("JackWalkEnd"));
        ASSERT_TRUE(ResetInPlace());
        EXPECT_TRUE(Shown("MeganFaceGlasses"));
        EXPECT_TRUE(Shown("MeganHairTied"));
        EXPECT_EQ(h.Get("Hairband").GetComponent<engine::Image>()->color().a, 0.0f);
        EXPECT_EQ(World("Glasses"), glassesAt);
        EXPECT_EQ(World("Hairband"), bandAt);
        EXPECT_LT(engine::Vector2::Distance(World("Jack"), jackAt), 20.0f) << "walking again from the start";
        Solve();
        EXPECT_TRUE(Passed(12.0f));
    }
}

// ---- HighSchool14: the table

TEST_F(HighSchoolLevelTest, HighSchool14BothSupportsOutInEitherOrderBreakTheTable) {
    for (const char* order : {"tap Support1\ntap Support2\n", "tap Support2\ntap Support1\n"}) {
        SCOPED_TRACE(order);
        const int laughs = Played("highschool14_laugh"), knocks = Played("highschool14_kutuk_sokme");
        const int breaks = Played("highschool14_masa_kirilma"), giggles = Played("highschool14_giggle");
        Open(14);
        EXPECT_EQ(Played("highschool14_laugh"), laughs + 1);
        Play(order);
        EXPECT_EQ(Played("highschool14_kutuk_sokme"), knocks + 2);
        EXPECT_TRUE(Shown("TableTopBroken"));
        EXPECT_TRUE(Shown("TableLegsBroken"));
        EXPECT_FALSE(Shown("TableTop"));
        EXPECT_TRUE(Shown("MeganFaceSurprised"));
        EXPECT_EQ(AttemptOutcome(), Outcome::Won);
        EXPECT_EQ(Played("highschool14_masa_kirilma"), breaks + 1);
        EXPECT_EQ(Played("highschool14_giggle"), giggles) << "the giggle comes 0.3 s after the break";
        EXPECT_TRUE(Passed());
        EXPECT_EQ(Played("highschool14_giggle"), giggles + 1);
    }
}

// Regina's hand swings there and back: 0.2 s before the end of its back swing it is about where
// it was 0.2 s into the first.
TEST_F(HighSchoolLevelTest, HighSchool14ReginaWavesToAndFro) {
    Open(14);
    const float start = engine::Time::time();
    h.Advance(0.2f);
    const engine::Quaternion early = h.Get("ReginaHand").transform()->rotation();
    h.Advance(0.4f);
    const engine::Quaternion mid = h.Get("ReginaHand").transform()->rotation();
    h.RunUntil([&] { return engine::Time::time() - start >= 1.4f - 0.001f; }, 1.0f);
    const engine::Quaternion late = h.Get("ReginaHand").transform()->rotation();
    const float moved = engine::Quaternion::Angle(early, mid);
    EXPECT_GT(moved, 20.0f) << "it moves";
    // Within a frame of the same place; a swing that starts over would stand where `mid` is.
    EXPECT_LT(engine::Quaternion::Angle(early, late), moved / 3.0f);
}

TEST_F(HighSchoolLevelTest, HighSchool14OneSupportTwiceIsNotBoth) {
    Open(14);
    auto& level = LevelOf<game::HighSchool14>();
    level.SupportPressed(0);
    level.SupportPressed(0);
    EXPECT_FALSE(Shown("Support1"));
    EXPECT_TRUE(Shown("Support2"));
    EXPECT_TRUE(Shown("TableTop"));
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("tap Support2\n");
    EXPECT_TRUE(Passed());
}

// ---- HighSchool15: the banister

TEST_F(HighSchoolLevelTest, HighSchool15WithTheStudentGoneJackSlidesDown) {
    Open(15);
    Play("tap Student\n");
    EXPECT_FALSE(h.Get("Student").GetComponent<game::ButtonExtended>()->interactable);
    EXPECT_EQ(Played("highschool15_kaybolma"), 1);
    EXPECT_TRUE(Shown("Student"));
    ASSERT_TRUE(h.RunUntil([] { return !Shown("Student"); }, 1.05f));
    Play("drag Jack BanisterTop\n");
    const float dropped = engine::Time::time();
    EXPECT_FALSE(Shown("Jack"));
    EXPECT_TRUE(Shown("JackSliding"));
    EXPECT_EQ(Played("highschool15_kaydirak"), 1);
    ASSERT_TRUE(h.RunUntil([] { return Shown("JackInHall"); }, 1.6f));
    EXPECT_NEAR(engine::Time::time() - dropped, 1.5f, 0.05f) << "a slide of 1.5 s";
    EXPECT_FALSE(Shown("JackSliding"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_EQ(Played("highschool15_yerlesme"), 1);
    EXPECT_TRUE(Passed());
}

// With the student still on the banister (pressed less than 1 s before the drop too, since he
// leaves only then), Jack crashes into him; the level then stands as at the start.
TEST_F(HighSchoolLevelTest, HighSchool15JackCrashesIntoAStudentStillThere) {
    for (const char* before : {"", "tap Student\nwait 0.3\n"}) {
        SCOPED_TRACE(before);
        Open(15);
        const engine::Vector2 jackAt = World("Jack"), studentAt = World("Student"), slideAt = World("JackSliding");
        const int crashes = Played("highschool15_carpma");
        Play(std::string(before) + "drag Jack BanisterTop 0.2\n");
        ASSERT_TRUE(h.RunUntil([] { return Shown("JackScaredFace"); }, 1.1f));
        EXPECT_EQ(Played("highschool15_carpma"), crashes + 1);
        ASSERT_TRUE(EffectCame(1.0f));
        EXPECT_EQ(World("JackSliding"), World("SlideEnd"));
        EXPECT_FALSE(Shown("JackInHall"));
        ASSERT_TRUE(ResetInPlace());
        EXPECT_TRUE(Shown("Jack"));
        EXPECT_EQ(World("Jack"), jackAt);
        EXPECT_TRUE(Shown("Student"));
        EXPECT_EQ(World("Student"), studentAt);
        EXPECT_EQ(h.Get("Student").transform()->localEulerAngles().z, 0.0f);
        EXPECT_TRUE(h.Get("Student").GetComponent<game::ButtonExtended>()->interactable);
        EXPECT_FALSE(Shown("JackSliding"));
        EXPECT_EQ(World("JackSliding"), slideAt);
        EXPECT_EQ(h.Get("JackSliding").transform()->localEulerAngles().z, 0.0f) << "upright again";
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// Dropped 100 units or more from the banister's top he glides back to where he stood.
TEST_F(HighSchoolLevelTest, HighSchool15JackDroppedAwayFromTheBanisterGoesBack) {
    for (float off : {99.0f, 100.0f}) {
        SCOPED_TRACE(off);
        Open(15);
        const engine::Vector2 jackAt = World("Jack");
        const engine::Vector2 to = World("BanisterTop") + engine::Vector2(off, 0.0f);
        Play("drag Jack " + std::to_string(to.x) + "," + std::to_string(to.y) + "\n");
        EXPECT_EQ(Shown("JackSliding"), off < 100.0f);
        h.Advance(1.0f);
        if (off >= 100.0f) {
            EXPECT_EQ(World("Jack"), jackAt);
        }
    }
}

}  // namespace
