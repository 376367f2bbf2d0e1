// Virus levels 1 to 4: the queue kept apart, the mask turned over, the hands washed and the sick
// man shut out.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "stories/Virus/Virus1.h"
#include "stories/Virus/VirusLevelTest.h"

namespace {

using virustest::VirusLevelTest;

TEST_F(VirusLevelTest, Virus1SomeCustomersApartIsNotEnoughAllApartWins) {
    Open(1);
    EXPECT_TRUE(StillUndecided(1.0f)) << "the crowded queue";
    // The careless first try: the back two led away, one still at the served customer's back.
    Play("drag Customer4 FloorMark4\ndrag Customer3 FloorMark3\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Customer2 FloorMark2\n");
    EXPECT_TRUE(PassedOnce());
}

// The distance is judged between the rectangles' positions, and exactly minDist is apart.
TEST_F(VirusLevelTest, Virus1ExactlyMinDistCountsAsApart) {
    struct Case {
        float gap;  // between the two last customers, in units of minDist
        bool wins;
    };
    const Case cases[] = {{0.999f, false}, {1.0f, true}, {3.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        Open(1);
        auto& l = LevelOf<game::Virus1>();
        const float d = l.minDist;
        const engine::Vector2 at[] = {{-400, 600}, {400, 600}, {-400, -500}};
        for (int i = 0; i < 3; ++i) l.customers[i]->SetAnchoredPosition(at[i]);
        l.customers[3]->SetAnchoredPosition({-400 + d * c.gap, -500});
        EXPECT_EQ(EffectCame(1.0f), c.wins);
    }
}

// Customers apart from the start win at the first look, 0.2 s in, with the tick at once.
TEST_F(VirusLevelTest, Virus1ApartFromTheStartWinsAtTheFirstLook) {
    OpenScene("Virus1");
    auto& l = LevelOf<game::Virus1>();
    for (int i = 0; i < 4; ++i) l.customers[i]->SetAnchoredPosition({-450.0f + 300.0f * i, 0});
    h.Advance(0.15f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(0.1f));
    EXPECT_TRUE(Shown("Correct(Clone)"));
    EXPECT_TRUE(l.over);
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
