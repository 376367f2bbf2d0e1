// The levels from Level261 to Level264: the painted bar, the dizzy wizard's star, the apples in
// three rounds and the hat that lights the fire.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level261.h"
#include "puzzles/Level262.h"
#include "puzzles/Level263.h"
#include "puzzles/Level264.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::Plays;
using puzzletest::SpriteOf;

TEST_F(PuzzleTest, Level261TheFirstDabFadesTheBarAndLaterOnesDoNothing) {
    OpenScene("Level261");
    auto& level = LevelOf<game::Level261>();
    EXPECT_EQ(Plays(h, "level261_growl"), 1);
    Solve();
    EXPECT_TRUE(level.over);
    // The fade lasts one second, so half a second in, the bar must be partly clear and the angry
    // monster still there.
    h.Advance(0.5f);
    EXPECT_GT(level.barRed->color().a, 0.0f);
    EXPECT_LT(level.barRed->color().a, 1.0f);
    EXPECT_TRUE(Shown("MonsterBad"));
    // A second touch is raised by hand in mid-fade; without the over flag it would start another
    // fade and bring a second purr.
    level.paint->OnTriggerEnter2d.Invoke(*h.Get("BarRed").GetComponent<engine::Collider2D>());
    ASSERT_TRUE(h.RunUntil([] { return Shown("MonsterGood"); }, 0.6f));
    EXPECT_FALSE(Shown("MonsterBad"));
    EXPECT_EQ(level.barRed->color().a, 0.0f);
    EXPECT_EQ(Plays(h, "level261_purr"), 1) << "one fade, one purr";
    // The win is delayed by 1.5 seconds from the end of the fade, so 1.4 seconds must pass with
    // nothing decided.
    EXPECT_TRUE(StillUndecided(1.4f));
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(Plays(h, "level261_purr"), 1);
}

