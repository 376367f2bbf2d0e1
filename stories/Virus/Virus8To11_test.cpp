// Virus levels 8 to 11: the shoppers kept apart on the way in, the boy kept from the burger, the
// six-armed virus and the sneeze into the elbow.
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/SwipeableItem.h"
#include "stories/Virus/Virus10.h"
#include "stories/Virus/Virus11.h"
#include "stories/Virus/Virus8.h"
#include "stories/Virus/Virus9.h"
#include "stories/Virus/VirusLevelTest.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using virustest::VirusLevelTest;

// ---- Virus8: three shoppers, one crossing, one door

class Virus8Test : public VirusLevelTest {
protected:
    // Stops every shopper where he stands, so a test can place them.
    void StopWalkers() {
        for (const auto& human : LevelOf<game::Virus8>().humans) engine::Tweens::Pause(human.get());
    }
};

TEST_F(Virus8Test, HoldingTheRightShopperUntilSomeoneIsInsideLetsAllThreeIn) {
    Open(8);
    Solve();
    EXPECT_EQ(LevelOf<game::Virus8>().coun, 1) << "the barrier was cleared once the first was in";
    EXPECT_TRUE(StillUndecided(4.0f)) << "the other two are still on the way";
    ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::Virus8>().coun == 3; }, 15.0f));
    EXPECT_TRUE(StillUndecided(0.8f)) << "the tick a second after the third is in";
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(Played("virus8_door_bell"), 3);
}

