// The levels from Level146 to Level156: the shaken tree, the skirt, the spider, the curious
// question mark, the ducks to count, the diamond and the clown's cups.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level146.h"
#include "puzzles/Level147.h"
#include "puzzles/Level15.h"
#include "puzzles/Level156.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;


// Follows the tree from idle to win: a still phone leaves it idle, a shake enters "anim", and the
// attempt stays open until the clip's event calls Win.
TEST_F(PuzzleTest, Level146TheShakePlaysTheTreeOnceAndItsEndWins) {
    OpenScene("Level146");
    Play("tilt 0 -1 0\nwait 0.5\n");  // the phone only held still
    auto* anim = h.Get("Level").GetComponent<engine::Animator>();
    EXPECT_FALSE(anim->GetCurrentAnimatorStateInfo(0).IsName("anim"));
    Play("shake\nwait 0.3\n");
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("anim"));
    // How far the clip has run before the second shake. A restart would bring the value back
    // towards zero, so the later reading has to be greater.
    const float into = anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Play("shake\n");  // a longer jolt does not start it over
    EXPECT_GT(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, into);
    EXPECT_EQ(Effect(), nullptr) << "only the animation's end decides";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // The clip lasts 1.5 s and Win adds a delay of 1.0 s, so the effect is due about 2.5 s after
    // the first shake, inside this window.
    ASSERT_TRUE(EffectCame(3.0f));
    EXPECT_TRUE(PassedOnce());
}

// Calls the level's methods directly, to show that Shake alone decides nothing however often it is
// called.
TEST_F(PuzzleTest, Level146PassesOnlyThroughTheAnimationsCall) {
    OpenScene("Level146");
    auto& level = LevelOf<game::Level146>();
    level.Shake();
    level.Shake();
    EXPECT_TRUE(level.shaked);
    h.Get("Level").GetComponent<engine::Animator>()->SetEnabled(false);  // the tree stuck half way
    EXPECT_TRUE(StillUndecided(3.0f));
    level.Win();
    // 0.9 s falls just short of the 1.0 s delay set in Win, and the next 0.3 s goes past it.
    h.Advance(0.9f);
    EXPECT_EQ(Effect(), nullptr) << "a second after the call";
    EXPECT_TRUE(EffectCame(0.3f));
    EXPECT_TRUE(PassedOnce());
}

// Checks both sides of the threshold of 50. The offset (30, 40) measures exactly 50 and does not
// count, because Update still returns on equality; (30, 40.5) measures about 50.4 and wins.
TEST_F(PuzzleTest, Level147TheSkirtMustPassTheThreshold) {
    OpenScene("Level147");
    engine::RectTransform& skirt = Rect("Skirt");
    const engine::Vector2 start = skirt.anchoredPosition();
    skirt.SetAnchoredPosition(start + engine::Vector2(30.0f, 40.0f));  // exactly 50 away
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_EQ(SpriteOf("Boy"), "Boy");
    skirt.SetAnchoredPosition(start + engine::Vector2(30.0f, 40.5f));
    // Gives Update a chance to see the skirt past the threshold and set over before it is put
    // back.
    h.Advance(0.1f);
    skirt.SetAnchoredPosition(start);  // brought back: still won
    h.Advance(0.5f);
    EXPECT_EQ(SpriteOf("Boy"), "Boy") << "the joy comes a second later";
    // Now 1.2 s since the skirt passed: the first second, up to the joy, is over, while the effect
    // still has most of its own second to wait.
    h.Advance(0.6f);
    EXPECT_EQ(SpriteOf("Boy"), "BoyHappy");
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level147_yay"), 1);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(1.2f));
    EXPECT_TRUE(PassedOnce());
}

