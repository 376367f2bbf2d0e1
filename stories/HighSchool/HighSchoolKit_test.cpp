// The story's in-place reset and routine slot, on the first level's object.
#include "engine/core/Find.h"
#include "engine/core/Routine.h"
#include "game/core/AutoDestroySelf.h"
#include "stories/HighSchool/HighSchool1.h"
#include "stories/HighSchool/HighSchoolKit.h"
#include "stories/HighSchool/HighSchoolLevelTest.h"

namespace {

using highschooltest::HighSchoolLevelTest;

// One cross at a time under the level, the reset once it has gone, and again as often as the
// player fails; no level-failed event and the attempt left open.
TEST_F(HighSchoolLevelTest, TheInPlaceResetShowsOneCrossAtATimeAndRepeats) {
    Open(1);
    auto& level = LevelOf<game::HighSchool1>();
    game::highschool::InPlaceReset reset;
    int resets = 0;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(reset.Fail(level, [&] { ++resets; }));
        EXPECT_FALSE(reset.Fail(level, [&] { resets += 100; })) << "a second wrong answer while the cross shows";
        EXPECT_TRUE(reset.Showing());
        h.Step();
        ASSERT_NE(Effect(), nullptr);
        EXPECT_EQ(Effect()->transform()->parent(), level.transform());
        EXPECT_EQ(engine::FindObjectsOfType<game::AutoDestroySelf>().size(), 1u);
        EXPECT_TRUE(ResetInPlace(0.1f));
        EXPECT_EQ(resets, round);
        EXPECT_FALSE(reset.Showing());
    }
}

// While the cross shows the level's screen takes no touch, even in a level whose handlers do
// not ask; once it has gone the screen is live again.
TEST_F(HighSchoolLevelTest, TheInPlaceResetTakesNoInputWhileTheCrossShows) {
    Open(1);
    game::highschool::InPlaceReset reset;
    ASSERT_TRUE(reset.Fail(LevelOf<game::HighSchool1>(), [] {}));
    h.Step();
    Play("drag Book1 BagOpen\n");
    EXPECT_TRUE(Shown("Book1"));
    ASSERT_TRUE(ResetInPlace(0.1f));
    Play("drag Book1 BagOpen\n");
    EXPECT_FALSE(Shown("Book1"));
}

// Once the attempt is decided no cross comes; the win stands.
TEST_F(HighSchoolLevelTest, TheInPlaceResetDoesNothingOnceTheLevelIsWon) {
    Open(1);
    Solve();
    game::highschool::InPlaceReset reset;
    EXPECT_FALSE(reset.Fail(LevelOf<game::HighSchool1>(), [] {}));
    EXPECT_FALSE(reset.Showing());
    EXPECT_TRUE(Passed());
}

engine::Routine Count(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame{};
    }
}

// Starting the slot's next routine stops the one it replaces: one runs, not two.
TEST_F(HighSchoolLevelTest, TheRoutineSlotRunsOneRoutineAtATime) {
    Open(1);
    auto& level = LevelOf<game::HighSchool1>();
    game::highschool::RoutineSlot slot;
    int first = 0, second = 0;
    slot.Start(level, Count(first));
    h.Steps(3);
    slot.Start(level, Count(second));
    const int stoppedAt = first;
    h.Steps(3);
    EXPECT_EQ(first, stoppedAt);
    EXPECT_GT(second, 1);
    EXPECT_TRUE(slot.Running());
    slot.Stop();
    const int last = second;
    h.Steps(2);
    EXPECT_EQ(second, last);
    EXPECT_FALSE(slot.Running());
}

}  // namespace