// What a careless player tries first lets two shoppers meet; the cross comes, the street starts
// over, and the right answer still wins after it.
TEST_F(Virus8Test, ShoppersWhoMeetRestartTheStreet) {
    struct Case {
        const char* tried;
        const char* moves;
    };
    const Case cases[] = {
        {"nothing", ""},
        {"the door's path blocked: everyone stops and the two sides meet at the crossing", "drag item2 540,1400\n"},
        {"the middle shopper held back", "drag item1 540,400\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tried);
        Open(8);
        Play(c.moves);
        EXPECT_TRUE(Lost(8.0f));
        EXPECT_EQ(LevelOf<game::Virus8>().coun, 0);
        const Vector2 middle = At("human2");
        h.Advance(0.5f);
        EXPECT_EQ(At("human2"), middle) << "every walk stops";
        EXPECT_TRUE(Restarted());
    }
    // The right one held, but let go as soon as he stops: a moment is not enough.
    Play("drag item2 729,647\n");
    ASSERT_TRUE(h.RunUntil([&] { return !engine::Tweens::IsTweening(&Rect("human3"), true); }, 5.0f));
    Play("drag item2 960,1310\n");
    EXPECT_TRUE(Lost(5.0f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(PassedOnce(15.0f));
}

// A held shopper walks on only when the barrier leaves him.
TEST_F(Virus8Test, ABarrierHoldsAShopperUntilItIsTakenAway) {
    Open(8);
    Play("drag item2 729,647\n");
    auto& right = Rect("human3");
    ASSERT_TRUE(h.RunUntil([&] { return !engine::Tweens::IsTweening(&right, true); }, 5.0f)) << "never held";
    const Vector2 held = right.anchoredPosition();
    h.Advance(2.0f);
    EXPECT_EQ(right.anchoredPosition(), held) << "held while the barrier stays";
    Play("drag item2 960,1310\n");
    h.Advance(0.5f);
    EXPECT_GT(right.anchoredPosition().y, held.y + 50.0f) << "walks on once it has gone";
}

// Only a thing whose name says item, and not human, holds a shopper; only an item leaving lets
// him walk on. Here the middle one walks into a patch laid across his way.
TEST_F(Virus8Test, OnlyAnItemHoldsAShopperAndOnlyAnItemLetsHimGo) {
    struct Case {
        const char* patch;
        bool holds;
    };
    const Case cases[] = {{"item3", true}, {"puddle", false}, {"item_human4", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patch);
        Open(8);
        Transform* street = h.Get("Street").transform();
        // A puddle he steps into first and is still in when he meets the patch.
        GameObject* puddle = content::scene::Zone(street, "puddle", {0, -560}, {300, 60});
        content::scene::Zone(street, c.patch, {0, -400}, {300, 50});
        h.Advance(1.5f);
        const Vector2 at = At("human2");
        h.Advance(0.5f);
        EXPECT_EQ(At("human2") == at, c.holds);
        if (!c.holds) continue;
        puddle->rectTransform()->SetAnchoredPosition({0, 2000});
        h.Advance(0.5f);
        EXPECT_EQ(At("human2"), at) << "the puddle has gone, the item is still there";
    }
}

// Two shown shoppers closer than minDist fail; exactly minDist is safe, and one who has gone in
// no longer counts. The gap is in the street's own units, however far the screen scales it.
TEST_F(Virus8Test, OnlyShownShoppersCloserThanMinDistFail) {
    struct Case {
        float gap;  // between the left and the middle shopper, in units of minDist
        bool hidden;
        bool fails;
        float scale = 1.0f;  // of the street on the screen
    };
    const Case cases[] = {{0.999f, false, true}, {1.0f, false, false}, {0.0f, true, false}, {1.0f, false, false, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gap << (c.hidden ? " hidden" : "") << " x" << c.scale);
        Open(8);
        StopWalkers();
        auto& l = LevelOf<game::Virus8>();
        Rect("Street").SetLocalScale(engine::Vector3(c.scale, c.scale, 1));
        l.humans[0]->SetAnchoredPosition({-300, -400});
        l.humans[1]->SetAnchoredPosition({-300 + l.minDist * c.gap, -400});
        if (c.hidden) l.humans[1]->gameObject()->SetActive(false);
        EXPECT_EQ(Lost(0.5f), c.fails);
        if (!c.fails) continue;
        // Failed, the street is no longer drawn by height.
        auto& barrier = Rect("item1");
        const int behind = barrier.GetSiblingIndex();
        barrier.SetAnchoredPosition({0, -900});
        h.Steps(2);
        EXPECT_EQ(barrier.GetSiblingIndex(), behind);
    }
}

// Lower pictures are drawn in front; heights in the same hundredth keep their list order, and a
// picture a hundredth or more higher is always drawn behind. Comparing truncated differences
// loses that: here it left the picture at 300.012 in front of the one at 300.
TEST_F(Virus8Test, DrawingOrderFollowsHeightEvenForNearlyEqualHeights) {
    Open(8);
    StopWalkers();
    auto& l = LevelOf<game::Virus8>();
    // items: item1, item2, human1, human2, human3.
    ASSERT_EQ(l.items.size(), 5u);
    const Vector2 at[] = {{-150, 300}, {150, 300.006f}, {-300, 300.018f}, {300, 300.012f}, {0, -500}};
    for (size_t i = 0; i < 5; ++i) l.items[i]->SetAnchoredPosition(at[i]);
    std::vector<engine::RectTransform*> items;
    for (const auto& item : l.items) items.push_back(item.get());
    auto order = [&] {
        std::vector<int> siblings;
        for (auto* item : items) siblings.push_back(item->GetSiblingIndex());
        return siblings;
    };
    h.Step();
    const std::vector<int> expected = {2, 3, 0, 1, 4};
    EXPECT_EQ(order(), expected);
    h.Steps(30);
    EXPECT_EQ(order(), expected) << "steady from frame to frame";
}

// A crowded street: many pictures in the same hundredth keep their list order, whatever the
// sort does with a long run of equal heights.
TEST_F(Virus8Test, ACrowdOfEqualHeightsKeepsItsListOrder) {
    Open(8);
    StopWalkers();
    auto& l = LevelOf<game::Virus8>();
    Transform* street = h.Get("Street").transform();
    for (size_t i = 0; i < l.items.size(); ++i) l.items[i]->SetAnchoredPosition({-400.0f + 200.0f * i, -900});
    std::vector<engine::RectTransform*> crowd;
    for (int i = 0; i < 40; ++i) {
        // Two bands, a little apart within each hundredth, in the list in turn.
        const float y = (i % 2 ? 100.0f : 200.0f) + 0.0001f * static_cast<float>(i % 7);
        auto* rt = content::scene::Picture(street, "crowd" + std::to_string(i), {0, y}, {50, 50}, false)->rectTransform();
        l.items.emplace_back(rt);
        crowd.push_back(rt);
    }
    h.Step();
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        // The upper band first, then the lower one, each in list order.
        EXPECT_EQ(crowd[i]->GetSiblingIndex(), i % 2 ? 20 + i / 2 : i / 2);
    }
}

// ---- Virus9: the boy and the burger

TEST_F(VirusLevelTest, Virus9TheBoyChasesTheBurgerForSevenSecondsThenGivesUp) {
    Open(9);
    auto& l = LevelOf<game::Virus9>();
    const Vector2 boy = At("Boy");
    h.Advance(2.0f);
    EXPECT_EQ(At("Boy"), boy) << "he waits for the burger to move";
    EXPECT_FALSE(l.started);
    Solve();
    EXPECT_TRUE(l.started);
    EXPECT_EQ(SpriteOf("Boy"), "virus9_boy_chasing");
    EXPECT_NE(At("Boy"), boy);
    EXPECT_TRUE(Sounding("virus9_running"));
    // The chase began with the drag, 0.4 s ago at most.
    h.Advance(4.7f);
    EXPECT_EQ(SpriteOf("Boy"), "virus9_boy_tired");
    EXPECT_FALSE(l.over) << "tired, he keeps chasing";
    // Only the first drag starts the chase: another one does not freshen him up.
    Play("drag Burger 160,1780\n");
    EXPECT_EQ(SpriteOf("Boy"), "virus9_boy_tired");
    EXPECT_EQ(Played("virus9_running"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return l.over; }, 2.5f));
    EXPECT_NEAR(l.timer, 7.0f, 0.02f);
    EXPECT_EQ(SpriteOf("Boy"), "virus9_boy_beaten");
    const Vector2 stopped = At("Boy");
    h.Advance(0.5f);
    EXPECT_EQ(At("Boy"), stopped) << "he has given up";
    EXPECT_FALSE(Sounding("virus9_running"));
    EXPECT_EQ(Effect(), nullptr) << "the tick a second after he gives up";
    // Beaten, he takes no notice of the burger put down on him.
    l.burgerRT->SetAnchoredPosition(stopped);
    h.Steps(3);
    EXPECT_TRUE(l.burger->enabled());
    EXPECT_TRUE(StillUndecided(0.3f));
    EXPECT_TRUE(PassedOnce());
}

// Frame times in quarter seconds add up exactly: he tires in the frame the chase reaches 5 s and
// gives up in the one it reaches 7 s.
TEST_F(VirusLevelTest, Virus9TheBoyTiresAtFiveSecondsAndGivesUpAtSeven) {
    Open(9);
    Play("drag Burger 110,1780\n");
    auto& l = LevelOf<game::Virus9>();
    l.timer = 0.0f;
    struct Step {
        int frames;  // more quarter-second frames
        const char* sprite;
        bool over;
    };
    const Step steps[] = {{19, "virus9_boy_chasing", false},
                          {1, "virus9_boy_tired", false},
                          {7, "virus9_boy_tired", false},
                          {1, "virus9_boy_beaten", true}};
    float at = 0.0f;
    for (const Step& s : steps) {
        h.Steps(s.frames, 0.25f);
        at += 0.25f * static_cast<float>(s.frames);
        SCOPED_TRACE(at);
        EXPECT_EQ(SpriteOf("Boy"), s.sprite);
        EXPECT_EQ(l.over, s.over);
    }
}

// Whatever he runs into fails: the table and the fridge in his way, or the burger dropped
// too near him. The burger then cannot be dragged; after the reload the chase is won.
TEST_F(VirusLevelTest, Virus9WhateverTheBoyRunsIntoRestartsTheKitchen) {
    struct Case {
        const char* tried;
        const char* moves;
    };
    const Case cases[] = {
        {"the far end of the room, behind the table", "drag Burger 540,1780\n"},
        {"past the fridge", "drag Burger 1040,300\n"},
        {"just a little way off", "drag Burger 450,300\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tried);
        Open(9);
        Play(c.moves);
        EXPECT_TRUE(Lost(7.0f));
        EXPECT_FALSE(LevelOf<game::Virus9>().burger->enabled());
        EXPECT_FALSE(Sounding("virus9_running"));
        const Vector2 caught = At("Boy");
        h.Steps(5);
        EXPECT_EQ(At("Boy"), caught) << "the chase is over";
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(PassedOnce(15.0f));
}

TEST_F(VirusLevelTest, Virus9HeFacesRightOnlyWhileHeMovesRight) {
    struct Case {
        Vector2 burger;  // from the boy
        float scaleX;
    };
    const Case cases[] = {{{400, 0}, 1.0f}, {{-400, 0}, -1.0f}, {{0, 500}, -1.0f}, {{0, -500}, -1.0f}, {{300, 300}, 1.0f}};
    Open(9);
    Play("drag Burger 110,1780\n");
    auto& l = LevelOf<game::Virus9>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.burger.x << "," << c.burger.y);
        l.burgerRT->SetAnchoredPosition(At("Boy") + c.burger);
        h.Step();
        EXPECT_EQ(Rect("Boy").localScale(), engine::Vector3(c.scaleX, 1, 1));
    }
}

TEST_F(VirusLevelTest, Virus9ATiredBoyWhoReachesTheBurgerStillWins) {
    Open(9);
    Play("drag Burger 110,1780\n");
    auto& l = LevelOf<game::Virus9>();
    ASSERT_TRUE(h.RunUntil([&] { return l.timer >= 6.0f; }, 7.0f));
    l.burgerRT->SetAnchoredPosition(At("Boy"));
    EXPECT_TRUE(Lost(0.5f)) << "a catch while tired is a catch";
    EXPECT_TRUE(Restarted());
}

// ---- Virus10: six arms and six antidotes

class Virus10Test : public VirusLevelTest {
protected:
    // The swipe that tears arm n off (outwards).
    static std::string Tear(int n) {
        static const char* const out[] = {"right", "up", "up", "left", "down", "down"};
        return "swipe Arm" + std::to_string(n) + " " + out[n - 1] + "\n";
    }
    static std::string Cover(int antidote, int place) {
        return "drag antidote" + std::to_string(antidote) + " Place" + std::to_string(place) + "\n";
    }
    // An antidote on each arm's place.
    void CoverEveryPlace() {
        std::string moves;
        for (int n = 1; n <= 6; ++n) moves += Cover(n, n);
        Play(moves);
    }
    game::Virus10& Level() { return LevelOf<game::Virus10>(); }
    bool Attached(int n) {
        auto* arm = Level().arms[n - 1].get();
        return arm->enabled() && arm->gameObject()->rectTransform()->anchoredPosition() == Level().startPos[n - 1];
    }
};

TEST_F(Virus10Test, EveryPlaceCoveredWhileTheArmsAreOffKillsTheVirus) {
    Open(10);
    Solve();
    EXPECT_FALSE(Level().over) << "the last arm's check is still to come";
    ASSERT_TRUE(h.RunUntil([&] { return Level().over; }, 1.2f));
    EXPECT_EQ(SpriteOf("VirusBody"), "virus10_body_scared");
    EXPECT_EQ(Played("virus10_die"), 1);
    EXPECT_EQ(Played("virus10_rip"), 6);
    EXPECT_TRUE(StillUndecided(2.5f)) << "the tick waits for the death, 3 s";
    EXPECT_NEAR(Rect("VirusBody").localScale().x, 0.0f, 0.01f) << "shrunk away in 2 s";
    EXPECT_LT(h.Get("VirusBody").GetComponent<engine::Image>()->color().a, 0.01f);
    // Dying, it grows nothing back, even where a place clears.
    Play("drag antidote1 540,300\n");
    EXPECT_FALSE(Attached(1));
    EXPECT_EQ(Level().count, 6);
    EXPECT_TRUE(PassedOnce(8.0f));
}

// Every place covered while fewer than five arms are off: the next tear is no sixth, so the virus
// dies at that arm's check a second later, not at the tear.
TEST_F(Virus10Test, ATearShortOfTheSixthDiesOnlyAtItsCheck) {
    for (int off : {0, 4}) {
        SCOPED_TRACE(off);
        Open(10);
        std::string moves;
        for (int n = 1; n <= off; ++n) moves += Cover(n, n) + Tear(n);
        Play(moves);
        h.Advance(1.2f);
        ASSERT_EQ(Level().count, off) << "they wait under their antidotes";
        moves.clear();
        for (int n = off + 1; n <= 6; ++n) moves += Cover(n, n);
        Play(moves);
        EXPECT_TRUE(StillUndecided(1.5f)) << "covering alone decides nothing";
        Play(Tear(off + 1));
        EXPECT_FALSE(Level().over);
        h.Advance(0.8f);
        EXPECT_FALSE(Level().over);
        EXPECT_TRUE(h.RunUntil([&] { return Level().over; }, 0.4f));
        EXPECT_TRUE(PassedOnce(8.0f));
    }
}

// Two arms torn over covered places: it dies at the first one's check, and the second one's
// check, half a second later, finds it dying already.
TEST_F(Virus10Test, ALaterCheckFindsTheVirusDyingAlready) {
    Open(10);
    CoverEveryPlace();
    Play(Tear(1));
    h.Advance(0.5f);
    Play(Tear(2));
    ASSERT_TRUE(h.RunUntil([&] { return Level().over; }, 1.0f));
    h.Advance(1.5f);
    EXPECT_EQ(Played("virus10_die"), 1);
    EXPECT_TRUE(PassedOnce(8.0f));
}

// Only antidotes count in a place (by the lower-case word in their names): something else blown
// across a waiting arm's place neither covers it nor, leaving, lets the arm grow back under the
// antidote still there.
TEST_F(Virus10Test, OnlyAntidotesCoverAPlace) {
    for (const char* name : {"dust", "Antidote box"}) {
        SCOPED_TRACE(name);
        Open(10);
        Play(Tear(1) + Cover(1, 1));
        h.Advance(1.0f);
        ASSERT_TRUE(Level().isWaitingToSpawn[0]);
        engine::GameObject* other = content::scene::Zone(h.Get("Place1").transform()->parent(), name, At("Place1"), {60, 60});
        h.Steps(2);
        EXPECT_EQ(Level().touches[0], 1);
        other->rectTransform()->SetAnchoredPosition({0, 2000});
        h.Steps(2);
        EXPECT_EQ(Level().touches[0], 1);
        EXPECT_TRUE(Level().isWaitingToSpawn[0]);
        h.Advance(0.5f);
        EXPECT_FALSE(Attached(1));
    }
}

// Torn off without antidotes, the arms grow back; a swipe inwards tears nothing.
TEST_F(Virus10Test, ArmsTornOffWithoutAntidotesGrowBack) {
    Open(10);
    Play("swipe Arm1 left\n");
    EXPECT_EQ(Level().count, 0) << "an inward swipe";
    std::string all;
    for (int n = 1; n <= 6; ++n) all += Tear(n);
    Play(all);
    EXPECT_EQ(Played("virus10_rip"), 6);
    h.Advance(1.5f);
    EXPECT_EQ(Level().count, 0);
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(Attached(n)) << n;
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_FALSE(Level().over);
}

// A torn arm flies off outwards, along its own length, fading as it goes.
TEST_F(Virus10Test, ATornArmFliesOffOutwardsAndFades) {
    Open(10);
    Play(Tear(2));
    // Short of its regrowth check, a second after the tear.
    h.Advance(0.6f);
    const Vector2 flown = At("Arm2") - Level().startPos[1];
    EXPECT_GT(flown.magnitude(), 0.8f * Level().dist);
    EXPECT_LE(flown.magnitude(), Level().dist + 0.01f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, flown), 60.0f, 1.0f);
    EXPECT_LT(h.Get("Arm2Picture").GetComponent<engine::Image>()->color().a, 0.2f);
}

