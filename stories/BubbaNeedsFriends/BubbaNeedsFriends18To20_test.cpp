#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "stories/BubbaNeedsFriends/NF18GoatActor.h"
#include "stories/BubbaNeedsFriends/NF19BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF19CowActor.h"
#include "stories/BubbaNeedsFriends/NF20HeartActor.h"
#include "stories/BubbaNeedsFriends/NF20WardrobeActor.h"
#include "stories/BubbaNeedsFriends/NFLaterLevelTest.h"

namespace {

using nftest::NFLaterLevelTest;
using testing::ElementsAre;

class BubbaNeedsFriends18Test : public NFLaterLevelTest {};

TEST_F(BubbaNeedsFriends18Test, TheRegisteredSolutionWins) {
    Open(18);
    EXPECT_THAT(TaskList(), ElementsAre("GoatStopped"));
    ASSERT_TRUE(SolvedToTheEnd());
    EXPECT_TRUE(Shown("GoatStunned"));
    EXPECT_FALSE(Shown("Goat"));
    EXPECT_TRUE(Passed());
}

// Without the rock the goat throws Bubba; the cross 1 s after the throw.
TEST_F(BubbaNeedsFriends18Test, TheGoatThrowsBubbaWithoutTheRock) {
    Open(18);
    Play("drag Bubba EmilySide\n");
    ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::NF18GoatActor>().Crashed(); }, 3.0f));
    EXPECT_TRUE(Shown("BubbaHeadHit"));
    EXPECT_TRUE(Shown("EmilyHeadHappy"));
    const float hit = engine::Time::time();
    ASSERT_TRUE(LostWithCrossAfter(1.0f, 2.0f));
    EXPECT_NEAR(engine::Time::time() - hit, 0.8f + 1.0f, 0.1f);
    EXPECT_TRUE(Shown("EmilyHeadWaiting"));
    EXPECT_LT(Apart("Bubba", "BubbaThrownRef"), 1.0f);
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// The throw: up to the throw's height, then down where it ends, Bubba turned over and his arms
// flung up by the time the level fails.
TEST_F(BubbaNeedsFriends18Test, TheThrowTumblesBubba) {
    Open(18);
    auto angle = [&](const char* name) { return std::fmod(Z(name) + 720.0f, 360.0f); };
    Play("drag Bubba EmilySide\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHeadHit"); }, 3.0f));
    float top = Position("Bubba").y;
    ASSERT_TRUE(h.RunUntil([&] {
        top = std::max(top, Position("Bubba").y);
        return AttemptOutcome() == Outcome::Failed;
    }, 1.0f));
    EXPECT_NEAR(top, Position("BubbaThrowHeight").y, 5.0f);
    EXPECT_NEAR(angle("Bubba"), 270.0f, 0.5f);
    EXPECT_NEAR(angle("BubbaFrontArm"), 150.0f, 0.5f);
    EXPECT_NEAR(angle("BubbaBackArm"), 210.0f, 0.5f);
}

// The goat's charge starts slow and speeds up (in-circ over 1.6 s from x -610 to 700): its front
// reaches Bubba's back, halfway along, at 1.6 * sqrt(0.75) s after he is with Emily.
TEST_F(BubbaNeedsFriends18Test, TheGoatChargesTheMomentBubbaIsWithEmily) {
    Open(18);
    Play("drag Bubba EmilySide\n");
    const float dropped = engine::Time::time();
    // He first snaps to her side in 0.4 s.
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHeadAtEmily"); }, 1.0f));
    const float reached = engine::Time::time();
    EXPECT_NEAR(reached - dropped, 0.4f, 0.07f);
    EXPECT_LT(Apart("Bubba", "EmilySide"), 1.0f);
    ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::NF18GoatActor>().Crashed(); }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - reached, 1.6f * std::sqrt(0.75f), 0.05f);
    EXPECT_TRUE(Shown("BubbaHeadHit"));
}

