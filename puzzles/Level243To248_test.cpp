// The levels from Level243 to Level248: the cloud step, the napkin and the microbes, the growing
// house, the fly under the cloche, the fruit bowls and the spots to find.
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level243.h"
#include "puzzles/Level244.h"
#include "puzzles/Level245.h"
#include "puzzles/Level246.h"
#include "puzzles/Level247.h"
#include "puzzles/Level248.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PassedOnceMore;
using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;

// Both bounds of the cloud's range are outside it.
TEST_F(PuzzleTest, Level243TheCloudMustLieStrictlyInsideItsRange) {
    // 50 and 300 are the ends the scene gives cloudExpectedRanges, 600 is the height the cloud
    // starts at, -200 lies below the range and 51 is just inside it. The one winning height stands
    // last, so no failing try follows a counted pass.
    const std::vector<std::pair<float, bool>> heights = {{50.0f, false}, {300.0f, false}, {600.0f, false}, {-200.0f, false}, {51.0f, true}};
    for (auto [y, wins] : heights) {
        SCOPED_TRACE(y);
        OpenScene("Level243");
        const engine::Vector2 cat = Rect("Cat").anchoredPosition();
        Rect("Cloud").SetAnchoredPosition({-200, y});
        auto& audio = h.engine().GetSystem<engine::AudioSystem>();
        const char* clip = wins ? "level243_jump" : "level243_bump";
        // Clip counts are compared with their value before the tap, since four of the five tries
        // play the same clip.
        const int before = audio.PlayCount(clip);
        Play("tap Jump\n");
        EXPECT_FALSE(h.Get("Cloud").GetComponent<game::DraggableItem>()->enabled());
        EXPECT_EQ(audio.PlayCount(clip), before + 1);
        if (wins) {
            EXPECT_TRUE(StillUndecided(1.8f)) << "two hops of a second each";
            // No earlier try has won, so the count of passes starts from 0 here and from 1 for the
            // solution played after the loop.
            EXPECT_TRUE(PassedOnceMore(h, [&] { return Passes(); }, 0));
            continue;
        }
        ASSERT_TRUE(EffectCame(2.5f));
        EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
        ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
        h.Steps(1);
        EXPECT_EQ(Rect("Cat").anchoredPosition(), cat);
        EXPECT_TRUE(h.Get("Jump").GetComponent<engine::Button>()->interactable());
        EXPECT_TRUE(h.Get("Cloud").GetComponent<game::DraggableItem>()->enabled());
    }
    OpenScene("Level243");
    Solve();
    EXPECT_TRUE(PassedOnceMore(h, [&] { return Passes(); }, 1));
}

// The last marker is moved only after the scene has opened, yet the cat must land where it stood
// before. This holds only if the level takes the fall's places before the tap.
TEST_F(PuzzleTest, Level243TheFallFollowsTheMarkersAsTheyStoodAtTheStart) {
    OpenScene("Level243");
    auto& level = LevelOf<game::Level243>();
    const engine::Vector3 end = level.failPosesT.back()->position();
    level.failPosesT.back()->SetPosition(end + engine::Vector3{0, -300, 0});
    // -200 is below the range of 50 to 300, so this tap starts the fall and not the good jump.
    Rect("Cloud").SetAnchoredPosition({-200, -200});
    Play("tap Jump\n");
    EXPECT_TRUE(StillUndecided(1.5f)) << "the fall takes the whole jump's time";
    ASSERT_TRUE(EffectCame(2.5f));
    EXPECT_NEAR((h.Get("Cat").transform()->position() - end).magnitude(), 0.0f, 1.0f);
}

// The good jump: two hops of half the jump's time each, ending on the last marker.
TEST_F(PuzzleTest, Level243TheGoodJumpEndsOnItsLastMarker) {
    OpenScene("Level243");
    auto& level = LevelOf<game::Level243>();
    Rect("Cloud").SetAnchoredPosition({-200, 51});
    Play("tap Jump\n");
    h.Advance(2.05f);
    EXPECT_NEAR((h.Get("Cat").transform()->position() - level.winPosesT[3]->position()).magnitude(), 0.0f, 1.0f);
}