// A torn arm cannot be torn again; grown back, it is whole again and can be torn again only once
// it has grown to full size.
TEST_F(Virus10Test, AnArmIsTornOnceAndGrowsBackWholeBeforeItCanBeTornAgain) {
    Open(10);
    Play(Tear(1));
    Play(Tear(1));
    EXPECT_EQ(Level().count, 1);
    EXPECT_EQ(Played("virus10_rip"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Level().count == 0; }, 1.2f));
    EXPECT_FALSE(Level().arms[0]->enabled()) << "still growing";
    EXPECT_EQ(h.Get("Arm1Picture").GetComponent<engine::Image>()->color(), engine::Color(1, 1, 1, 1));
    h.Advance(0.3f);
    EXPECT_TRUE(Attached(1));
}

// Six torn off with one place bare: the sixth grows back at its check. Covering that place with
// no arm being torn decides nothing; the next tear then wins at once.
TEST_F(Virus10Test, TheVirusDiesOnlyAtATearOrARegrowthCheck) {
    Open(10);
    std::string moves;
    for (int n = 1; n <= 5; ++n) moves += Cover(n, n);
    for (int n = 1; n <= 6; ++n) moves += Tear(n);
    Play(moves);
    EXPECT_EQ(Level().count, 6);
    EXPECT_FALSE(Level().over) << "place 6 is bare";
    h.Advance(1.4f);
    EXPECT_TRUE(Attached(6)) << "its place was bare at its check";
    EXPECT_FALSE(Attached(1)) << "arm 1 waits for its place to clear";
    EXPECT_TRUE(Level().isWaitingToSpawn[0]);
    EXPECT_EQ(Level().count, 5);
    Play(Cover(6, 6));
    EXPECT_TRUE(StillUndecided(2.0f)) << "every place covered, but nothing was torn";
    Play(Tear(6));
    EXPECT_TRUE(Level().over) << "the sixth tear with every place covered";
    // It dies once the torn arm has flown off.
    h.Advance(0.7f);
    EXPECT_EQ(SpriteOf("VirusBody"), "VirusBody");
    h.Advance(0.4f);
    EXPECT_EQ(SpriteOf("VirusBody"), "virus10_body_scared");
    EXPECT_TRUE(PassedOnce(8.0f));
}