// Tries the things out of order first: the balloons do nothing to a black spider, the book does
// nothing at all, and only after the spray do the balloons win.
TEST_F(PuzzleTest, Level148TheBoyFliesOnlyPastTheTurnedSpider) {
    OpenScene("Level148");
    const engine::Vector2 balloons = At("Balloons");
    Play("drag Balloons Spider\n");
    EXPECT_TRUE(Shown("Boy"));
    EXPECT_FALSE(Shown("FlyingBoy"));
    EXPECT_EQ(SpriteOf("Spider"), "Spider");
    // Time for the released balloons to fly back before their place is read.
    h.Advance(1.1f);
    EXPECT_EQ(At("Balloons"), balloons) << "back where it lay";
    Play("drag Book Spider\n");
    EXPECT_EQ(SpriteOf("Spider"), "Spider");
    Play("drag Spray Spider\n");
    EXPECT_EQ(SpriteOf("Spider"), "SpiderGreen");
    h.Advance(1.1f);  // the spray back on the shelf: the next spray is a new contact
    Play("drag Spray Spider\n");  // a second spray changes nothing
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // Still one, because Touched returns early once spiderTurned is set.
    EXPECT_EQ(audio.PlayCount("level148_spray"), 1);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("drag Balloons Spider\n");
    EXPECT_FALSE(Shown("Spider"));
    EXPECT_FALSE(Shown("Boy"));
    EXPECT_TRUE(Shown("FlyingBoy"));
    h.Advance(1.0f);
    EXPECT_EQ(Effect(), nullptr) << "the effect waits for the flight";
    // 2.2 s in all, past the 2 s slide to x = 143 whose completion starts the win.
    h.Advance(1.2f);
    EXPECT_NEAR(Rect("FlyingBoy").anchoredPosition().x, 143.0f, 0.01f);
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(audio.PlayCount("level148_whoosh"), 1);
}

TEST_F(PuzzleTest, Level14_CuriousityTheCatMeowsUntilReached) {
    OpenScene("Level14_Curiousity");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_EQ(audio.PlayCount("level14_meow"), 1);
    // The first meow plays at the start and the next is due at 5 s, so 4.8 s still gives one. At
    // 9.8 s there are two, with the third due at 10 s.
    h.Advance(4.8f);
    EXPECT_EQ(audio.PlayCount("level14_meow"), 1);
    h.Advance(5.0f);
    EXPECT_EQ(audio.PlayCount("level14_meow"), 2);
    Play("drag QuestionMark Bird\n");  // not the cat
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_EQ(SpriteOf("Cat"), "Cat");
    Solve();
    EXPECT_EQ(SpriteOf("Cat"), "CatDead");
    EXPECT_FALSE(h.Get("QuestionMark").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(audio.PlayCount("level14_hiss"), 1);
    // Counted only after the win, because the drags above take time and may have let another meow
    // through. What matters is that the number no longer grows.
    const int meows = audio.PlayCount("level14_meow");
    game::AutoDestroySelf* effect = Effect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->gameObject()->name(), "CorrectIcon(Clone)");
    // The tick belongs under the panel set by the scene, not under the question mark that carries
    // the level's script.
    EXPECT_EQ(effect->transform()->parent()->gameObject()->name(), "Panel");
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(audio.PlayCount("level14_meow"), meows) << "silent once reached";
}

// Reached a little before the next meow is due: the cat stays silent while the tick is shown.
TEST_F(PuzzleTest, Level14_CuriousityTheMeowStopsAtOnce) {
    OpenScene("Level14_Curiousity");
    h.Advance(3.8f);
    Solve();
    h.Advance(1.2f);  // past the 5 s mark, the tick still on screen
    ASSERT_NE(Effect(), nullptr);
    // Only the meow from Start. When the second one falls due, over is already set and miyavla
    // returns before playing it.
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level14_meow"), 1);
}

// Each case opens the scene afresh, submits a count and, if it was wrong, corrects it and submits
// again, so all the cases end in a pass.
TEST_F(PuzzleTest, Level15OnlyNineDucksWin) {
    struct Case {
        int plus, minus;
        int shown;
        bool wins;
    };
    // A Minus at zero leaves the count at zero, 8 and 10 miss by one on either side, and nine is
    // reached both from above and straight up.
    const Case cases[] = {{0, 1, 0, false}, {8, 0, 8, false}, {10, 0, 10, false}, {10, 1, 9, true}, {9, 0, 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plus << " plus, " << c.minus << " minus");
        OpenScene("Level15");
        std::string moves;
        for (int i = 0; i < c.plus; ++i) moves += "tap Plus\n";
        for (int i = 0; i < c.minus; ++i) moves += "tap Minus\n";
        Play(moves + "tap Submit\n");
        EXPECT_EQ(LevelOf<game::Level15>().currentCount(), c.shown) << "a submit keeps the count";
        EXPECT_EQ(h.Get("CountField").GetComponent<engine::Text>()->text(), std::to_string(c.shown));
        if (!c.wins) {
            EXPECT_TRUE(Shown("WrongIcon(Clone)"));
            // Longer than the 1.0 the scene gives the WrongIcon prefab, so the mark has gone by
            // now.
            h.Advance(1.2f);
            EXPECT_FALSE(Shown("WrongIcon(Clone)"));
            EXPECT_EQ(AttemptOutcome(), Outcome::Open);
            // Put right from there, it still wins.
            moves.clear();
            // The wrong submit kept the count, so the correction starts from there: one Plus from
            // 8, one Minus from 10, nine Pluses from 0. Only one of the two loops runs.
            for (int i = c.shown; i < 9; ++i) moves += "tap Plus\n";
            for (int i = c.shown; i > 9; --i) moves += "tap Minus\n";
            Play(moves + "tap Submit\n");
        }
        EXPECT_TRUE(Shown("CorrectIcon(Clone)"));
        EXPECT_FALSE(h.Get("Submit").GetComponent<engine::Button>()->interactable());
        Play("tap Submit\n");
        EXPECT_EQ(EffectCount("CorrectIcon(Clone)"), 1) << "the submit is shut";
        EXPECT_TRUE(PassedOnce());
    }
}

