/*
 * Plays five levels from opening to outcome and checks pictures, positions, timing and verdict on
 * the way. Open takes the level's number within the story, 6 for SmithJoe26 and 10 for SmithJoe30,
 * and Play runs a script of moves. The table tests go through their cases in a loop, and several
 * carry on after it from the state the last case left, so the order of those cases matters.
 */
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe26.h"
#include "stories/SmithJoe2/SmithJoe27.h"
#include "stories/SmithJoe2/SmithJoe28.h"
#include "stories/SmithJoe2/SmithJoe29.h"
#include "stories/SmithJoe2/SmithJoe30.h"
#include "engine/physics/Collider2D.h"
#include "stories/SmithJoe/SmithJoe11.h"
#include "stories/SmithJoe2/SmithJoe2LevelTest.h"

namespace {

using engine::Vector2;
using smithjoe2test::RotationZ;
using smithjoe2test::SmithJoe2LevelTest;

// ---- SmithJoe26: the gas canister on the boot lid

TEST_F(SmithJoe2LevelTest, SmithJoe26TheLidFlingsTheCanisterAmongTheBats) {
    Open(6);
    auto& level = LevelOf<game::SmithJoe26>();
    Play("tap KeyFob\n");
    EXPECT_EQ(h.Get("Car").GetComponent<engine::Image>()->sprite(), level.carOpen);
    EXPECT_FALSE(level.isLidOpen) << "the first press only opens the car";
    Play("drag Gas baggagelid\n");
    EXPECT_TRUE(level.isGasOnLid);
    Play("tap KeyFob\n");
    EXPECT_TRUE(level.isLidOpen);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won) << "decided as it flies";
    EXPECT_FALSE(h.Get("Gas").GetComponent<game::DraggableItem>()->enabled());
    // The jump lasts 2 s and Landed shows the explosion, so 2.2 leaves a little to spare. The win
    // is already decided by then, but its effect, asked for with 4.5, must not have come yet.
    ASSERT_TRUE(h.RunUntil([] { return Shown("Explosion"); }, 2.2f));
    EXPECT_NEAR(RotationZ(h.Get("baggagelid").transform()), -40.0f, 0.5f);
    EXPECT_FALSE(Shown("Gas"));
    EXPECT_EQ(Effect(), nullptr);
    // Each bat takes between 0.5 and 0.75 s to fall, so 0.8 covers the slowest.
    h.Advance(0.8f);
    for (const char* bat : {"Bat1", "Bat2", "Bat3"}) {
        EXPECT_FLOAT_EQ(At(bat).y, -860.0f) << bat;
        // Half a turn may be read back as 180 or -180, hence the absolute value.
        EXPECT_NEAR(std::abs(RotationZ(h.Get(bat).transform())), 180.0f, 0.5f) << bat;
    }
    EXPECT_TRUE(Passed());
}

// The canister goes up only when it stands on the shut lid as the lid opens, after the car is open.
TEST_F(SmithJoe2LevelTest, SmithJoe26PressesThatThrowNothing) {
    // lidOpen is the state after the last press. Three presses open the car, open the lid and shut
    // it again, which gives false.
    struct Case {
        const char* what;
        const char* moves;
        bool lidOpen;
    } cases[] = {{"the canister on the lid, then one press", "drag Gas baggagelid\ntap KeyFob\n", false},
                 {"two presses and no canister", "tap KeyFob\ntap KeyFob\n", true},
                 {"three presses", "tap KeyFob\ntap KeyFob\ntap KeyFob\n", false},
                 {"the canister put on the open lid, which then shuts",
                  "tap KeyFob\ntap KeyFob\ndrag Gas baggagelid\ntap KeyFob\n", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(6);
        Play(c.moves);
        // Longer than the 2 s jump, so a canister thrown by mistake would have exploded by the
        // checks below.
        EXPECT_TRUE(StillUndecided(2.5f));
        EXPECT_EQ(LevelOf<game::SmithJoe26>().isLidOpen, c.lidOpen);
        EXPECT_TRUE(Shown("Gas"));
        EXPECT_FALSE(Shown("Explosion"));
    }
    // The canister still on the shut lid: the next press throws it.
    Play("tap KeyFob\n");
    // This works because the last case ends with the car open, the lid shut and the canister on
    // it; a case added to the table has to go before that one.
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Passed());
}