// An arm whose place is covered at its check waits, and grows back as soon as the last antidote
// has left its place.
TEST_F(Virus10Test, AWaitingArmGrowsBackWhenItsPlaceClears) {
    Open(10);
    Play(Tear(1) + Cover(1, 1) + Cover(2, 1));
    h.Advance(1.0f);
    EXPECT_EQ(Level().touches[0], 2);
    EXPECT_TRUE(Level().isWaitingToSpawn[0]);
    // The one on top first.
    Play("drag antidote2 540,300\n");
    EXPECT_TRUE(Level().isWaitingToSpawn[0]) << "one antidote is still there";
    EXPECT_FALSE(Attached(1));
    Play("drag antidote1 700,300\n");
    EXPECT_FALSE(Level().isWaitingToSpawn[0]);
    EXPECT_EQ(Level().count, 0);
    h.Advance(0.3f);
    EXPECT_TRUE(Attached(1)) << "grown back and swipeable again";
    EXPECT_EQ(Rect("Arm1").localScale(), engine::Vector3(1, 1, 1));
}

// Two antidotes on a place at its arm's check: the arm waits as it does under one.
TEST_F(Virus10Test, AnArmWaitsUnderTwoAntidotesToo) {
    Open(10);
    Play(Cover(1, 1) + Cover(2, 1));
    Play(Tear(1));
    h.Advance(1.2f);
    EXPECT_EQ(Level().touches[0], 2);
    EXPECT_TRUE(Level().isWaitingToSpawn[0]);
    EXPECT_FALSE(Attached(1));
}