TEST_F(PuzzleTest, Level155TheDiamondWinsOnce) {
    OpenScene("Level155");
    // The level holds no reference to the glass stones, so a tap on one neither wins nor fails.
    Play("tap Glass1\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    // Press and release are split so that the effect can be looked for while the finger is still
    // down.
    const int finger = h.input().Press("Diamond");
    EXPECT_NE(Effect(), nullptr) << "the press wins, not the release";
    h.input().Release(finger);
    // These taps meet the over flag and must not add a second effect.
    Play("tap Diamond\ntap Diamond\n");
    EXPECT_NE(Effect(), nullptr) << "the tick comes with the press";
    EXPECT_EQ(MostEffectsUntilPassed(), 1);
    EXPECT_TRUE(PassedOnce());
}

// Walks the losing path: taps during the shuffle are ignored, a cup lifted with the nose still on
// fails, and a new round begins with the count at zero and can be won.
TEST_F(PuzzleTest, Level156ACupBeforeTheNoseLosesAndShufflesAgain) {
    OpenScene("Level156");
    auto& level = LevelOf<game::Level156>();
    Play("tap Clown\ntap Cup1\n");  // during the shuffle
    EXPECT_FALSE(level.buruned);
    EXPECT_EQ(level.count, 0);
    // The spotlight comes on with the same AnimDone event that unlocks the buttons, so it marks
    // the moment from which taps count.
    Play("waitfor Spotlight\ntap Cup2\n");
    EXPECT_EQ(level.count, 1);
    Play("tap Cup1\ntap Clown\n");  // every cup and the clown locked after a lift without the nose
    EXPECT_EQ(level.count, 1);
    EXPECT_FALSE(level.buruned);
    // The cup rises for 0.5 s and a pause of 0.5 s follows, so the wrong mark is due after about a
    // second.
    ASSERT_TRUE(EffectCame(1.5f));
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Wrong(Clone)"); }, 5.0f));
    // Init comes back through FailByEffect's callback. The extra steps let the replayed clip reach
    // its CupsDown event at 0 s, which puts the spotlight out.
    h.Steps(2);
    EXPECT_EQ(level.count, 0);
    EXPECT_FALSE(Shown("Spotlight")) << "shuffling again";
    Play("tap Clown\n");
    EXPECT_FALSE(level.buruned) << "locked until the shuffle ends";
    Solve();
    EXPECT_TRUE(PassedOnce());
}

// With the nose taken, a lift locks that cup and the clown but leaves the other cups open, so all
// three can be raised in one round.
TEST_F(PuzzleTest, Level156WithTheNoseEachCupLiftsOnce) {
    OpenScene("Level156");
    auto& level = LevelOf<game::Level156>();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // The second tap finds buruned already set, so the honk plays once.
    Play("waitfor Spotlight\ntap Clown\ntap Clown\n");
    EXPECT_EQ(SpriteOf("Clown"), "ClownNoNose");
    EXPECT_EQ(audio.PlayCount("level156_honk"), 1);
    Play("tap Cup1\ntap Cup1\ntap Cup2\n");
    EXPECT_EQ(level.count, 2) << "a lifted cup stays up";
    EXPECT_FALSE(h.Get("Clown").GetComponent<game::ButtonExtended>()->interactable);
    EXPECT_TRUE(StillUndecided(2.0f)) << "two cups are not all three";
    EXPECT_NEAR(Rect("Cup1").anchoredPosition().y, 13.0f, 0.01f);
    Play("tap Cup3\n");
    EXPECT_TRUE(h.RunUntil([&] { return Rect("Cup3").anchoredPosition().y > 12.99f; }, 0.6f));
    // The third cup is up. The win needs a 0.5 s pause and then the effect's own 0.5 s delay, so
    // at 0.7 s nothing may show yet.
    h.Advance(0.7f);
    EXPECT_EQ(Effect(), nullptr) << "a pause, then half a second more";
    EXPECT_EQ(MostEffectsUntilPassed(), 1);
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
