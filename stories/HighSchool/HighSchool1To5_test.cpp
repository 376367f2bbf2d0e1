#include <string>
#include <utility>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchool1.h"
#include "stories/HighSchool/HighSchoolLevelTest.h"

namespace {

using highschooltest::HighSchoolLevelTest;

// Lets go of a drag helper as a lifted finger would.
void Release(testkit::GameHarness& h, const char* name) {
    h.Get(name).GetComponent<game::DraggableItem>()->OnPointerUp(nullptr);
}

// ---- HighSchool1: the bag and the hairband

TEST_F(HighSchoolLevelTest, HighSchool1PackedAndDressedWinsAndStartsTheStory) {
    Open(1);
    EXPECT_TRUE(Sent("c_start_story_highschool"));
    Solve();
    EXPECT_TRUE(Shown("BagReady"));
    EXPECT_FALSE(Shown("BagOpen"));
    EXPECT_TRUE(Shown("MeganHeadAfter"));
    EXPECT_FALSE(Shown("MeganHead"));
    EXPECT_FALSE(Shown("Hairband"));
    EXPECT_EQ(Played("highschool1_snap"), 2);
    EXPECT_EQ(Played("highschool1_yerlesme"), 1);
    EXPECT_EQ(Played("highschool1_toka"), 1);
    h.Advance(1.4f);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// The two tasks in either order: the one finished second wins; either alone does not.
TEST_F(HighSchoolLevelTest, HighSchool1BothTasksInEitherOrder) {
    const std::string books = "drag Book1 BagOpen\ndrag Book2 BagOpen\ndrag Book3 BagOpen\n";
    const std::string band = "drag Hairband MeganHead\n";
    for (const auto& [first, second] : {std::pair{books, band}, std::pair{band, books}}) {
        SCOPED_TRACE(first);
        Open(1);
        Play(first);
        EXPECT_TRUE(StillUndecided(2.0f)) << "one task alone";
        Play(second);
        EXPECT_TRUE(Passed());
    }
}

// A book is taken only closer than 100 units to the bag; one left out keeps the bag open.
TEST_F(HighSchoolLevelTest, HighSchool1ABookGoesInOnlyCloserThanAHundred) {
    struct Case {
        float off;
        bool taken;
    };
    for (const Case c : {Case{100.0f, false}, Case{101.0f, false}, Case{99.5f, true}, Case{0.0f, true}}) {
        SCOPED_TRACE(c.off);
        Open(1);
        PlaceAt("Book1", "BagOpen", {c.off, 0.0f});
        Release(h, "Book1");
        EXPECT_EQ(Shown("Book1"), !c.taken);
    }
    Open(1);
    Play("drag Hairband MeganHead\ndrag Book1 BagOpen\ndrag Book2 BagOpen\n");
    EXPECT_TRUE(Shown("BagOpen"));
    EXPECT_FALSE(Shown("BagReady"));
    EXPECT_TRUE(StillUndecided(2.0f)) << "two books of three";
}

// The hairband must reach Megan's head; dropped short it stays where it was let go.
TEST_F(HighSchoolLevelTest, HighSchool1TheHairbandOnlyOnHerHead) {
    Open(1);
    PlaceAt("Hairband", "MeganHead", {0.0f, -100.0f});
    Release(h, "Hairband");
    EXPECT_TRUE(Shown("Hairband"));
    EXPECT_TRUE(Shown("MeganHead"));
    PlaceAt("Hairband", "MeganHead", {60.0f, -60.0f});
    Release(h, "Hairband");
    EXPECT_FALSE(Shown("Hairband"));
    EXPECT_TRUE(Shown("MeganHeadAfter"));
}

}  // namespace