// ---- Virus11: the sneeze

TEST_F(VirusLevelTest, Virus11TheArmRaisedBeforeTheSneezeWins) {
    Open(11);
    Solve();
    auto& l = LevelOf<game::Virus11>();
    EXPECT_TRUE(l.snapped);
    EXPECT_FLOAT_EQ(Rect("Arm").localEulerAngles().z, 72.0f);
    EXPECT_FALSE(l.arm->enabled());
    EXPECT_EQ(Played("snap"), 1);
    // A locked arm turns no more.
    Play("drag ArmHand 300,700\n");
    EXPECT_FLOAT_EQ(Rect("Arm").localEulerAngles().z, 72.0f);
    EXPECT_FALSE(l.over);
    ASSERT_TRUE(h.RunUntil([&] { return l.over; }, 3.0f));
    EXPECT_TRUE(Shown("SneezeIntoElbow"));
    EXPECT_FALSE(Shown("Man"));
    EXPECT_FALSE(Shown("Passengers"));
    EXPECT_EQ(Played("virus11_sneeze"), 1);
    EXPECT_TRUE(StillUndecided(0.8f)) << "the tick a second after the sneeze";
    EXPECT_TRUE(PassedOnce());
}

// Half raised, the arm does not stop the droplets: the cross a second after the sneeze, the
// reload, and then the answer still wins.
TEST_F(VirusLevelTest, Virus11AHalfRaisedArmSpreadsTheDroplets) {
    Open(11);
    Play("drag ArmHand 660,770\n");
    auto& l = LevelOf<game::Virus11>();
    EXPECT_FALSE(l.snapped);
    ASSERT_TRUE(h.RunUntil([&] { return l.over; }, 3.0f));
    EXPECT_TRUE(Shown("HeadSneezing"));
    EXPECT_FALSE(Shown("Head"));
    EXPECT_TRUE(Shown("Drops"));
    EXPECT_FALSE(l.arm->enabled());
    EXPECT_EQ(Effect(), nullptr);
    auto* drops = h.Get("Drops").GetComponent<engine::Image>();
    h.Advance(0.5f);
    EXPECT_NEAR(drops->color().a, 0.75f, 0.05f) << "fading slowly first";
    h.Advance(0.4f);
    EXPECT_EQ(Effect(), nullptr) << "the droplets spread for a second first";
    ASSERT_TRUE(EffectCame(0.3f));
    EXPECT_LT(drops->color().a, 0.02f);
    EXPECT_NEAR(Rect("Drops").localScale().x, 1.3f, 0.01f);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(PassedOnce());
}