// A goat meeting the rock and Bubba at the same moment hits the rock. (The test puts Bubba, once
// with Emily, right behind the raised rock, their backs in line.)
TEST_F(BubbaNeedsFriends18Test, TheRockComesFirstWhenTheGoatMeetsBoth) {
    Open(18);
    Play("drag Bubba EmilySide\nwaitfor BubbaHeadAtEmily\ndrag Rock " + At({-130, 200}) + " 0.2\n");
    auto left = [&](const char* name) {
        return Position(name).x - h.Get(name).rectTransform()->sizeDelta().x * 0.5f;
    };
    engine::Vector3 at = Position("Bubba");
    at.x += left("Rock") - left("Bubba");
    h.Get("Bubba").transform()->SetPosition(at);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("GoatStunned") || Shown("BubbaHeadHit"); }, 2.0f));
    EXPECT_TRUE(Shown("GoatStunned"));
    EXPECT_FALSE(Shown("BubbaHeadHit"));
    EXPECT_TRUE(Passed());
}

// The rock only goes up and down: a slanting slide leaves it in its hollow's line.
TEST_F(BubbaNeedsFriends18Test, TheRockMovesStraightUp) {
    Open(18);
    const engine::Vector3 hollow = Position("Rock");
    Play("drag Bubba EmilySide\nwaitfor BubbaHeadAtEmily\n");
    Play("drag Rock " + At({100, -350}) + " 0.2\n");
    EXPECT_NEAR(Position("Rock").x, hollow.x, 0.5f);
    EXPECT_GT(Position("Rock").y, hollow.y + 100.0f);
}

// The rock moves only once Bubba is with Emily, and then between its hollow and its top point.
TEST_F(BubbaNeedsFriends18Test, TheRockRisesOnlyInItsRange) {
    Open(18);
    const float hollow = Position("Rock").y;
    Play("drag Rock " + At({-130, -200}) + " 0.2\n");
    EXPECT_NEAR(Position("Rock").y, hollow, 0.5f);
    Play("drag Bubba EmilySide\nwaitfor BubbaHeadAtEmily\n");
    Play("drag Rock " + At({-130, -900}) + " 0.2\n");
    EXPECT_NEAR(Position("Rock").y, hollow, 0.5f);
    Play("drag Rock " + At({-130, 200}) + " 0.2\n");
    EXPECT_NEAR(Position("Rock").y, Position("RockTop").y, 0.5f);
    EXPECT_TRUE(Passed());
}

class BubbaNeedsFriends19Test : public NFLaterLevelTest {
protected:
    game::NF19BubbaActor& Bubba() { return LevelOf<game::NF19BubbaActor>(); }
    void Apples(int from, int to) {
        for (int i = from; i <= to; ++i) {
            const std::string n = std::to_string(i);
            Play("drag Apple" + n + " BasketSlot" + n + "\n");
        }
    }
    void FeedTheCow() {
        Play("drag Hay1 HayTrough1\ndrag Hay2 HayTrough2\ndrag Hay3 HayTrough3\nwaitfor CowRelieved\n");
    }
};

TEST_F(BubbaNeedsFriends19Test, TheRegisteredSolutionWins) {
    Open(19);
    EXPECT_THAT(TaskList(), ElementsAre("BubbaDreams"));
    ASSERT_TRUE(SolvedToTheEnd());
    EXPECT_TRUE(Shown("ChickenRoast"));
    EXPECT_TRUE(Shown("BubbaHeadDreaming"));
    EXPECT_TRUE(Passed());
}

// Before the cow has eaten, the bucket is kicked: Bubba is frightened until it lands, and it can
// be dragged again; once she has eaten it is milked.
TEST_F(BubbaNeedsFriends19Test, TheCowKicksTheBucketUntilFed) {
    Open(19);
    Play("drag Hay1 HayTrough1\ndrag Hay2 HayTrough2\n");
    Play("drag Bucket Cow\n");
    EXPECT_TRUE(Shown("BubbaHeadFrightened"));
    EXPECT_TRUE(Shown("CowKicking"));
    EXPECT_FALSE(Object("Bucket").interactable);
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bucket").interactable; }, 1.5f));
    h.Advance(0.05f);
    EXPECT_TRUE(Shown("BubbaHeadCalm"));
    EXPECT_FALSE(Shown("CowKicking"));
    EXPECT_LT(Apart("Bucket", "BucketKickedRef"), 1.0f);
    EXPECT_FALSE(LevelOf<game::NF19CowActor>().readyToMilk);
    Play("drag Hay3 HayTrough3\nwaitfor CowRelieved\ndrag Bucket Cow\n");
    EXPECT_TRUE(Shown("BucketFull"));
    Apples(1, 3);
    EXPECT_TRUE(Passed());
}