// ---- SmithJoe27: the dog, the cat and the train

TEST_F(SmithJoe2LevelTest, SmithJoe27TheBoneInTheBinStopsTheTrain) {
    Open(7);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe27>();
    const Vector2 start = At("Train");
    // Through and round again while nothing is done.
    ASSERT_TRUE(h.RunUntil([&] { return At("Train").x > 900.0f; }, 2.2f));
    // Going from beyond 900 to below 0 within 0.2 s shows that the pass starts over, not that the
    // train runs back along the line.
    ASSERT_TRUE(h.RunUntil([&] { return At("Train").x < 0.0f; }, 0.2f)) << "the next pass";
    Solve();
    EXPECT_TRUE(Shown("BoneInBin"));
    EXPECT_FALSE(Shown("Bone"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("Cat"); }, 1.7f));
    // The clock is read as the cat appears and again when its picture changes: 1 s of waiting and
    // 0.75 s of jumping make the 1.75 expected below.
    const float catOut = engine::Time::time();
    EXPECT_EQ(h.Get("Dog").GetComponent<engine::Image>()->sprite(), level.dog2);
    EXPECT_NEAR(At("Dog").x, At("DogTarget").x, 0.5f);
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("Cat").GetComponent<engine::Image>()->sprite() == level.cat2; }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - catOut, 1.75f, 0.05f) << "a second's wait, then the jump";
    EXPECT_NEAR(At("Cat").x, At("CatOnTheLine").x, 0.5f);
    ASSERT_TRUE(h.RunUntil([&] { return !level.trenLoop->isPlaying(); }, 3.2f));
    // The end of the loop is not yet the win; that comes only when the train has run up to its
    // stopping place.
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(h.RunUntil([] { return Shown("SmithGlad"); }, 2.2f));
    EXPECT_EQ(At("Train"), At("TrainStop"));
    EXPECT_FALSE(Shown("SmithWorried") || Shown("JoeWorried"));
    EXPECT_TRUE(Shown("JoeGlad"));
    // Longer than the 2.2 s allowed for a pass above, so a loop still running would have moved the
    // train away. The comparison with start rules out a train that merely rests where it began.
    h.Advance(2.5f);
    EXPECT_EQ(At("Train"), At("TrainStop")) << "no pass after the cat";
    EXPECT_NE(At("Train"), start);
    EXPECT_TRUE(Passed());
}

