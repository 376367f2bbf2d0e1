#include <gmock/gmock.h>

#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubba3_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba3_CarKeyActor.h"
#include "stories/AgentBubba/AgentBubba3_DigitalBoxActor.h"
#include "stories/AgentBubba/AgentBubba3_PaperActor.h"
#include "stories/AgentBubba/AgentBubba4_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba4_BushActor.h"
#include "stories/AgentBubba/AgentBubba4_CarKeyActor.h"
#include "stories/AgentBubba/AgentBubba4_ParkSpotActor.h"
#include "stories/AgentBubba/AgentBubba4_SingleBushActor.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace {

using agentbubbatest::AgentBubbaLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(AgentBubbaLevelTest, AgentBubba3EveryActorHasItsReferences) {
    Open(3);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba3_DigitalBoxActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba3_CarKeyActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba3_PaperActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba3_BubbaActor>());
    EXPECT_THAT(TaskList(), ElementsAre("carKeyAcquired", "paperAcquired"));
}

TEST_F(AgentBubbaLevelTest, AgentBubba3TheRegisteredSolutionWins) {
    Open(3);
    Solve();
    EXPECT_TRUE(Passed());
}

// Either item first; Bubba is happy with the second only.
TEST_F(AgentBubbaLevelTest, AgentBubba3KeyAndPaperInEitherOrder) {
    struct Case {
        const char* first;
        const char* second;
        const char* firstCode;
    };
    for (Case c : {Case{"CarKey", "Paper", "carKeyAcquired"}, Case{"Paper", "CarKey", "paperAcquired"}}) {
        SCOPED_TRACE(c.first);
        Open(3);
        const int happyBefore = Played("agentbubba3_happy");
        EXPECT_EQ(Played("agentbubba3_snore") > 0, true);
        Play("tap DigitalBox\n");
        h.Advance(1.6f);  // carried to the fingertip, opened, the items out
        EXPECT_TRUE(Shown("DigitalBoxOpen"));
        EXPECT_FALSE(Shown("DigitalBoxClosed"));
        EXPECT_EQ(h.Get("DigitalBox").transform()->parent()->gameObject()->name(), "FingerTipRef");
        Play(std::string("drag ") + c.first + " DropPlaceLeft\n");
        h.Advance(0.3f);
        std::vector<std::string> left = TaskList();
        EXPECT_EQ(std::count(left.begin(), left.end(), c.firstCode), 0);
        EXPECT_EQ(left.size(), 1u);
        EXPECT_TRUE(Shown("BubbaSleepingHead"));
        EXPECT_EQ(Played("agentbubba3_happy"), happyBefore);
        Play(std::string("drag ") + c.second + " DropPlaceRight\n");
        h.Advance(0.3f);
        EXPECT_THAT(TaskList(), IsEmpty());
        EXPECT_TRUE(Shown("BubbaHappyHead"));
        EXPECT_FALSE(Shown("BubbaSleepingHead"));
        EXPECT_EQ(Played("agentbubba3_happy"), happyBefore + 1);
        EXPECT_TRUE(Passed());
    }
}