TEST_F(VirusLevelTest, Virus11TheArmLocksOnlyAboveSeventyDegrees) {
    struct Case {
        float angle;
        bool locks;
    };
    const Case cases[] = {{69.0f, false}, {70.0f, false}, {70.01f, true}, {110.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Open(11);
        auto& l = LevelOf<game::Virus11>();
        l.arm->SetAngle(c.angle);
        h.Step();
        EXPECT_EQ(l.snapped, c.locks);
        ASSERT_TRUE(h.RunUntil([&] { return l.over; }, 3.0f));
        EXPECT_EQ(Lost(1.5f), !c.locks);
    }
}

// Raised in the very frame of the sneeze, the arm is locked first and stops the droplets.
TEST_F(VirusLevelTest, Virus11AnArmRaisedInTheFrameOfTheSneezeWins) {
    Open(11);
    auto& l = LevelOf<game::Virus11>();
    l.timer = 0.0f;
    h.Steps(11, 0.25f);
    l.arm->SetAngle(80.0f);
    h.Steps(1, 0.25f);
    EXPECT_TRUE(l.over);
    EXPECT_TRUE(l.snapped);
    EXPECT_TRUE(Shown("SneezeIntoElbow"));
    EXPECT_TRUE(PassedOnce());
}

// The sneeze comes in the first frame in which the frame times add up to three seconds (quarter
// seconds add up exactly).
TEST_F(VirusLevelTest, Virus11TheSneezeComesThreeSecondsIn) {
    Open(11);
    auto& l = LevelOf<game::Virus11>();
    l.timer = 0.0f;
    h.Steps(11, 0.25f);
    EXPECT_FALSE(l.over);
    h.Steps(1, 0.25f);
    EXPECT_TRUE(l.over);
}

}  // namespace