// The cow is milked only once she has eaten: a bucket brought while she still eats the third
// bundle is kicked away all the same.
TEST_F(BubbaNeedsFriends19Test, TheCowKicksWhileStillEating) {
    Open(19);
    Play("drag Hay1 HayTrough1\ndrag Hay2 HayTrough2\ndrag Hay3 HayTrough3\ndrag Bucket Cow\n");
    EXPECT_FALSE(Shown("CowRelieved"));
    EXPECT_TRUE(Shown("CowKicking"));
    EXPECT_TRUE(Shown("BubbaHeadFrightened"));
    EXPECT_FALSE(Shown("BucketFull"));
    Play("waitfor CowRelieved\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bucket").interactable; }, 1.5f));
    Play("drag Bucket Cow\n");
    EXPECT_TRUE(Shown("BucketFull"));
}

// A dropped apple or bundle goes into its own place (under it, at its middle, in 0.2 s).
TEST_F(BubbaNeedsFriends19Test, DroppedThingsSettleInTheirPlaces) {
    Open(19);
    const char* drops[][2] = {{"Apple1", "BasketSlot1"}, {"Apple3", "BasketSlot3"}, {"Hay1", "HayTrough1"},
                              {"Hay2", "HayTrough2"}};
    for (const auto& d : drops) {
        SCOPED_TRACE(d[0]);
        Play(std::string("drag ") + d[0] + " " + d[1] + "\n");
        h.Advance(0.25f);
        EXPECT_EQ(Parent(d[0]), h.Get(d[1]).transform());
        EXPECT_LT(Apart(d[0], d[1]), 1.0f);
        EXPECT_FALSE(Object(d[0]).interactable);
    }
}

// The third bundle makes the cow eat the three in turn, each growing by a fifth then vanishing in
// 0.15 + 0.15 s; then she is relieved.
TEST_F(BubbaNeedsFriends19Test, TheCowEatsTheHayInTurn) {
    Open(19);
    const float start = Scale("Hay1").x;
    Play("drag Hay1 HayTrough1\ndrag Hay2 HayTrough2\n");
    EXPECT_NEAR(Scale("Hay1").x, start, 0.01f);
    Play("drag Hay3 HayTrough3\n");
    const float third = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Scale("Hay1").x > start * 1.15f; }, 0.3f));
    EXPECT_NEAR(Scale("Hay2").x, start, 0.01f);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("CowRelieved"); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - third, 0.9f, 0.07f);
    EXPECT_TRUE(LevelOf<game::NF19CowActor>().readyToMilk);
    EXPECT_FALSE(Shown("CowCalm"));
    for (const char* hay : {"Hay1", "Hay2", "Hay3"}) EXPECT_NEAR(Scale(hay).x, 0.0f, 0.01f) << hay;
}

// Kicked, the bucket flies up to the kick's height in 0.15 of its 0.8 s, sweeps across (out-circ)
// and lands at the end of the flight.
TEST_F(BubbaNeedsFriends19Test, TheKickedBucketFliesInAnArc) {
    Open(19);
    Play("drag Bucket Cow\n");
    const float kicked = engine::Time::time();
    const float fromX = Position("Bucket").x, toX = Position("BucketKickedRef").x;
    h.Advance(0.8f * 0.15f);
    EXPECT_NEAR(Position("Bucket").y, Position("BucketKickHeight").y, 15.0f);
    // The cow's kick is held 0.3 s.
    EXPECT_TRUE(Shown("CowKicking"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("CowCalm"); }, 0.5f));
    EXPECT_NEAR(engine::Time::time() - kicked, 0.3f, 0.07f);
    h.Advance(0.4f - (engine::Time::time() - kicked));
    EXPECT_NEAR((Position("Bucket").x - fromX) / (toX - fromX), std::sqrt(0.75f), 0.04f);
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bucket").interactable; }, 1.0f));
    h.Advance(0.05f);
    EXPECT_LT(Apart("Bucket", "BucketKickedRef"), 1.0f);
}