// The second item brought to the place the first took: it does not settle there.
TEST_F(AgentBubbaLevelTest, AgentBubba3ATakenPlaceIsNoTargetOfTheOtherItem) {
    Open(3);
    Play("tap DigitalBox\nwait 1.6\ndrag CarKey DropPlaceLeft\nwait 0.3\ndrag Paper DropPlaceLeft\n");
    h.Advance(0.3f);
    EXPECT_THAT(TaskList(), ElementsAre("paperAcquired"));
    EXPECT_TRUE(Object("Paper").interactable);
    EXPECT_NEAR(h.Get("Paper").transform()->position().x, h.Get("PaperRef").transform()->position().x, 1.0f)
        << "it slid back to where it came out";
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_EQ(Object("Paper").multipleTargetObjects.size(), 1u);
    Play("drag Paper DropPlaceRight\n");
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubbaLevelTest, AgentBubba3NothingComesOutBeforeTheBoxIsOpened) {
    Open(3);
    PlayMissing("drag CarKey DropPlaceLeft\n", "CarKey");
    PlayMissing("drag Paper DropPlaceRight\n", "Paper");
    Play("tap DigitalBox\nwaitfor CarKey\n");
    EXPECT_FALSE(Object("CarKey").interactable) << "still sliding out";
    EXPECT_FALSE(Object("Paper").interactable);
    h.Advance(0.45f);
    Play("tap DigitalBox\n");
    EXPECT_EQ(Played("agentbubba3_box_open"), 1) << "the box opens once";
    EXPECT_TRUE(Object("CarKey").interactable);
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace

namespace {

using game::AgentBubba4_BushActor;
using game::AgentBubba4_SingleBushActor;

// The bushes in the row's list order: Bush1, the first TargetBush, Bush2, the second, Bush3.
enum Ab4 { kBush1, kTargetA, kBush2, kTargetB, kBush3 };

class AgentBubba4Test : public AgentBubbaLevelTest {
protected:
    AgentBubba4_BushActor& Row() { return LevelOf<AgentBubba4_BushActor>(); }
    engine::Transform& Bush(int i) { return *Row().bushes[static_cast<size_t>(i)]; }
    void TapBush(int i) { h.input().Tap(h.input().ScreenPositionOf(*Bush(i).gameObject())); }
    bool KeyHasTarget() { return static_cast<bool>(Object("CarKey").targetObject); }
};

TEST_F(AgentBubba4Test, AgentBubba4EveryActorHasItsReferences) {
    Open(4);
    EXPECT_TRUE(ReferencesSet<AgentBubba4_SingleBushActor>(5));
    EXPECT_TRUE(ReferencesSet<AgentBubba4_BushActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba4_CarKeyActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba4_ParkSpotActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba4_BubbaActor>());
    EXPECT_THAT(TaskList(), ElementsAre("carRevealed"));
}

TEST_F(AgentBubba4Test, AgentBubba4TheClearedBushesLetTheKeyRevealTheCar) {
    Open(4);
    Solve();
    EXPECT_EQ(h.Get("CarKey").transform()->parent()->gameObject()->name(), "SecretLock");
    EXPECT_FALSE(Object("CarKey").interactable) << "the key turns once";
    EXPECT_TRUE(h.RunUntil([&] { return Shown("RevealStep0"); }, 2.0f));
    EXPECT_FALSE(Shown("EmptyParkSpot"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("NewCar"); }, 2.0f));
    for (const char* gone : {"RevealStep0", "RevealStep1", "RevealStep2", "BubbaEyes", "BubbaMouth"})
        EXPECT_FALSE(Shown(gone)) << gone;
    for (const char* shown : {"Star0", "Star1", "Star2", "BubbaEyesSurprised", "BubbaMouthSurprised"})
        EXPECT_TRUE(Shown(shown)) << shown;
    EXPECT_THAT(TaskList(), ElementsAre("carRevealed"));
    h.Advance(0.15f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_EQ(Played("agentbubba4_unlock"), 1);
    EXPECT_TRUE(Passed());
}

// A player goes straight for the lock with the key: it has nowhere to go yet.
TEST_F(AgentBubba4Test, AgentBubba4TheKeyReachesNothingBeforeFourBushesAreMoved) {
    Open(4);
    Play("drag CarKey SecretLock\n");
    h.Advance(0.3f);
    EXPECT_TRUE(Object("CarKey").interactable);
    EXPECT_NE(h.Get("CarKey").transform()->parent()->gameObject()->name(), "SecretLock");
    TapBush(kBush1);
    TapBush(kBush2);
    TapBush(kBush3);
    Play("drag CarKey SecretLock\n");
    EXPECT_TRUE(StillUndecided(2.5f)) << "three bushes are not enough";
    TapBush(kTargetA);
    EXPECT_TRUE(KeyHasTarget());
    Play("drag CarKey SecretLock\n");
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba4Test, AgentBubba4BushesTakeThePlacesInOrderAndTheSecondTargetBushClearsTheRest) {
    struct Case {
        std::vector<int> taps;
        std::vector<int> placedOrder;  // the bushes in the order of the places they take
        bool keyActive;
    };
    const Case cases[] = {
        {{kBush1, kBush2, kBush3}, {kBush1, kBush2, kBush3}, false},
        {{kTargetA}, {kTargetA}, false},
        {{kTargetB, kBush3}, {kTargetB, kBush3}, false},
        {{kTargetA, kTargetB}, {kTargetA, kTargetB, kBush1, kBush2, kBush3}, true},
        {{kBush1, kBush2, kBush3, kTargetA}, {kBush1, kBush2, kBush3, kTargetA}, true},
        {{kBush2, kTargetB, kTargetA}, {kBush2, kTargetB, kTargetA, kBush1, kBush3}, true},
        {{kBush3, kBush1, kTargetA, kBush2, kTargetB}, {kBush3, kBush1, kTargetA, kBush2, kTargetB}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.taps));
        Open(4);
        for (int tap : c.taps) TapBush(tap);
        h.Advance(0.3f);
        EXPECT_EQ(Row().placedBushCounter, static_cast<int>(c.placedOrder.size()));
        engine::Transform& places = *Row().bushTargets;
        for (size_t i = 0; i < c.placedOrder.size(); ++i) {
            engine::Vector3 at = Bush(c.placedOrder[i]).position();
            engine::Vector3 place = places.GetChild(static_cast<int>(i))->position();
            EXPECT_NEAR(at.x, place.x, 0.5f) << "place " << i;
            EXPECT_NEAR(at.y, place.y, 0.5f) << "place " << i;
        }
        int placed = 0;
        for (int i = 0; i < 5; ++i) placed += Bush(i).GetComponent<AgentBubba4_SingleBushActor>()->placed;
        EXPECT_EQ(placed, static_cast<int>(c.placedOrder.size()));
        EXPECT_EQ(KeyHasTarget(), c.keyActive);
    }
}

// A row with fewer places than bushes: the bush without a place stays where it stands.
TEST_F(AgentBubba4Test, AgentBubba4ABushWithNoPlaceLeftStaysAndTheLevelGoesOn) {
    Open(4);
    engine::Transform& places = *Row().bushTargets;
    places.GetChild(4)->SetParent(places.parent());
    engine::Vector3 lastAt = Bush(kBush3).position();
    h.log().Clear();
    Solve();
    EXPECT_EQ(Row().placedBushCounter, 5);
    EXPECT_NEAR(Bush(kBush3).position().x, lastAt.x, 0.01f);
    EXPECT_FALSE(h.log().Contains(base::LogLevel::Error, "")) << "nothing read past the row";
    EXPECT_TRUE(Passed());
}


// A bush moved by the others stays touchable; tapped again it registers again, and finds no
// place past the row's last.
TEST_F(AgentBubba4Test, AgentBubba4ABushTappedAgainAfterTheRowIsFullStaysInItsPlace) {
    Open(4);
    TapBush(kTargetA);
    TapBush(kTargetB);
    h.Advance(0.3f);
    engine::Vector3 at = Bush(kBush3).position();
    h.log().Clear();
    TapBush(kBush3);
    h.Advance(0.3f);
    EXPECT_EQ(Row().placedBushCounter, 6);
    EXPECT_NEAR(Bush(kBush3).position().x, at.x, 0.01f);
    EXPECT_NEAR(Bush(kBush3).position().y, at.y, 0.01f);
    EXPECT_FALSE(h.log().Contains(base::LogLevel::Error, "")) << "nothing read past the row";
    Play("drag CarKey SecretLock\n");
    EXPECT_TRUE(Passed());
}

}  // namespace