// The bone into the shut bin does nothing, and lying there it does nothing when the lid opens
// either: it has to be put in again.
TEST_F(SmithJoe2LevelTest, SmithJoe27TheBoneNeedsTheOpenBin) {
    Open(7);
    Play("drag Bone boneTrig\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_TRUE(Shown("Bone"));
    Play("tap BinLid\n");
    // The bone has been lying in the trigger since before the lid opened. With the bin open in
    // time the cat comes within 1.7 s, so 2.5 s without it shows that opening the lid does not
    // count as putting the bone in.
    EXPECT_TRUE(StillUndecided(2.5f));
    EXPECT_FALSE(Shown("Cat"));
    EXPECT_NEAR(At("BinLid").y, -75.0f, 0.5f);
    Play("tap BinLid\n");  // it stays open
    h.Advance(0.6f);
    EXPECT_NEAR(At("BinLid").y, -75.0f, 0.5f);
    // Taken out first, so that the bone enters the trigger anew; moved within it, it would cause
    // no new entry.
    Play("drag Bone 540,300\ndrag Bone boneTrig\n");
    EXPECT_TRUE(Shown("BoneInBin"));
    // The limits in the test above add up to 1.7 + 2.0 + 3.2 + 2.2 = 9.1 s, which fits into the
    // 12.
    EXPECT_TRUE(Passed(12.0f));
}

// ---- SmithJoe28: the wagon coupling

TEST_F(SmithJoe2LevelTest, SmithJoe28BothOnTheFrontWagonWhenTheBackOneGoes) {
    Open(8);
    Solve();
    // Once the screw is struck, neither the crowbar nor the two passengers can change the outcome
    // any more.
    EXPECT_FALSE(h.Get("Crowbar").GetComponent<game::TriggerEmitter>()->enabled());
    EXPECT_FALSE(h.Get("Agent").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(h.Get("Joe").GetComponent<game::DraggableItem>()->enabled());
    const Vector2 wagon = At("BackWagon");
    h.Advance(0.5f);
    EXPECT_LT(At("vida").y, -250.0f) << "the screw drops out";
    EXPECT_EQ(At("BackWagon"), wagon) << "a second before it rolls";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // Makes 1.1 s in all, just past the second's wait, so the wagon has begun to roll and the
    // verdict is in.
    h.Advance(0.6f);
    EXPECT_LT(At("BackWagon").x, wagon.x);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Shown("AgentGlad") && Shown("JoeGlad"));
    EXPECT_TRUE(Passed());
}

// Whoever stands left of the front wagon's edge goes with the back one; right on the edge is safe.
TEST_F(SmithJoe2LevelTest, SmithJoe28WhoRollsAwayWithTheBackWagon) {
    // The edge is at x 317: 317 stays and 316 goes. Both have to stay to win, so 350 with -150 and
    // -330 with 470 each lose through one passenger.
    struct Case {
        float agentX, joeX;
        bool won;
    } cases[] = {{317, 317, true},   {350, 470, true},   {-330, -150, false},
                 {350, -150, false}, {-330, 470, false}, {316, 470, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.agentX) + " " + std::to_string(c.joeX));
        Open(8);
        h.Steps(2);
        // Placed directly and not dragged, so that 316 and 317 are exact.
        Rect("Agent").SetAnchoredPosition({c.agentX, 150});
        Rect("Joe").SetAnchoredPosition({c.joeX, 150});
        Play("drag Crowbar vida\n");
        h.Advance(1.2f);
        EXPECT_EQ(AttemptOutcome(), c.won ? Outcome::Won : Outcome::Failed);
        auto* wagon = h.Get("BackWagon").transform();
        // Whoever goes is made a child of the back wagon and is carried off by its movement.
        EXPECT_EQ(h.Get("Agent").transform()->parent() == wagon, c.agentX < 317);
        EXPECT_EQ(h.Get("Joe").transform()->parent() == wagon, c.joeX < 317);
        if (!c.won) {
            // The verdict falls about 1 s after the crowbar and the effect 3 s later, near 4 s.
            // The checks end at 1.2 + 1.5 = 2.7 s, too early, and at 4.2 s, late enough.
            EXPECT_FALSE(EffectCame(1.5f)) << "three seconds to watch them go";
            EXPECT_TRUE(EffectCame(1.5f));
        }
    }
    // Needs a loss in the last case, as that is what brings the level back.
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// ---- SmithJoe29: the sign on the moving train

TEST_F(SmithJoe2LevelTest, SmithJoe29TheSignOverTheHeadsKnocksOffTheVampire) {
    Open(9);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe29>();
    EXPECT_TRUE(level.isLevhaKisa);
    Solve();
    EXPECT_FALSE(level.isLevhaKisa);
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 9.0f));
    // Noted at the moment of the hit, to show afterwards that the sign passed over both heroes
    // without moving them.
    const Vector2 heroes[] = {At("agent"), At("Joe2")};
    const float hit = At("Sign").x;
    h.Advance(0.4f);
    EXPECT_LT(At("Sign").x, hit - 30.0f) << "it slides on past him";
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 1.2f));
    EXPECT_FLOAT_EQ(At("dracula").y, -900.0f);
    EXPECT_EQ(At("agent"), heroes[0]);
    EXPECT_EQ(At("Joe2"), heroes[1]);
    // The component that is switched off when a hero is knocked down has to keep running after a
    // win.
    EXPECT_TRUE(h.Get("Level").GetComponent<game::SmithJoe11Sea>()->enabled());
    EXPECT_TRUE(Passed());
}