// Milked, the bucket settles under the cow in 0.2 s, swells by a fifth and back (0.15 s each),
// and stays there for good.
TEST_F(BubbaNeedsFriends19Test, TheMilkedBucketStaysUnderTheCow) {
    Open(19);
    const float size = Scale("Bucket").x;
    FeedTheCow();
    Play("drag Bucket Cow\n");
    EXPECT_GT(Apart("Bucket", "MilkingPos"), 50.0f) << "still on its way";
    ASSERT_TRUE(h.RunUntil([&] { return Scale("Bucket").x > size * 1.15f; }, 0.5f));
    EXPECT_LT(Apart("Bucket", "MilkingPos"), 1.0f);
    h.Advance(0.3f);
    EXPECT_NEAR(Scale("Bucket").x, size, 0.01f);
    EXPECT_TRUE(Shown("BucketFull"));
    h.Advance(1.0f);
    EXPECT_FALSE(Object("Bucket").interactable);
}

// In the dream the live chicken fades to a shadow (alpha 0.2 in 0.4 s) behind the roast.
TEST_F(BubbaNeedsFriends19Test, TheDreamFadesTheLiveChicken) {
    Open(19);
    ASSERT_TRUE(SolvedToTheEnd());
    h.Advance(0.45f);
    EXPECT_TRUE(Shown("ChickenRoast"));
    EXPECT_NEAR(h.Get("ChickenAlive").GetComponent<engine::Image>()->color().a, 0.2f, 0.01f);
}

// The dream comes 1 s after the apples and the milk are both there, whichever came last.
TEST_F(BubbaNeedsFriends19Test, TheDreamFollowsTheLastOfApplesAndMilk) {
    for (bool applesFirst : {true, false}) {
        SCOPED_TRACE(applesFirst);
        Open(19);
        FeedTheCow();
        if (applesFirst) Apples(1, 3);
        else Play("drag Bucket Cow\n");
        EXPECT_TRUE(StillUndecided(1.5f));
        EXPECT_FALSE(Shown("ChickenRoast"));
        if (applesFirst) Play("drag Bucket Cow\n");
        else Apples(1, 3);
        const float last = engine::Time::time();
        ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 2.0f));
        EXPECT_NEAR(engine::Time::time() - last, 1.0f, 0.1f);
        EXPECT_FLOAT_EQ(h.Get("Bubba").transform()->localScale().x, 0.4f);
        EXPECT_TRUE(Passed());
    }
}

// Bubba needs three apples: a fourth is not counted, so milk after four apples still brings the
// dream, and the fourth apple after the dream brings no second one.
TEST_F(BubbaNeedsFriends19Test, AFourthAppleDoesNotSpoilTheDream) {
    Open(19);
    FeedTheCow();
    Apples(1, 4);
    EXPECT_EQ(Bubba().CollectedApples(), 3);
    Play("drag Bucket Cow\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 2.0f));
    EXPECT_TRUE(Passed());

    Open(19);
    FeedTheCow();
    Play("drag Bucket Cow\n");
    Apples(1, 3);
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 2.0f));
    Apples(4, 4);
    EXPECT_EQ(Bubba().CollectedApples(), 3);
    EXPECT_TRUE(Passed());
}

