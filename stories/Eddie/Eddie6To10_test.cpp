#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/DraggableItem.h"
#include "stories/Eddie/Eddie6.h"
#include "stories/Eddie/Eddie7.h"
#include "stories/Eddie/Eddie8.h"
#include "stories/Eddie/EddieLevelTest.h"

namespace {

using eddietest::EddieLevelTest;

// ---- Eddie6: the sock ball with the book

TEST_F(EddieLevelTest, Eddie6TheBallWithTheBookFellsTheFather) {
    Open(6);
    Solve();
    EXPECT_FALSE(Rect("sock1_book").gameObject()->GetComponent<game::DraggableItem>()->enabled()) << "thrown";
    EXPECT_FALSE(EffectCame(2.0f)) << "the ball flies a second, the tick comes 1.5 s later";
    auto& level = LevelOf<game::Eddie6>();
    EXPECT_EQ(level.count, 2);
    EXPECT_TRUE(level.bookDone);
    EXPECT_TRUE(Shown("BoyHolding"));
    EXPECT_FALSE(Shown("Boy"));
    EXPECT_TRUE(Shown("FatherHit"));
    EXPECT_NEAR(Rect("sock1_book").localScale().x, 0.95f, 0.01f) << "two socks rolled in";
    EXPECT_TRUE(Passed());
}

// Two balls, the book in one: only that one wins. A second join without the book, or the plain
// ball thrown, loses; the level reloads and can be won.
TEST_F(EddieLevelTest, Eddie6OnlyTheBookBringsHimDown) {
    struct Case {
        const char* name;
        const char* moves;
        bool won;
        float cross = 0.0f;  // seconds from the fail to the cross
    };
    const Case cases[] = {
        {"two balls, the one with the book thrown", "drag sock3 sock2\ndrag sock1 sock_book\ndrag sock1_book kidTrig\n",
         true},
        {"the ball takes in the book's sock", "drag sock3 sock2\ndrag sock_book sock2\ndrag sock2_book kidTrig\n", true},
        {"two balls, the plain one thrown", "drag sock3 sock2\ndrag sock1 sock_book\ndrag sock2 kidTrig\n", false},
        {"both joins without the book", "drag sock1 540,700\ndrag sock3 sock2\ndrag sock2 sock1\n", false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(6);
        Play(c.moves);
        if (c.won) {
            EXPECT_TRUE(Passed());
            continue;
        }
        EXPECT_TRUE(Lost(3.0f));
        if (c.cross > 0.0f) {
            EXPECT_FALSE(EffectCame(c.cross - 0.2f));
        }
        EXPECT_TRUE(EffectCame(0.4f));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// A plain sock is no ball for the boy, and a ball before the second join is not thrown; after the
// second join no sock is taken in any more.
TEST_F(EddieLevelTest, Eddie6TheBoyThrowsOnlyAFinishedBall) {
    Open(6);
    Play("drag sock3 900,800\ndrag sock3 kidTrig\n");
    EXPECT_TRUE(Shown("Boy"));
    Play("drag sock3 900,800\n");
    Play("drag sock1 sock_book\ndrag sock1_book kidTrig\n");
    EXPECT_TRUE(Shown("Boy"));
    EXPECT_NEAR(Rect("sock1_book").localScale().x, 0.6f, 0.01f) << "one sock rolled in";
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag sock1_book sock2\n");
    auto& level = LevelOf<game::Eddie6>();
    EXPECT_EQ(level.count, 2);
    Play("drag sock3 sock1_book\n");
    EXPECT_TRUE(Shown("sock3")) << "no third join";
    EXPECT_EQ(level.count, 2);
    Play("drag sock3 kidTrig\n");
    EXPECT_TRUE(Shown("Boy")) << "a plain sock is no ball, also once both joins are made";
    Play("drag sock3 900,800\ndrag sock1_book kidTrig\n");
    EXPECT_TRUE(Passed());
}

// ---- Eddie7: crab, elephant, turtle

TEST_F(EddieLevelTest, Eddie7TheTurtleInTheElephantsWayKnocksTomOver) {
    Open(7);
    Solve();
    EXPECT_FALSE(Shown("crab"));
    EXPECT_FALSE(Shown("Elephant"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("TomFallen"); }, 4.0f));
    EXPECT_FALSE(Shown("Tom"));
    // The walk ends without a fail once the turtle has been met.
    EXPECT_TRUE(Passed());
}

// The turtle flies at Tom in a second and he falls; the level is won once he lies there, also when
// the turtle is met just before the end of the walk.
TEST_F(EddieLevelTest, Eddie7TheTurtleFliesAtTomAndHeFalls) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {{"the solution", nullptr}, {"met at the end of the walk", "drag turtle 1075,1110\ndrag crab Elephant\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(7);
        if (c.moves) {
            Play(c.moves);
        } else {
            Solve();
        }
        auto& level = LevelOf<game::Eddie7>();
        ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 3.5f));
        const engine::Vector3 tom = Rect("Tom").position();
        h.Advance(1.1f);
        EXPECT_NEAR(Rect("turtle").position().x, tom.x, 2.0f);
        EXPECT_NEAR(Rect("turtle").position().y, tom.y, 2.0f);
        EXPECT_FALSE(Shown("TomStanding"));
        EXPECT_FALSE(Shown("TomFallen"));
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        h.Advance(1.0f);
        EXPECT_TRUE(Shown("TomFallen"));
        EXPECT_TRUE(Passed());
    }
}

// The crab first: the elephant walks off with nothing in its way and the level is lost at the
// end of its walk, not before.
TEST_F(EddieLevelTest, Eddie7AnElephantWalkingOffFreeLoses) {
    Open(7);
    Play("drag crab Elephant\n");
    EXPECT_TRUE(Shown("ElephantWalking"));
    EXPECT_FALSE(Lost(2.5f));
    EXPECT_TRUE(Lost(1.0f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The resting elephant cares only for the crab: the turtle brought to it does nothing, and the
// turtle left there is met when the elephant gets up.
TEST_F(EddieLevelTest, Eddie7TheRestingElephantTakesOnlyTheCrab) {
    Open(7);
    Play("drag turtle Elephant\n");
    EXPECT_TRUE(Shown("Elephant"));
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag crab Elephant\n");
    EXPECT_TRUE(Passed());
}

// ---- Eddie8: the giant strawberry for Cindy

TEST_F(EddieLevelTest, Eddie8TheGiantStrawberryMakesCindyBig) {
    Open(8);
    Solve();
    EXPECT_TRUE(Shown("CindyBig"));
    EXPECT_FALSE(Shown("Cindy"));
    EXPECT_TRUE(Passed());
}

// A strawberry is only big enough above twice its size: at 1 and at exactly 2 it is eaten and
// nothing happens.
TEST_F(EddieLevelTest, Eddie8OnlyAStrawberryAboveTwiceItsSizeWins) {
    struct Case {
        float scale;
        bool won;
        float height = 0.0f;  // its scale on y, when it differs
    };
    const Case cases[] = {{1.0f, false}, {2.0f, false}, {2.05f, true}, {2.05f, true, 1.0f}, {1.0f, false, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " x " << c.height);
        Open(8);
        Play("tap Fridge\n");
        Rect("strawberryGiant").SetLocalScale({c.scale, c.height > 0.0f ? c.height : c.scale, 1.0f});
        Play("drag strawberryGiant Cindy\n");
        EXPECT_FALSE(Shown("strawberryGiant")) << "eaten";
        if (c.won) {
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(StillUndecided(2.5f));
            EXPECT_TRUE(Shown("Cindy"));
        }
    }
}

// The shut fridge keeps its strawberries; every one taken out leaves a small new one where the
// first lay, however often and wherever it has gone.
TEST_F(EddieLevelTest, Eddie8EveryStrawberryTakenLeavesANewOne) {
    Open(8);
    const engine::Vector3 shelf = Rect("strawberry").position();
    Play("drag strawberryGiant Cindy\n");
    EXPECT_TRUE(Shown("FridgeOpen")) << "the press opened the door";
    EXPECT_TRUE(Shown("strawberryGiant"));
    Play("drag strawberry 300,300\ndrag strawberry 540,300\ndrag strawberryGiant 540,1500\n");
    auto& level = LevelOf<game::Eddie8>();
    int copies = 0;
    for (int i = 0; i < level.transform()->childCount(); ++i) {
        const engine::Transform* t = level.transform()->GetChild(i);
        if (t->gameObject()->name() != "strawberry_copy") continue;
        ++copies;
        EXPECT_NEAR(t->position().x, shelf.x, 0.5f);
        EXPECT_NEAR(t->position().y, shelf.y, 0.5f);
        EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
    }
    EXPECT_EQ(copies, 3);
    // A copy of the giant one is a small one; a copy taken leaves a copy too.
    Play("drag strawberry_copy Cindy\n");
    int made = 0;
    for (int i = 0; i < level.transform()->childCount(); ++i)
        made += level.transform()->GetChild(i)->gameObject()->name() == "strawberry_copy";
    EXPECT_EQ(made, 4);
    EXPECT_TRUE(StillUndecided(2.5f));
    Play("drag strawberryGiant Cindy\n");
    EXPECT_TRUE(Passed());
}

// ---- Eddie9: the bee and the wild cow

TEST_F(EddieLevelTest, Eddie9EmilyByTheCowMeetsItWild) {
    Open(9);
    Solve();
    EXPECT_TRUE(Shown("CowWild"));
    EXPECT_TRUE(Shown("EmilyRiding"));
    EXPECT_FALSE(Shown("emily"));
    // The sting's pending fail comes to nothing.
    h.Advance(2.5f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Passed());
}

// The bee first: Emily can no longer be moved, and two seconds after the sting the level is lost.
TEST_F(EddieLevelTest, Eddie9TheStingBeforeEmilyIsThereLoses) {
    Open(9);
    Play("tap HoneyDrop\nwaitfor bee\ndrag bee Cow 0.1\n");
    ASSERT_TRUE(Shown("CowWild"));
    const engine::Vector2 emily = At("emily");
    Play("drag emily CowWild 0.2\n");
    EXPECT_EQ(At("emily"), emily);
    EXPECT_FALSE(Lost(1.2f));
    EXPECT_TRUE(Lost(0.8f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The sting's fail still waits when the level is opened again: it ends with the old level and
// does not fail the new one.
TEST_F(EddieLevelTest, Eddie9APendingFailDiesWithTheLevel) {
    Open(9);
    Play("tap HoneyDrop\nwaitfor bee\ndrag bee Cow 0.1\n");
    Open(9);
    EXPECT_TRUE(StillUndecided(3.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// Only the bee makes the cow wild; the drop calls it back on every press.
TEST_F(EddieLevelTest, Eddie9OnlyTheBeeStingsTheCow) {
    Open(9);
    EXPECT_FALSE(Shown("bee"));
    Play("drag emily Cow\ndrag HoneyDrop 540,500\n");
    EXPECT_TRUE(Shown("Cow"));
    EXPECT_TRUE(Shown("bee"));
    Play("tap HoneyDrop\n");
    EXPECT_EQ(Played("eddie9_buzz"), 3) << "at the start and on each press";
    EXPECT_TRUE(StillUndecided(2.5f));
    Rect("bee").gameObject()->SetActive(false);
    Play("tap HoneyDrop\n");
    EXPECT_TRUE(Shown("bee"));
    Play("drag bee Cow\n");
    EXPECT_TRUE(Passed());
}

// ---- Eddie10: the umbrella

TEST_F(EddieLevelTest, Eddie10TheOpenUmbrellaCarriesBettyUp) {
    Open(10);
    Solve();
    EXPECT_FALSE(EffectCame(1.3f)) << "the tick comes 1.5 s after";
    EXPECT_TRUE(Shown("BettyFlying"));
    EXPECT_FALSE(Shown("umbrella2"));
    const float y = At("BettyFlying").y;
    h.Advance(1.0f);
    EXPECT_GT(At("BettyFlying").y, y + 50.0f);
    EXPECT_TRUE(Passed());
}

// Tapped at once it stays shut, and shut it is no use to Betty; a second after a pick-up the
// next tap opens it, even when an earlier tap came too soon.
TEST_F(EddieLevelTest, Eddie10TheUmbrellaOpensOnlyASecondAfterAPickUp) {
    Open(10);
    Play("tap umbrella\ntap umbrella\ndrag umbrella Betty\n");
    EXPECT_FALSE(Shown("umbrella2"));
    EXPECT_TRUE(StillUndecided(1.0f));
    Open(10);
    Play("hold umbrella 0.8\ntap umbrella\n");
    EXPECT_FALSE(Shown("umbrella2")) << "0.8 s after the pick-up";
    Play("wait 0.3\ntap umbrella\n");
    EXPECT_TRUE(Shown("umbrella2"));
    EXPECT_FALSE(Shown("umbrella"));
    Play("drag umbrella2 Betty\n");
    EXPECT_TRUE(Passed());
}

// Picked up, the umbrella is drawn above everything; it opens where it is.
TEST_F(EddieLevelTest, Eddie10TheUmbrellaOpensWhereItIs) {
    Open(10);
    engine::RectTransform& closed = Rect("umbrella");
    closed.SetAsFirstSibling();
    Play("drag umbrella 540,900\n");
    EXPECT_EQ(closed.GetSiblingIndex(), closed.parent()->childCount() - 1);
    const engine::Vector3 at = closed.position();
    Play("wait 1.1\ntap umbrella\n");
    ASSERT_TRUE(Shown("umbrella2"));
    EXPECT_NEAR(Rect("umbrella2").position().x, at.x, 0.5f);
    EXPECT_NEAR(Rect("umbrella2").position().y, at.y, 0.5f);
    Play("drag umbrella2 Betty\n");
    EXPECT_TRUE(Passed());
}

}  // namespace