// Left low, or pushed down, the sign meets Joe first; pushed up too far it meets nobody. Both lose,
// and the level comes again to be won.
TEST_F(SmithJoe2LevelTest, SmithJoe29TheSignAtTheWrongHeight) {
    struct Case {
        const char* what;
        const char* moves;
        const char* knocked;  // who falls, or null: the sign runs out
    } cases[] = {{"left where it is", "", "Joe2"},
                 {"pushed down", "drag Sign 540,660\n", "Joe2"},
                 {"pushed right up", "drag Sign 540,1500\n", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(9);
        Play(c.moves);
        // When the sign meets nobody there is no hit to wait for, so the verdict ends the wait as
        // well.
        ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::SmithJoe29>().over || AttemptOutcome() != Outcome::Open; }, 13.0f));
        if (c.knocked) {
            EXPECT_FALSE(h.Get("Level").GetComponent<game::SmithJoe11Sea>()->enabled()) << "the train stops";
            const float x = At("Sign").x;
            // A knock is lost only after the fall has been seen, hence 1.5 s here against 0.1 s
            // for a sign that ran out, where the verdict is what ended the wait.
            ASSERT_TRUE(Lost(1.5f));
            EXPECT_FLOAT_EQ(At(c.knocked).y, -900.0f);
            EXPECT_FLOAT_EQ(At("Sign").x, x) << "the sign stops";
        } else {
            EXPECT_TRUE(Lost(0.1f));
            EXPECT_FLOAT_EQ(At("Sign").x, -700.0f);
        }
        EXPECT_FLOAT_EQ(At("dracula").y, -200.0f);
    }
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(15.0f));
}

// Long above -103, short below; right on it the sign stays as it was.
TEST_F(SmithJoe2LevelTest, SmithJoe29TheSignsTwoLengths) {
    // The value -103 appears with both starting states, since there the flag must keep whichever
    // it had; 0.1 to either side must change it.
    struct Case {
        float y;
        bool shortBefore, shortAfter;
    } cases[] = {{-103.0f, true, true}, {-102.9f, true, false}, {-103.0f, false, false}, {-103.1f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Open(9);
        h.Steps(2);
        auto& level = LevelOf<game::SmithJoe29>();
        level.isLevhaKisa = c.shortBefore;
        // Only y changes. The flag is set by hand just before, so the single step that follows is
        // what decides it.
        Rect("Sign").SetAnchoredPosition({Rect("Sign").anchoredPosition().x, c.y});
        h.Step();
        EXPECT_EQ(level.isLevhaKisa, c.shortAfter);
    }
}

// ---- SmithJoe30: two agents past two guards

TEST_F(SmithJoe2LevelTest, SmithJoe30TheSwitchThenBothThroughTheDoor) {
    Open(10);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe30>();
    EXPECT_FLOAT_EQ(h.Get("Agent").GetComponent<engine::Image>()->color().a, 0.6f);
    Play("drag Agent handle\n");
    EXPECT_FLOAT_EQ(h.Get("Agent").GetComponent<engine::Image>()->color().a, 1.0f) << "out of the shadow";
    EXPECT_FALSE(level.isDoorOpen) << "the handle is still moving";
    ASSERT_TRUE(h.RunUntil([&] { return level.isDoorOpen; }, 0.6f));
    EXPECT_EQ(At("handle"), At("HandleDown"));
    EXPECT_EQ(h.Get("Door").GetComponent<engine::Image>()->sprite(), level.door2);
    // The rocks stop blocking as soon as the door is open, while their pictures still need the 0.8
    // s below to finish moving and fading.
    EXPECT_FALSE(h.Get("rock1").GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(h.Get("rock2").GetComponent<engine::Collider2D>()->enabled());
    h.Advance(0.8f);
    EXPECT_FLOAT_EQ(At("rock1").y, 680.0f);
    EXPECT_FLOAT_EQ(h.Get("rock2").GetComponent<engine::Image>()->color().a, 0.0f);
    // The handle once the door is open does nothing more.
    level.agent2->OnTriggerEnter2d.Invoke(*h.Get("handle").GetComponent<engine::Collider2D>());
    h.Advance(0.8f);
    EXPECT_FLOAT_EQ(At("rock1").y, 680.0f);
    // The second agent waits below the door while the first goes through. AllClear is shown while
    // the guards face the other way, and the 0.4 keeps the dash short.
    Play("drag Agent2 BelowDoor\nwaitfor AllClear\ndrag Agent doorTrig 0.4\n");
    EXPECT_FALSE(Shown("Agent"));
    EXPECT_EQ(level.count, 1);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "one agent through is not enough";
    EXPECT_TRUE(StillUndecided(0.5f));
    Play("waitfor AllClear\ndrag Agent2 doorTrig 0.4\n");
    EXPECT_EQ(level.count, 2);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Passed());
}

// The guards turn at both ends of their walk, their cones with them, and come back to where they
// started.
TEST_F(SmithJoe2LevelTest, SmithJoe30ThePatrol) {
    Open(10);
    h.Steps(1);
    struct Case {
        // Counted from the start of the loop, so each case advances by the difference: 0.5, then
        // 1.0, then 1.0. The guards are near x -50 every time but face the other way at 1.5, and
        // 2.5 repeats 0.5, one 2 s round later.
        float at;  // seconds into the loop
        float guard1X, radar1X, guard2X;
    } cases[] = {{0.5f, -50, 1, 1}, {1.5f, -50, -1, -1}, {2.5f, -50, 1, 1}};
    float now = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        h.Advance(c.at - now);
        now = c.at;
        EXPECT_NEAR(At("Guard1").x, c.guard1X, 10.0f);
        // Both guards walk in step, so the first one's x serves for the second too.
        EXPECT_NEAR(At("Guard2").x, c.guard1X, 10.0f);
        EXPECT_FLOAT_EQ(h.Get("radar1").transform()->localScale().x, c.radar1X);
        // The second guard's picture is mirrored against the table: 1 there means a scale of -1.
        EXPECT_FLOAT_EQ(h.Get("Guard2").transform()->localScale().x, c.guard2X * -1.0f);
        EXPECT_NEAR(h.Get("radar2").transform()->position().x, h.Get("Guard2").transform()->position().x, 0.01f);
        EXPECT_EQ(Shown("AllClear"), c.radar1X < 0);
    }
}