class BubbaNeedsFriends20Test : public NFLaterLevelTest {
protected:
    game::NF20WardrobeActor& Wardrobe() { return LevelOf<game::NF20WardrobeActor>(); }
    float Lit(const char* name) { return h.Get(name).GetComponent<engine::Image>()->color().r; }
    // Joe out, his heart given, Joe back, Betty out and her heart given (after her spin).
    void GiveTheFriendsHearts() {
        Play("tap Wardrobe\nwaitfor JoeHeart\ndrag JoeHeart HeartSlot1\nwait 0.3\ntap Wardrobe\nwait 1.2\n"
             "tap Wardrobe\nwaitfor BettyHeart\nwait 0.2\ndrag BettyHeart HeartSlot2\nwait 0.3\n");
    }
};

TEST_F(BubbaNeedsFriends20Test, TheRegisteredSolutionWins) {
    Open(20);
    EXPECT_THAT(TaskList(), ElementsAre("BubbaHappy"));
    // Its moves repeat until the level is over.
    Solve();
    EXPECT_TRUE(Passed());
}

// The wardrobe keeps still while Joe's heart is out; the heart given, it lets Joe back in.
TEST_F(BubbaNeedsFriends20Test, TheWardrobeWaitsForTheHeart) {
    Open(20);
    Play("tap Wardrobe\nwaitfor JoeHeart\n");
    EXPECT_TRUE(Shown("WardrobeDoorOpen"));
    EXPECT_EQ(Wardrobe().Steps(), 1);
    Play("tap Wardrobe\n");
    EXPECT_EQ(Wardrobe().Steps(), 1);
    EXPECT_LT(Apart("Joe", "JoeInTheRoom"), 1.0f);
    Play("drag JoeHeart HeartSlot1\n");
    h.Advance(0.5f);
    EXPECT_FALSE(Shown("JoeHeart"));
    EXPECT_NEAR(Lit("HeartSlot1"), 1.0f, 0.01f);
    EXPECT_TRUE(Object("Wardrobe").interactable);
    Play("tap Wardrobe\n");
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("WardrobeDoorOpen"); }, 1.5f));
    EXPECT_LT(Apart("Joe", "JoeBackInWardrobe"), 1.0f);
    EXPECT_TRUE(Object("Wardrobe").interactable);
}

// While a watched heart is out the wardrobe takes no step: the tap changes nothing and leaves it
// touchable. (The test makes it touchable by hand while Joe's heart is out, as a heart shown
// again after it was given would leave it.)
TEST_F(BubbaNeedsFriends20Test, AWatchedHeartKeepsTheWardrobeStill) {
    Open(20);
    Play("tap Wardrobe\nwaitfor JoeHeart\n");
    Object("Wardrobe").interactable = true;
    Play("tap Wardrobe\nwait 1.2\n");
    EXPECT_EQ(Wardrobe().Steps(), 1);
    EXPECT_TRUE(Object("Wardrobe").interactable);
    EXPECT_LT(Apart("Joe", "JoeInTheRoom"), 1.0f);
    Play("drag JoeHeart HeartSlot1\nwait 0.3\ntap Wardrobe\n");
    EXPECT_EQ(Wardrobe().Steps(), 2);
    ASSERT_TRUE(h.RunUntil([&] { return Apart("Joe", "JoeBackInWardrobe") < 1.0f; }, 1.5f));
}