TEST_F(PuzzleTest, Level262AStarLetGoLowStaysAndTheHammerHitsOnce) {
    OpenScene("Level262");
    auto& level = LevelOf<game::Level262>();
    EXPECT_FALSE(Shown("Star"));
    Play("drag Hammer WizardHead\n");
    EXPECT_EQ(SpriteOf("Wizard"), "WizardDizzy");
    EXPECT_TRUE(Shown("DizzyStars"));
    EXPECT_FALSE(level.hammer->enabled());
    EXPECT_EQ(Plays(h, "level262_bonk"), 1);
    // The dizzy sound starts 0.3 seconds after the hit, so 0.35 is just enough to hear it.
    h.Advance(0.35f);
    EXPECT_EQ(Plays(h, "level262_dizzy"), 1);
    // The hammer is taken away and brought back to make a fresh contact, which the switched-off
    // emitter must ignore.
    Play("drag Hammer 540,300\ndrag Hammer WizardHead\n");
    EXPECT_EQ(Plays(h, "level262_bonk"), 1);
    // With the middle of a 1080 by 1920 screen as origin, 1400 is 440 up, short of the sky line at
    // 560. Just picking the star up still makes it opaque and changes the DizzyStars picture.
    Play("drag Star 540,1400\n");  // below the sky line
    EXPECT_EQ(SpriteOf("DizzyStars"), "DizzyStarsOneMissing");
    EXPECT_EQ(level.star->GetComponent<engine::Image>()->color().a, 1.0f);
    EXPECT_TRUE(level.star->GetComponent<engine::Image>()->enabled());
    EXPECT_FALSE(Shown("StarInTheSky"));
    EXPECT_TRUE(StillUndecided(0.5f));
    // 1740 is 780 up, above the line and exactly where StarInTheSky is placed.
    Play("drag Star 790,1740\n");
    EXPECT_FALSE(level.star->GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(Shown("StarInTheSky"));
    h.Advance(0.6f);
    EXPECT_EQ(level.princess->color().a, 1.0f);
    EXPECT_EQ(level.horseSadEye->color().a, 0.0f);
    EXPECT_EQ(level.horseHappyEye->color().a, 1.0f);
    EXPECT_TRUE(PassedOnce());
}

// The hammer must come first: the star is not there to take.
TEST_F(PuzzleTest, Level262TheBranchAlwaysGoesBack) {
    OpenScene("Level262");
    const engine::Vector3 home = h.Get("Branch").transform()->position();
    Play("drag Branch 540,900\n");
    // Let go anywhere, the branch takes one second to go home. Grabbing it after 0.4 seconds
    // cancels that move, and the second release starts a full new one, which 1.1 seconds covers.
    h.Advance(0.4f);
    Play("drag Branch 200,300\n");  // grabbed again on its way back
    h.Advance(1.1f);
    EXPECT_EQ(h.Get("Branch").transform()->position(), engine::Vector3(home.x, home.y, 0));
    PlayMissing("drag Star 790,1740\n", "Star");
    // Caught on its way back, it stays in the hand until let go.
    Play("drag Branch 540,900\n");
    h.Advance(0.4f);
    const engine::Vector2 at = h.input().ScreenPositionOf("Branch");
    // Press and move are sent separately here so that the finger can stay down. About 0.6 seconds
    // of the way back were left, so the 0.8 second wait would show the branch moving if the grab
    // had not stopped it.
    const int finger = h.input().Press(at);
    h.input().MoveTo(finger, at + engine::Vector2{0, 100}, 0.1f);
    const engine::Vector3 held = h.Get("Branch").transform()->position();
    h.Advance(0.8f);
    EXPECT_EQ(h.Get("Branch").transform()->position(), held) << "the hand wins over the way back";
    h.input().Release(finger);
    h.Advance(1.1f);
    EXPECT_EQ(h.Get("Branch").transform()->position(), engine::Vector3(home.x, home.y, 0));
}

TEST_F(PuzzleTest, Level263ThreeThenFiveThenTenApplesAndAWrongFruitStartsOver) {
    OpenScene("Level263");
    auto& level = LevelOf<game::Level263>();
    auto taps = [](int from, int to) {
        std::string s;
        for (int i = from; i <= to; ++i) s += "tap Apple" + std::to_string(i) + "\n";
        return s;
    };
    Play(taps(1, 3));
    EXPECT_TRUE(Shown("Stage1"));
    EXPECT_FALSE(Shown("Stage0"));
    // Five more apples make 8 and open the last stage, and four of its ten make 12, so the wrong
    // fruit comes in mid-stage.
    Play(taps(4, 8) + taps(9, 12));
    EXPECT_TRUE(Shown("Stage2"));
    EXPECT_EQ(level.count, 12);
    Play("tap " + level.otherFruits.back()->gameObject()->name() + "\n");
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    EXPECT_EQ(level.count, 0);
    EXPECT_TRUE(Shown("Stage0"));
    EXPECT_FALSE(Shown("Stage2"));
    // activeSelf is an object's own flag, so apples inside the hidden stages are checked as well.
    for (const auto& apple : level.apples) EXPECT_TRUE(apple->gameObject()->activeSelf());
    for (const auto& fruit : level.otherFruits) EXPECT_TRUE(fruit->gameObject()->activeSelf());
    EXPECT_EQ(Passes(), 0);
    // All 18 apples are picked again from the start, which works only if the reset brought each
    // one back.
    Solve();
    for (const auto& fruit : level.otherFruits) EXPECT_FALSE(fruit->interactable);
    EXPECT_TRUE(PassedOnce());
}

TEST(Level263Stages, TheirAppleCountsAreThreeFiveAndTen) {
    testkit::GameHarness h;
    h.Boot();
    h.LoadScene("Level263");
    auto& level = testkit::LevelOf<game::Level263>();
    std::vector<int> perStage(3, 0);
    for (const auto& apple : level.apples)
        for (int i = 0; i < 3; ++i) perStage[i] += apple->transform()->parent() == level.stages[i]->transform();
    // Added up, these give 3, 8 and 18, the counts at which ApplePicked moves on.
    EXPECT_EQ(perStage, (std::vector<int>{3, 5, 10}));
}

TEST_F(PuzzleTest, Level264TheHatWaitsForTheLastCloudToLeave) {
    OpenScene("Level264");
    auto& level = LevelOf<game::Level264>();
    EXPECT_EQ(level.sunTouches, 2) << "both clouds cover the sun";
    Play("drag Cloud1 100,1850\n");
    EXPECT_EQ(level.sunTouches, 1);
    // The swipe is accepted with a cloud still on the sun, but the animation must hold back until
    // both are off.
    Play("swipe HatBrim up 300\n");
    EXPECT_TRUE(level.hatSwiped);
    EXPECT_FALSE(level.hatTrig->enabled());
    h.Advance(1.1f);
    EXPECT_NEAR((h.Get("HatCrown").transform()->position() - level.hatFinalPos->position()).magnitude(), 0.0f, 0.5f);
    auto* animator = level.GetComponent<engine::Animator>();
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("anim"));
    Play("drag Cloud1 Sun\n");  // back on: still waiting
    EXPECT_EQ(level.sunTouches, 2);
    Play("drag Cloud2 1000,1300\ndrag Cloud1 100,1850\n");  // the upper cloud first
    EXPECT_EQ(level.sunTouches, 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("anim"));
    EXPECT_FALSE(h.Get("Cloud1").GetComponent<game::DraggableItem>()->enabled()) << "nothing can be dragged now";
    ASSERT_TRUE(h.RunUntil([] { return Shown("Fire"); }, 2.0f));
    EXPECT_FALSE(Shown("Smoke"));
    // A negative y scale turns the mouth upside down.
    EXPECT_TRUE(h.RunUntil([&] { return level.mouth->localScale() == engine::Vector3(1.5f, -1.5f, 1.0f); }, 2.0f));
    EXPECT_TRUE(StillUndecided(0.9f));
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
