// The levels from Level229 to Level235: the ten ball places, the light tune, the star for the
// horse, the test tubes, the bouncing girl and the candy rolled by tilting.
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level229.h"
#include "puzzles/Level230.h"
#include "puzzles/Level231.h"
#include "puzzles/Level233.h"
#include "puzzles/Level234.h"
#include "puzzles/Level235.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::AlphaOf;
using puzzletest::PassedOnceMore;
using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;

// The order decides: the four taken before the singles and the first pair leaves a place empty.
TEST_F(PuzzleTest, Level229OnlyAnOrderThatWastesNoBallFillsAllTen) {
    struct Case {
        const char* order;
        bool wins;
    };
    const std::vector<Case> cases = {
        {"Button4 Button2a Button2b Button1a Button1b", false},  // top to bottom
        {"Button1a Button1b Button4 Button2a Button2b", false},  // the first pair too late
        {"Button2a Button1a Button4 Button1b Button2b", false},  // one single too late
        {"Button2b Button1b Button1a Button2a Button4", true},
        {"Button1a Button1b Button2a Button4 Button2b", true},
    };
    auto BallsShown = [] {
        int n = 0;
        for (int i = 1; i <= 10; ++i) n += Shown("Ball" + std::to_string(i));
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        OpenScene("Level229");
        std::string script;
        std::string order = c.order;
        for (std::size_t at = 0; at < order.size();) {
            std::size_t end = order.find(' ', at);
            if (end == std::string::npos) end = order.size();
            script += "tap " + order.substr(at, end - at) + "\nwait 2\n";
            at = end + 1;
        }
        const long before = Passes();
        Play(script);  // ends on the last ball's two seconds
        if (c.wins) {
            EXPECT_EQ(BallsShown(), 10);
            EXPECT_TRUE(PassedOnceMore(h, [&] { return Passes(); }, before));
        } else {
            ASSERT_TRUE(EffectCame(1.0f));
            EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
            EXPECT_LT(BallsShown(), 10);
            ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
            h.Steps(1);
            EXPECT_EQ(BallsShown(), 0) << "all places empty again";
            EXPECT_TRUE(h.Get("Button4").GetComponent<game::ButtonExtended>()->interactable);
        }
    }
}

TEST_F(PuzzleTest, Level229AButtonPressedDuringAFillIsIgnoredAndStaysUsable) {
    OpenScene("Level229");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    Play("tap Button2a\nwait 0.2\ntap Button1a\n");
    EXPECT_TRUE(h.Get("Button1a").GetComponent<game::ButtonExtended>()->interactable);
    EXPECT_FALSE(h.Get("Button2a").GetComponent<game::ButtonExtended>()->interactable);
    EXPECT_FALSE(Shown("Ball1")) << "each ball 0.4 s after the last";
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Ball1"));
    h.Advance(0.4f);
    EXPECT_TRUE(Shown("Ball2"));
    EXPECT_FALSE(Shown("Ball6")) << "the single's press was dropped";
    EXPECT_EQ(audio.PlayCount("level229_pop"), 2);
    Play("tap Button1a\n");
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("Ball6"));
}

// With every button used and a place still empty, the cross comes 0.3 s after the check.
TEST_F(PuzzleTest, Level229TheCrossFollowsTheLastFillShortly) {
    OpenScene("Level229");
    auto& level = LevelOf<game::Level229>();
    for (game::ButtonExtended* b : {level.button4.get(), level.button2_1.get(), level.button2_2.get(),
                                    level.button1_1.get(), level.button1_2.get()})
        b->interactable = false;
    level.CheckSuccess();
    EXPECT_TRUE(StillUndecided(0.25f));
    EXPECT_TRUE(EffectCame(0.1f));
}

TEST_F(PuzzleTest, Level230TheTuneCountsOnlyAfterWatchingIt) {
    OpenScene("Level230");
    Play("tap Yellow\ntap Blue\ntap Red\ntap Red\ntap Green\n");
    EXPECT_TRUE(StillUndecided(1.5f)) << "unwatched presses only flash";
    EXPECT_EQ(LevelOf<game::Level230>().code, "");
    Play("tap Watch\n");
    h.Advance(1.0f);
    EXPECT_EQ(SpriteOf("Yellow"), "YellowUnlit") << "yellow flashed 0.6 s";
    EXPECT_EQ(SpriteOf("Blue"), "BlueLit");
    Play("tap Green\n");
    EXPECT_EQ(LevelOf<game::Level230>().code, "") << "no presses while the tune plays";
    h.Advance(2.9f);
    EXPECT_FALSE(h.Get("Green").GetComponent<game::ButtonExtended>()->interactable) << "locked for 4.2 s";
    h.Advance(0.5f);
    EXPECT_TRUE(h.Get("Green").GetComponent<game::ButtonExtended>()->interactable);
    Play("tap Yellow\ntap Blue\ntap Red\ntap Red\ntap Green\n");
    EXPECT_EQ(LevelOf<game::Level230>().code, "30221");
    EXPECT_TRUE(StillUndecided(0.9f)) << "the tick a second later";
    EXPECT_TRUE(PassedOnce());
}