// Bubba's heart at Cindy: 0.2 s there, 0.2 s to light hers, then she opens her arms and smiles;
// it stays 0.5 s, comes back in 0.3 s, and only then is Bubba happy and the level passed.
TEST_F(BubbaNeedsFriends20Test, BubbasHeartStaysWithCindyAMoment) {
    Open(20);
    GiveTheFriendsHearts();
    ASSERT_TRUE(Object("BubbaHeart").interactable);
    const engine::Vector3 chest = Position("BubbaHeart");
    Play("drag BubbaHeart CindyHeartSpot\n");
    const float dropped = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("CindyHeadHappy"); }, 1.0f));
    const float happy = engine::Time::time();
    EXPECT_NEAR(happy - dropped, 0.4f, 0.07f);
    const engine::Color lit = h.Get("BubbaHeart").GetComponent<engine::Image>()->color();
    for (float channel : {lit.r, lit.g, lit.b, lit.a}) EXPECT_NEAR(channel, 1.0f, 0.01f);
    EXPECT_LT(Apart("BubbaHeart", "CindyHeartSpot"), 1.0f);
    EXPECT_TRUE(Shown("CindyFrontArmOpen"));
    EXPECT_TRUE(Shown("CindyBackArmOpen"));
    EXPECT_FALSE(Shown("BubbaHeadHappy"));
    ASSERT_TRUE(h.RunUntil([&] { return Apart("BubbaHeart", "CindyHeartSpot") > 1.0f; }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - happy, 0.5f, 0.05f);
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - happy, 0.8f, 0.05f);
    EXPECT_LT(engine::Vector3::Distance(Position("BubbaHeart"), chest), 1.0f);
    for (const char* up : {"BubbaHeadHappy", "BubbaFrontArmUp", "BubbaBackArmUp"}) EXPECT_TRUE(Shown(up)) << up;
    for (const char* down : {"BubbaHeadLonely", "BubbaFrontArmDown", "BubbaBackArmDown"}) EXPECT_FALSE(Shown(down)) << down;
    EXPECT_TRUE(Passed());
}

// Betty hops out: up to the hop's top, then down into the room as her walk ends.
TEST_F(BubbaNeedsFriends20Test, BettyHopsOutOfTheWardrobe) {
    Open(20);
    Play("tap Wardrobe\nwaitfor JoeHeart\ndrag JoeHeart HeartSlot1\nwait 0.3\ntap Wardrobe\nwait 1.2\ntap Wardrobe\n");
    float top = Position("Betty").y;
    ASSERT_TRUE(h.RunUntil([&] {
        top = std::max(top, Position("Betty").y);
        return Shown("BettyHeart");
    }, 2.0f));
    EXPECT_NEAR(top, Position("BettyHopTop").y, 5.0f);
    h.Advance(0.2f);
    EXPECT_LT(Apart("Betty", "BettyInTheRoom"), 1.0f);
}

// Bubba's own heart stays dim and inert until both friends' hearts are given; a fifth tap on the
// wardrobe changes nothing but leaves it unresponsive.
TEST_F(BubbaNeedsFriends20Test, BubbasHeartLivesAfterBothFriends) {
    Open(20);
    Play("tap Wardrobe\nwaitfor JoeHeart\ndrag JoeHeart HeartSlot1\n");
    EXPECT_FALSE(Object("BubbaHeart").interactable);
    Play("drag BubbaHeart CindyHeartSpot\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("tap Wardrobe\nwait 1.2\ntap Wardrobe\nwaitfor BettyHeart\n");
    const float out = engine::Time::time();
    // Betty's heart comes to life twice: at the end of her walk and of her spin.
    Object("BettyHeart").interactable = false;
    ASSERT_TRUE(h.RunUntil([&] { return Object("BettyHeart").interactable; }, 0.5f));
    EXPECT_NEAR(engine::Time::time() - out, 1.2f / 12.0f, 0.04f);
    Play("drag BettyHeart HeartSlot2\n");
    h.Advance(0.3f);
    EXPECT_EQ(LevelOf<game::NF20BubbaActor>().ActivatedHearts(), 3);
    EXPECT_TRUE(Object("BubbaHeart").interactable);
    Play("tap Wardrobe\nwait 1.5\n");
    EXPECT_TRUE(Shown("BettyBodyHappy"));
    Play("tap Wardrobe\n");
    EXPECT_EQ(Wardrobe().Steps(), 5);
    EXPECT_FALSE(Object("Wardrobe").interactable);
    EXPECT_FALSE(Shown("WardrobeDoorOpen"));
    Play("drag BubbaHeart CindyHeartSpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 2.0f));
    EXPECT_NEAR(Lit("BubbaHeart"), 1.0f, 0.01f);
    EXPECT_TRUE(Shown("BubbaHeadHappy"));
    EXPECT_TRUE(Shown("CindyHeadHappy"));
    EXPECT_LT(Apart("BubbaHeart", "HeartSlot1"), 200.0f) << "back on his chest";
    EXPECT_TRUE(Passed());
}

}  // namespace