// Careless: straight for the shut door (not counted), then through a guard's cone. Caught also
// with one agent already out. The door opened by the second agent opens at once, silently.
TEST_F(SmithJoe2LevelTest, SmithJoe30CaughtInATorchCone) {
    Open(10);
    h.Steps(2);
    // Put on the door's trigger while the door is shut: he must neither vanish nor be counted.
    Rect("Agent").SetAnchoredPosition(At("doorTrig"));
    h.Steps(3);
    EXPECT_TRUE(Shown("Agent"));
    EXPECT_EQ(LevelOf<game::SmithJoe30>().count, 0);
    struct Case {
        const char* what;
        const char* moves;
    } cases[] = {{"through a cone after the shut door", "drag Agent radar1View\n"},
                 {"into the cone at once", "drag Agent2 radar2View\n"},
                 {"one out, the other caught",
                  "drag Agent handle\ndrag Agent2 BelowDoor\nwaitfor AllClear\ndrag Agent doorTrig 0.4\n"
                  "drag Agent2 radar2View\n"}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case goes on from the agent standing at the shut door; reopening the level
        // would lose that.
        if (!first) Open(10);
        first = false;
        Play(c.moves);
        EXPECT_TRUE(Lost(0.05f));
        EXPECT_FALSE(h.Get("Agent2").GetComponent<game::DraggableItem>()->enabled());
        // Read once the level is lost and compared after the effect, so a patrol still walking
        // would show as a different x.
        const float guard = At("Guard1").x;
        EXPECT_TRUE(EffectCame(0.6f));
        EXPECT_FLOAT_EQ(At("Guard1").x, guard) << "the patrol stops";
    }
    // The cross half a second after the agent is seen.
    EXPECT_TRUE(Restarted());
    // World positions put the agent on the cone whatever parents the two have.
    Rect("Agent").SetPosition(h.Get("radar2View").transform()->position());
    ASSERT_TRUE(Lost(0.1f));
    // Nothing after 0.45 s but there by 0.55 s, which pins the delay to about half a second.
    EXPECT_FALSE(EffectCame(0.45f));
    EXPECT_TRUE(EffectCame(0.1f));
    EXPECT_TRUE(Restarted());
    // The second agent throws the switch: the door opens at once.
    Play("drag Agent2 handle\n");
    // Checked with no wait, unlike the first agent's switch, which is given up to 0.6 s for the
    // handle to move.
    EXPECT_TRUE(LevelOf<game::SmithJoe30>().isDoorOpen);
    Play("drag Agent2 BelowDoor\nwaitfor AllClear\ndrag Agent2 doorTrig 0.4\ndrag Agent BelowDoor\n"
         "waitfor AllClear\ndrag Agent doorTrig 0.4\n");
    EXPECT_TRUE(Passed());
}

}  // namespace