// The tune: yellow, blue, red, red, green, one light every 0.9 s, each lit for 0.6 s.
TEST_F(PuzzleTest, Level230TheTunePlaysInItsOrder) {
    OpenScene("Level230");
    Play("tap Watch\n");
    const char* lit[] = {"Yellow", "Blue", "Red", "Red", "Green"};
    h.Advance(0.3f);
    for (const char* colour : lit) {
        SCOPED_TRACE(colour);
        for (const char* other : {"Yellow", "Blue", "Red", "Green"})
            EXPECT_EQ(SpriteOf(other), std::string(other) + (other == std::string(colour) ? "Lit" : "Unlit"));
        h.Advance(0.9f);
    }
}

TEST_F(PuzzleTest, Level230AWrongFifthPressFailsAndTheTuneMustBeWatchedAgain) {
    OpenScene("Level230");
    Play("tap Watch\nwait 4.5\ntap Yellow\ntap Blue\ntap Red\ntap Green\ntap Red\n");
    ASSERT_TRUE(EffectCame(0.5f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    Play("tap Blue\n");  // between the cross and the reset: longer, and wrong again
    EXPECT_EQ(LevelOf<game::Level230>().code, "302120");
    h.Advance(0.4f);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 2) << "the sixth press is compared too";
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_FALSE(LevelOf<game::Level230>().startCounting);
    EXPECT_EQ(LevelOf<game::Level230>().code, "");
    Solve();
    EXPECT_TRUE(PassedOnce());
}

// After the reset the count starts from nought: the first press of the new try is no fifth.
TEST_F(PuzzleTest, Level230TheResetStartsTheCountAfresh) {
    OpenScene("Level230");
    Play("tap Watch\nwait 4.5\ntap Yellow\ntap Blue\ntap Red\ntap Green\ntap Red\n");
    ASSERT_TRUE(EffectCame(0.5f));
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    Play("tap Watch\nwait 4.5\ntap Yellow\n");
    EXPECT_TRUE(StillUndecided(0.5f));
    EXPECT_EQ(LevelOf<game::Level230>().buttonPressCount, 1);
}

TEST_F(PuzzleTest, Level231TheStarBelowTheHeadStaysAndTheBranchSpringsBack) {
    OpenScene("Level231");
    const engine::Vector3 branch = h.Get("Branch").transform()->position();
    Play("drag Branch 260,1000 0.3\ndrag Star 740,1100 0.4\n");  // onto the horse's back
    EXPECT_TRUE(StillUndecided(1.5f));
    EXPECT_NEAR(h.Get("Star").transform()->position().y, 1100.0f, 1.0f) << "left where it was dropped";
    EXPECT_FALSE(Shown("StarOnHorse"));
    h.Advance(0.5f);
    EXPECT_EQ(h.Get("Branch").transform()->position(), branch);
    // Grabbed on its way back, the branch stays in the finger until let go again.
    Play("drag Branch 260,1000 0.3\n");
    h.Advance(0.2f);
    const float y = h.Get("Branch").transform()->position().y;
    EXPECT_GT(y, branch.y + 200.0f);
    Play("hold 260," + std::to_string(static_cast<int>(y)) + " 0.8\n");
    EXPECT_GT(h.Get("Branch").transform()->position().y, branch.y + 150.0f) << "the return was stopped";
    h.Advance(1.2f);
    EXPECT_EQ(h.Get("Branch").transform()->position(), branch);
    Solve();
    EXPECT_TRUE(Shown("StarOnHorse"));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level231TheStarAtTheHeadsHeightCounts) {
    OpenScene("Level231");
    auto& level = LevelOf<game::Level231>();
    const engine::Vector3 star = level.star->transform()->position();
    level.star->transform()->SetPosition({star.x, level.startMinPos->position().y, star.z});
    level.star->DragEndedEvent.Invoke();
    EXPECT_TRUE(Shown("StarOnHorse")) << "at the marker's height is high enough";
    EXPECT_FALSE(h.Get("Star").GetComponent<engine::Image>()->enabled()) << "the loose star is gone";
    h.Advance(0.6f);
    EXPECT_EQ(level.horseSadEye->color().a, 0.0f);
    for (const engine::Image* opaque : {level.horseHappyEye.get(), level.backWing.get(), level.frontWing.get()})
        EXPECT_EQ(opaque->color().a, 1.0f) << opaque->gameObject()->name();
    EXPECT_TRUE(PassedOnce());
}

// Taken again on its way back and let go, the branch flies back from the finger, not from its old flight.
TEST_F(PuzzleTest, Level231ABranchTakenOnItsWayBackStartsAFreshReturn) {
    OpenScene("Level231");
    engine::Transform* branch = h.Get("Branch").transform();
    const engine::Vector3 home = branch->position();
    Play("drag Branch 260,1000 0.3\n");
    h.Advance(0.3f);
    const engine::Vector3 at = branch->position();
    ASSERT_GT((at - home).magnitude(), 150.0f);
    const int finger = h.input().Press("Branch");
    h.Advance(0.3f);
    h.input().Release(finger);
    h.Steps(1);
    EXPECT_LT((branch->position() - at).magnitude(), 30.0f);
    h.Advance(1.2f);
    EXPECT_EQ(branch->position(), home);
}

// The star keeps its drag helper: dropped on the head twice, it still shows one tick and passes once.
TEST_F(PuzzleTest, Level231ASecondDropOnTheHeadWinsNoSecondTime) {
    OpenScene("Level231");
    Solve();
    LevelOf<game::Level231>().star->DragEndedEvent.Invoke();
    h.Advance(0.5f);
    LevelOf<game::Level231>().star->DragEndedEvent.Invoke();
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level233PoursOnlyFromATiltedTubeIntoOneWithRoom) {
    OpenScene("Level233");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    auto alpha = [](const char* slot) { return AlphaOf(slot); };
    Play("drag Tube1 Tube2\n");
    h.Advance(0.6f);  // onto a full tube
    EXPECT_EQ(audio.PlayCount("level233_pour"), 0);
    EXPECT_EQ(alpha("Tube1Layer2"), 1.0f);
    Play("drag Tube3 Tube1\n");
    h.Advance(0.6f);  // an empty one tilted over another
    EXPECT_EQ(alpha("Tube1Layer2"), 1.0f);
    EXPECT_EQ(audio.PlayCount("level233_pour"), 0);
    Play("drag Tube1 Tube3\n");
    h.Advance(0.6f);
    EXPECT_EQ(alpha("Tube1Layer2"), 0.0f);
    EXPECT_EQ(alpha("Tube3Layer0"), 1.0f);
    EXPECT_EQ(SpriteOf("Tube3Layer0"), "level233_blue_0");
    EXPECT_EQ(audio.PlayCount("level233_pour"), 1);
    EXPECT_EQ(h.Get("Tube1").transform()->rotation(), engine::Quaternion::identity()) << "upright at rest";
    // A resting tube meeting another pours nothing.
    auto& level = LevelOf<game::Level233>();
    level.tEmitters[2]->OnTriggerEnter2d.Invoke(*h.Get("Tube2").GetComponent<engine::Collider2D>());
    EXPECT_EQ(alpha("Tube3Layer1"), 0.0f);
    EXPECT_EQ(audio.PlayCount("level233_pour"), 1);
    level.Pour(*level.tubes[1], 2);
    EXPECT_EQ(alpha("Tube3Layer1"), 1.0f) << "the pour takes red from the top";
    EXPECT_EQ(SpriteOf("Tube3Layer1"), "level233_red_1");
}

TEST_F(PuzzleTest, Level233AHeldTubeLeansLeftOnTop) {
    OpenScene("Level233");
    auto& level = LevelOf<game::Level233>();
    level.tubes[0]->dragging = true;
    h.Steps(1);
    const engine::Transform& tube = *level.tubes[0]->transform();
    EXPECT_GT(engine::Quaternion::Dot(tube.rotation(), engine::Quaternion::Euler(0, 0, -15.0f)), 0.999999f);
    EXPECT_EQ(tube.GetSiblingIndex(), tube.parent()->childCount() - 1) << "drawn over the others";
    level.tubes[0]->dragging = false;
    h.Steps(1);
    EXPECT_EQ(tube.rotation(), engine::Quaternion::identity());
}

// Full means every slot more than half opaque.
TEST_F(PuzzleTest, Level233ATubeIsFullOnlyWhenEverySlotIsMoreThanHalfOpaque) {
    OpenScene("Level233");
    auto& level = LevelOf<game::Level233>();
    const engine::Transform& tube = *level.tubes[1]->transform();
    for (auto [alpha, full] : std::vector<std::pair<float, bool>>{{1.0f, true}, {0.51f, true}, {0.5f, false}, {0.0f, false}}) {
        for (int s = 0; s < 3; ++s)
            tube.GetChild(s)->GetComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, s == 2 ? alpha : 1.0f));
        EXPECT_EQ(level.IsFull(tube), full) << alpha;
    }
}