// A stroke that ends with one microbe must undo everything: the count, the scale, the napkin's
// picture and its place. The second sweep then has to reach six from zero.
TEST_F(PuzzleTest, Level244MicrobesWipedOneByOneGrowBack) {
    OpenScene("Level244");
    auto& level = LevelOf<game::Level244>();
    const engine::Vector2 napkin = Rect("Napkin").anchoredPosition();
    Play("drag Napkin Microbe1\n");
    EXPECT_EQ(level.count, 0) << "released: the stroke is over";
    EXPECT_EQ(SpriteOf("Napkin"), "NapkinDirty") << "clean again once home";
    auto* collider = h.Get("Napkin").GetComponent<engine::Collider2D>();
    auto* drag = h.Get("Napkin").GetComponent<game::DraggableItem>();
    EXPECT_FALSE(collider->enabled()) << "wipes nothing on its way home";
    EXPECT_FALSE(drag->enabled());
    // resetDur is 0.5 seconds, so 0.6 lets the flight home finish and its callback switch the
    // collider and the drag on again.
    h.Advance(0.6f);
    EXPECT_EQ(Rect("Napkin").anchoredPosition(), napkin);
    EXPECT_EQ(SpriteOf("Napkin"), "NapkinClean");
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(drag->enabled());
    EXPECT_NEAR(Rect("Microbe1").localScale().x, 1.0f, 0.001f);
    // Reset must stop only the shrinking, so the height is read twice, 0.3 seconds apart, to see
    // that the microbe still moves.
    const float bob = Rect("Microbe1").anchoredPosition().y;
    h.Advance(0.3f);
    EXPECT_NE(Rect("Microbe1").anchoredPosition().y, bob) << "it bobs on after the reset";
    Play("drag Napkin Bin\n");  // down the counter again: all six...
    EXPECT_TRUE(h.RunUntil([&] { return Passes() > 0; }, 5.0f));
}

