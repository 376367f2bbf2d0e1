#include <gmock/gmock.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/core/Strings.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsLevelTest.h"

namespace {

using nftest::BubbaNeedsFriendsLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

// ---- level 1

class BubbaNeedsFriends1Test : public BubbaNeedsFriendsLevelTest {
protected:
    void SetUp() override { Open(1); }
};

TEST_F(BubbaNeedsFriends1Test, TheRegisteredSolutionWins) {
    EXPECT_THAT(TaskList(), ElementsAre("HeartOne", "HeartTwo"));
    EXPECT_EQ(h.Get("TaskBalloonText").GetComponent<engine::Text>()->text(),
              game::Strings::Get("question_BubbaNeedsFriends1"));
    Solve();
    EXPECT_TRUE(Passed());
}

// Either person may have the first heart; the second then goes only to the other one, and with
// it Bubba's face changes.
TEST_F(BubbaNeedsFriends1Test, TheHeartsGoToBothPeopleInEitherOrder) {
    struct Case {
        const char* first;
        const char* second;
        const char* firstAngry;
    };
    for (const Case& c : {Case{"TomNormal", "SecretaryNormal", "TomAngry"},
                          Case{"SecretaryNormal", "TomNormal", "SecretaryAngry"}}) {
        SCOPED_TRACE(c.first);
        Open(1);
        Play(std::string("tap Bubba\nwait 0.5\ndrag Heart1 ") + c.first + "\nwait 0.45\n");
        EXPECT_THAT(TaskList(), ElementsAre("HeartTwo"));
        EXPECT_TRUE(Shown(c.firstAngry));
        EXPECT_FALSE(Shown(c.first));
        EXPECT_TRUE(Shown("BubbaHead1"));
        EXPECT_EQ(Scale("Heart2"), (engine::Vector3{2, 2, 1})) << "the next heart has grown";
        const auto& next = Object("Heart2");
        EXPECT_EQ(next.multipleTargetObjects.size(), 1u);
        EXPECT_EQ(next.multipleTargetObjects[0]->name(), c.second);
        Play(std::string("drag Heart2 ") + c.second + "\nwait 0.3\n");
        EXPECT_THAT(TaskList(), IsEmpty());
        EXPECT_FALSE(Shown("BubbaHead1"));
        EXPECT_TRUE(Shown("BubbaHead2"));
        EXPECT_TRUE(Passed());
    }
}

// The careless try: the second heart for the one who already had a heart. It reaches nobody and
// goes back to Bubba.
TEST_F(BubbaNeedsFriends1Test, TheSecondHeartCannotGoToTheSamePerson) {
    Play("tap Bubba\nwait 0.5\ndrag Heart1 TomNormal\nwait 0.3\n");
    const engine::Vector2 start = At("Heart2");
    Play("drag Heart2 TomAngry\nwait 0.3\n");
    EXPECT_THAT(TaskList(), ElementsAre("HeartTwo"));
    EXPECT_EQ(At("Heart2"), start);
    EXPECT_TRUE(Object("Heart2").interactable);
    EXPECT_TRUE(Shown("SecretaryNormal"));
    EXPECT_TRUE(StillUndecided(2.0f));
}

// The hearts wait shrunk to nothing until their turn; Bubba takes one tap.
TEST_F(BubbaNeedsFriends1Test, AHeartGrowsOnlyWhenItsTurnComes) {
    EXPECT_EQ(Scale("Heart1"), (engine::Vector3{0, 0, 1}));
    EXPECT_EQ(Scale("Heart2"), (engine::Vector3{0, 0, 1}));
    Play("tap Bubba\nwait 0.5\n");
    EXPECT_EQ(Scale("Heart1"), (engine::Vector3{2, 2, 1}));
    EXPECT_EQ(Scale("Heart2"), (engine::Vector3{0, 0, 1}));
    EXPECT_FALSE(Object("Bubba").interactable);
    Play("tap Bubba\nwait 0.5\n");
    EXPECT_EQ(Scale("Heart2"), (engine::Vector3{0, 0, 1})) << "one tap only";
}

// A broken heart: its picture goes, its two halves fly to their places beside it.
TEST_F(BubbaNeedsFriends1Test, TheHeartBreaksInTwo) {
    Play("tap Bubba\nwait 0.5\ndrag Heart1 SecretaryNormal\nwait 0.3\n");
    EXPECT_FALSE(h.Get("Heart1").GetComponent<engine::Image>()->enabled());
    EXPECT_FALSE(Object("Heart1").interactable);
    for (const char* piece : {"HeartPiece1_1", "HeartPiece2_1"}) EXPECT_TRUE(Shown(piece)) << piece;
    EXPECT_LT(Apart("HeartPiece1_1", "HeartPiece1Ref_1"), 0.5f);
    EXPECT_LT(Apart("HeartPiece2_1", "HeartPiece2Ref_1"), 0.5f);
    EXPECT_FALSE(Shown("HeartPiece1_2"));
}

// A heart dropped between the two reaches nobody and goes back.
TEST_F(BubbaNeedsFriends1Test, AHeartDroppedOnNobodyGoesBack) {
    Play("tap Bubba\nwait 0.5\n");
    const engine::Vector2 start = At("Heart1");
    Play("drag Heart1 0,0\nwait 0.3\n");
    Play("drag Heart1 540,1140\nwait 0.3\n");
    EXPECT_EQ(At("Heart1"), start);
    EXPECT_THAT(TaskList(), ElementsAre("HeartOne", "HeartTwo"));
    EXPECT_TRUE(Shown("TomNormal"));
    EXPECT_TRUE(Shown("SecretaryNormal"));
}

}  // namespace