TEST_F(PuzzleTest, Level233EmptyingOneTubeIntoTheOtherSortsNothing) {
    OpenScene("Level233");
    Play("drag Tube1 Tube3\nwait 0.6\ndrag Tube1 Tube3\nwait 0.6\ndrag Tube1 Tube3\n");
    h.Advance(0.6f);
    EXPECT_TRUE(StillUndecided(1.0f)) << "an empty first tube, but the others still mixed";
    OpenScene("Level233");
    Solve();
    EXPECT_TRUE(PassedOnce());
}

// The check reads both upper slots by their pictures, whether they hold liquid or not.
TEST_F(PuzzleTest, Level233EveryUpperSlotMustShowTheBottomsColour) {
    struct Case {
        const char* tubes[3];  // bottom to top: b blue, r red, - empty; a capital letter is an empty slot showing that colour
        bool wins;
    };
    const std::vector<Case> cases = {
        {{"bbb", "rrr", "---"}, true},
        {{"bbr", "rrb", "---"}, false},  // the top slot is read too
        {{"bbR", "rrr", "---"}, false},  // an empty slot still shows red
        {{"b--", "rrr", "---"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tubes[0]) + " " + c.tubes[1] + " " + c.tubes[2]);
        OpenScene("Level233");
        auto& level = LevelOf<game::Level233>();
        for (int t = 0; t < 3; ++t)
            for (int s = 0; s < 3; ++s) {
                auto* slot = level.tubes[t]->transform()->GetChild(s)->GetComponent<engine::Image>();
                const char k = c.tubes[t][s];
                slot->SetColor(engine::Color(1, 1, 1, k == 'b' || k == 'r' ? 1.0f : 0.0f));
                if (k == 'b' || k == 'B') slot->SetSprite(level.blueSprites[s]);
                if (k == 'r' || k == 'R') slot->SetSprite(level.redSprites[s]);
            }
        level.CheckSuccess();
        if (c.wins)
            EXPECT_TRUE(EffectCame(1.0f));
        else
            EXPECT_TRUE(StillUndecided(1.0f));
    }
}