TEST_F(PuzzleTest, Level244TheBinTakesTheNapkinOnlyWithExactlySix) {
    OpenScene("Level244");
    auto& level = LevelOf<game::Level244>();
    auto* bin = h.Get("Bin").GetComponent<engine::Collider2D>();
    auto* microbe = h.Get("Microbe1").GetComponent<engine::Collider2D>();
    level.napkinTE->OnTriggerEnter2d.Invoke(*microbe);
    level.napkinTE->OnTriggerEnter2d.Invoke(*microbe);
    EXPECT_EQ(level.count, 1) << "a microbe counts once a stroke";
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level244_wipe"), 1);
    // 5 and 7 sit on either side of kMicrobesToWin: 7 would get through if the level asked for "at
    // least" instead of "equal".
    for (int n : {5, 7}) {
        level.count = n;
        level.napkinTE->OnTriggerEnter2d.Invoke(*bin);
        EXPECT_FALSE(level.over) << n;
    }
    level.count = 6;
    level.napkinTE->OnTriggerEnter2d.Invoke(*bin);
    EXPECT_TRUE(level.over);
    // Microbe2 has not been caught in this scene, so only the over flag can keep the count at 6.
    level.napkinTE->OnTriggerEnter2d.Invoke(*h.Get("Microbe2").GetComponent<engine::Collider2D>());
    EXPECT_EQ(level.count, 6) << "nothing is wiped after the win";
    EXPECT_FALSE(Shown("Napkin"));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level245TheDoorTakesTheKeyOnlyFromABigEnoughHouse) {
    OpenScene("Level245");
    auto* door = h.Get("House").GetComponent<engine::BoxCollider2D>();
    EXPECT_FALSE(door->enabled());
    // The scene builds the house at scale 0.5, below the least 0.85, so its collider is off and
    // the key finds nothing to touch.
    Play("drag Key House\n");
    EXPECT_TRUE(StillUndecided(1.5f)) << "a small house has no door to find";
    // 0.85 itself counts as big enough. The 0.6 comes after it to show that a house shrunk again
    // shuts its door.
    for (auto [scale, open] : std::vector<std::pair<float, bool>>{{0.84f, false}, {0.85f, true}, {0.6f, false}}) {
        h.Get("House").transform()->SetLocalScale({scale, scale, 1});
        // The collider is switched in Update, so a new scale shows in it only after a step.
        h.Steps(1);
        EXPECT_EQ(door->enabled(), open) << scale;
    }
    // Its width decides.
    for (auto [scale, open] : std::vector<std::pair<engine::Vector3, bool>>{{{0.9f, 0.5f, 1}, true}, {{0.5f, 0.9f, 1}, false}}) {
        h.Get("House").transform()->SetLocalScale(scale);
        h.Steps(1);
        EXPECT_EQ(door->enabled(), open) << scale.x << "x" << scale.y;
    }
    h.Get("House").transform()->SetLocalScale({0.6f, 0.6f, 1});
    h.Steps(1);
    Solve();
    EXPECT_FALSE(h.Get("Key").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(PassedOnce());
}

// The key meeting the door again while the tick comes wins no second time.
TEST_F(PuzzleTest, Level245ASecondContactOfTheKeyWinsNoSecondTime) {
    OpenScene("Level245");
    Solve();
    auto& level = LevelOf<game::Level245>();
    // The win is asked for with a delay of 1 second, so this contact falls between the first one
    // and the tick; Won() must already turn it away.
    level.key->OnTriggerEnter2d.Invoke(*level.house);
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level245_key"), 1);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level246EitherOrderLetsTheFlyOutOnce) {
    for (const char* script : {"tap Window\nswipe Cloche up 300\n", "swipe Cloche up 300\ntap Window\n"}) {
        SCOPED_TRACE(script);
        OpenScene("Level246");
        auto& audio = h.engine().GetSystem<engine::AudioSystem>();
        // The counts are taken afresh in each round, so sounds played in the first order don't
        // count against the second.
        const int buzz = audio.PlayCount("level246_buzz"), gulp = audio.PlayCount("level246_gulp");
        const long before = Passes();
        Play(script);
        EXPECT_FALSE(h.Get("Cloche").GetComponent<game::SwipeableItem>()->enabled());
        EXPECT_FALSE(h.Get("Window").GetComponent<game::ButtonExtended>()->interactable);
        ASSERT_TRUE(h.RunUntil([&] { return audio.PlayCount("level246_buzz") > buzz; }, 2.0f));
        EXPECT_EQ(SpriteOf("Window"), "WindowOpen");
        EXPECT_TRUE(PassedOnceMore(h, [&] { return Passes(); }, before));
        // Only the later of the two steps may call Escape; a buzz from each would make this 2.
        EXPECT_EQ(audio.PlayCount("level246_buzz"), buzz + 1);
        EXPECT_EQ(audio.PlayCount("level246_gulp"), gulp + 1);
    }
}

TEST_F(PuzzleTest, Level246TheLiftedClocheLeansToTheRight) {
    OpenScene("Level246");
    Play("swipe Cloche up 300\n");
    h.Advance(1.2f);
    const engine::Transform* cloche = h.Get("Cloche").transform();
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // above 0.9999 means within about 1.6 degrees. It also avoids comparing -33 with 327, which
    // are the same turn.
    EXPECT_GT(engine::Quaternion::Dot(cloche->rotation(), engine::Quaternion::Euler(0, 0, -33.0f)), 0.9999f);
    EXPECT_NEAR((cloche->position() - LevelOf<game::Level246>().clocheEndPos->position()).magnitude(), 0.0f, 0.5f);
}

TEST_F(PuzzleTest, Level246TheClocheAloneFreesNothing) {
    OpenScene("Level246");
    Play("swipe Cloche up 300\n");
    h.Advance(1.5f);
    EXPECT_TRUE(LevelOf<game::Level246>().isClocheOpen);
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level246_buzz"), 0);
}

TEST_F(PuzzleTest, Level246TheWindowCountsAsOpenHalfASecondAfterThePress) {
    OpenScene("Level246");
    auto& level = LevelOf<game::Level246>();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // The cloche goes first and is given time to finish, which leaves the window's delay as the
    // last thing the fly waits for.
    Play("swipe Cloche up 300\n");
    h.Advance(1.5f);
    ASSERT_TRUE(level.isClocheOpen);
    Play("tap Window\n");
    h.Advance(0.4f);
    EXPECT_FALSE(level.isWindowOpen);
    EXPECT_EQ(audio.PlayCount("level246_buzz"), 0);
    h.Advance(0.2f);
    EXPECT_TRUE(level.isWindowOpen);
    EXPECT_EQ(audio.PlayCount("level246_buzz"), 1);
}

// Screen places of the fruits (row by row from the top) and of the bowls.
std::string Drop(const char* fruitAt, int bowl) { return std::string("drag ") + fruitAt + " Bowl" + std::to_string(bowl) + "\n"; }

TEST_F(PuzzleTest, Level247EveryBowlNeedsThreeAlike) {
    struct Case {
        std::string moves;
        const char* why;
    };
    // The first case puts three fruits in each bowl but of three names, so the comparison of names
    // must refuse it. The second leaves 3, 2 and 4 fruits in the bowls, so the count must refuse
    // it, although the first bowl is right.
    const std::vector<Case> cases = {
        // columns: each bowl gets one of every kind
        {Drop("240,1460", 1) + Drop("240,1260", 1) + Drop("240,1060", 1) + Drop("540,1460", 2) + Drop("540,1260", 2) +
             Drop("540,1060", 2) + Drop("840,1460", 3) + Drop("840,1260", 3) + Drop("840,1060", 3),
         "mixed bowls"},
        // apples and pears right, all plums and one pear together
        {Drop("240,1460", 1) + Drop("540,1260", 1) + Drop("840,1060", 1) + Drop("540,1460", 2) + Drop("840,1260", 2) +
             Drop("240,1060", 3) + Drop("840,1460", 3) + Drop("240,1260", 3) + Drop("540,1060", 3),
         "four in a bowl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        OpenScene("Level247");
        Play(c.moves);
        EXPECT_TRUE(StillUndecided(1.5f));
    }
    // Gravity belongs to the physics as a whole and not to a scene, so a strange value is set
    // first; Level247::Start must replace it when the scene opens.
    engine::Physics2D::SetGravity({3.0f, 4.0f});  // whatever came before
    OpenScene("Level247");
    EXPECT_EQ(engine::Physics2D::gravity(), engine::Vector2(0.0f, -9.81f));
    Solve();
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level247AFruitTakenOutBeforeTheCheckLeavesTheBowlShort) {
    OpenScene("Level247");
    Solve();
    // Leaving a bowl does not stop the check set off by the last fruit; that check still runs and
    // must find two fruits, not three.
    Play("drag Bowl3 540,960\n");  // the top plum of the third bowl, out again within the second
    EXPECT_EQ(LevelOf<game::Level247>().bowlContents[2].size(), 2u);
    h.Advance(1.5f);
    EXPECT_EQ(Passes(), 0);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 0);
}

// Exactly three: a fourth of the same kind in a bowl keeps the level open.
TEST_F(PuzzleTest, Level247AFourthAlikeOverfillsTheBowl) {
    OpenScene("Level247");
    Solve();
    // The level needs just two things of the extra fruit: a name for CheckWin to compare and a
    // collider for the event to carry.
    engine::GameObject* extra = engine::GameObject::Create("Plum");
    extra->AddComponent<engine::BoxCollider2D>();
    LevelOf<game::Level247>().bowls[2]->OnTriggerEnter2d.Invoke(*extra->GetComponent<engine::Collider2D>());
    h.Advance(1.5f);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 0);
    EXPECT_EQ(Passes(), 0);
}