// A pour after the sorted state starts no second win.
TEST_F(PuzzleTest, Level233APourAfterTheWinWinsNoSecondTime) {
    OpenScene("Level233");
    Solve();
    auto& level = LevelOf<game::Level233>();
    level.Pour(*level.tubes[2], 0);
    level.Pour(*level.tubes[0], 2);  // back: sorted again
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level234TheFloorFailsAndTheTrampolineMustTouchHerAgain) {
    OpenScene("Level234");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    h.Advance(3.0f);
    EXPECT_GE(audio.PlayCount("level234_boing"), 1) << "she bounces on the trampoline";
    const engine::Vector3 tramp = h.Get("Trampoline").transform()->position();
    Play("drag Trampoline 100,460\n");  // out of the way: she falls on the floor
    ASSERT_TRUE(EffectCame(3.0f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    EXPECT_EQ(SpriteOf("Girl"), "GirlFallen");
    EXPECT_FALSE(h.Get("Mat").GetComponent<game::DraggableItem>()->enabled());
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_EQ(SpriteOf("Girl"), "GirlJumping");
    EXPECT_EQ(h.Get("Girl").transform()->rotation(), engine::Quaternion::identity()) << "upright again";
    EXPECT_EQ(h.Get("Trampoline").transform()->position(), tramp);
    EXPECT_TRUE(h.Get("Mat").GetComponent<game::DraggableItem>()->enabled());
    const float y = h.Get("Girl").transform()->position().y;
    h.Advance(2.0f);
    EXPECT_EQ(h.Get("Girl").transform()->position().y, y) << "she waits in the air for the trampoline";
    Play("drag Trampoline Girl\nwait 0.2\ndrag Trampoline 540,460\n");
    Solve();
    EXPECT_TRUE(h.RunUntil([] { return SpriteOf("Girl") == "GirlLanded"; }, 3.0f));
    EXPECT_TRUE(PassedOnce());
}

// A bounce starts where she is when the trampoline meets her, not where she first stood.
TEST_F(PuzzleTest, Level234EachBounceRisesFromWhereSheIs) {
    OpenScene("Level234");
    auto& level = LevelOf<game::Level234>();
    engine::Transform* girl = h.Get("Girl").transform();
    const engine::Vector3 start = level.girlStartPos;
    girl->SetPosition(start + engine::Vector3{0, 150, 0});
    level.tramTE->OnTriggerEnter2d.Invoke(*h.Get("Girl").GetComponent<engine::Collider2D>());
    h.Advance(1.0f);
    EXPECT_NEAR(girl->position().y, start.y + 350.0f, 2.0f);
}

// Left before the fall's cross is due, the level shows nothing in the next scene.
TEST_F(PuzzleTest, Level234AFallLeftBehindShowsNoCrossLater) {
    OpenScene("Level234");
    LevelOf<game::Level234>().floorTE->OnTriggerEnter2d.Invoke(*h.Get("Girl").GetComponent<engine::Collider2D>());
    OpenScene("Level235");
    h.Advance(1.0f);
    EXPECT_EQ(EffectCount(), 0);
}

TEST_F(PuzzleTest, Level235TheGravityFollowsTheTiltUntilTheCandyIsTaken) {
    OpenScene("Level235");
    Play("tilt 0 0 -1\n");
    h.Advance(0.1f);  // flat
    EXPECT_NEAR(engine::Physics2D::gravity().magnitude(), 0.0f, 0.001f);
    Play("tilt -1 0 0\n");
    h.Advance(1.5f);  // to the left only: the candy stays low
    EXPECT_EQ(engine::Physics2D::gravity(), engine::Vector2(-14.0f, 0.0f));
    EXPECT_TRUE(StillUndecided(0.5f));
    Solve();
    EXPECT_EQ(engine::Physics2D::gravity(), engine::Physics2D::DefaultGravity);
    EXPECT_FALSE(Shown("Candy"));
    EXPECT_TRUE(PassedOnce());
}

// Left just after the candy was taken: its crunch and its tick stay behind with the level.
TEST_F(PuzzleTest, Level235ACandyTakenAsTheSceneIsLeftDoesNothingLater) {
    OpenScene("Level235");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    LevelOf<game::Level235>().candy->OnTriggerEnter2d.Invoke(*h.Get("Hand").GetComponent<engine::Collider2D>());
    OpenScene("Level234");
    h.Advance(1.5f);
    EXPECT_EQ(audio.PlayCount("level235_crunch"), 0);
    EXPECT_EQ(EffectCount(), 0);
    EXPECT_EQ(Passes(), 0);
}

TEST_F(PuzzleTest, Level235OnlyThePlayersHandTakesTheCandy) {
    OpenScene("Level235");
    h.Get("Hand").SetTag("Untagged");
    Play("tilt -0.7 0.7 0\n");
    h.Advance(2.0f);
    EXPECT_TRUE(Shown("Candy"));
    EXPECT_FALSE(LevelOf<game::Level235>().over);
    EXPECT_TRUE(StillUndecided(0.5f));
}

// Left before the candy is taken, the level gives the standard gravity back to whatever comes next.
TEST_F(PuzzleTest, Level235LeavesNoTiltedGravityBehind) {
    OpenScene("Level235");
    Play("tilt 1 0.5 0\n");
    h.Advance(0.5f);
    ASSERT_NE(engine::Physics2D::gravity(), engine::Physics2D::DefaultGravity);
    OpenScene("Level234");
    EXPECT_EQ(engine::Physics2D::gravity(), engine::Physics2D::DefaultGravity);
    Play("tilt 0 -1 0\n");
}

// Removed while the scene plays on, the level hands the standard gravity back.
TEST_F(PuzzleTest, Level235RemovedMidTiltLeavesTheStandardGravity) {
    OpenScene("Level235");
    Play("tilt 1 0.5 0\n");
    h.Advance(0.5f);
    ASSERT_NE(engine::Physics2D::gravity(), engine::Physics2D::DefaultGravity);
    engine::Object::Destroy(&LevelOf<game::Level235>());
    h.Steps(2);
    EXPECT_EQ(engine::Physics2D::gravity(), engine::Physics2D::DefaultGravity);
    Play("tilt 0 -1 0\n");
}

}  // namespace