// Every new contact schedules a check: after the win, one more fruit in and out wins nothing more.
TEST_F(PuzzleTest, Level247AContactAfterTheWinWinsNoSecondTime) {
    OpenScene("Level247");
    Solve();
    ASSERT_TRUE(EffectCame(1.5f));
    auto& level = LevelOf<game::Level247>();
    auto* fruit = h.Get("Apple").GetComponent<engine::Collider2D>();
    // In and out again leaves the second bowl with its three pears, so the check a second later
    // finds every bowl right. Won() is then the one thing that stops another tick.
    level.bowls[1]->OnTriggerEnter2d.Invoke(*fruit);
    level.bowls[1]->OnTriggerExit2d.Invoke(*fruit);
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level248EachSpotCountsOnceAndKeepsItsTick) {
    OpenScene("Level248");
    auto& level = LevelOf<game::Level248>();
    // Three taps, two spots: the second tap on Spot1 must add nothing.
    Play("tap Spot1\ntap Spot1\ntap Spot2\n");
    EXPECT_EQ(level.count, 2);
    EXPECT_FALSE(h.Get("Spot1").GetComponent<engine::Image>()->raycastTarget);
    Play("tap Spot5\n");  // under the nut: the nut takes the tap
    EXPECT_EQ(level.count, 2);
    h.Advance(5.0f);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 2) << "the ticks stay";
    EXPECT_EQ(h.Get("Spot1").transform()->GetChild(0)->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(Passes(), 0);
    Play("tap Spot3\ntap Spot4\n");  // all but the one under the nut
    h.Advance(1.5f);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 4) << "four ticks and no more";
    h.Advance(3.0f);
    EXPECT_EQ(Passes(), 0);
    // Found spots no longer take taps, so the full solution needs a freshly opened scene.
    OpenScene("Level248");
    Solve();
    EXPECT_TRUE(Shown("Squirrel"));
    EXPECT_FALSE(Shown("Nut"));
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
