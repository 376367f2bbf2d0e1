// The levels from Level8 to Level89: the face, the can for the cat, the matchsticks, the sugar
// jar, the matchbox and the balloon, the equation, the numbered buttons, the gift, the zombies,
// the hundred presses and the worm on the hook.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level8.h"
#include "puzzles/Level80.h"
#include "puzzles/Level80_new.h"
#include "puzzles/Level81.h"
#include "puzzles/Level81_other.h"
#include "puzzles/Level81_other2.h"
#include "puzzles/Level82.h"
#include "puzzles/Level84.h"
#include "puzzles/Level86.h"
#include "puzzles/Level88.h"
#include "puzzles/Level89.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using game::Strings;
using puzzletest::Plays;
using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;
using puzzletest::TextOf;

// Takes the organs through wrong slots, then the ear in, out and in again, watching the flags and
// the number of snaps. It ends with two organs placed, which must not win.
TEST_F(PuzzleTest, Level8EachOrganSnapsOnlyIntoItsOwnSlot) {
    OpenScene("Level8");
    auto& level = LevelOf<game::Level8>();
    // The three wrong pairs form a ring, so each slot is tried with an organ that doesn't belong
    // there.
    Play("drag Nose EarSlot\ndrag Eye NoseSlot\ndrag Ear EyeSlot\n");
    EXPECT_EQ(h.Get("Nose").transform()->position(), h.Get("EarSlot").transform()->position()) << "dropped there all the same";
    EXPECT_FALSE(level.kulakSnapped || level.burunSnapped || level.gozSnapped);
    EXPECT_EQ(Plays(h, "level8_snap"), 0);
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Nose 540,410\ndrag Eye 870,410\ndrag Ear 210,410\n");  // back below the face
    Play("drag Ear EarSlot\n");
    EXPECT_TRUE(level.kulakSnapped);
    EXPECT_EQ(Plays(h, "level8_snap"), 1);
    EXPECT_EQ(h.Get("Ear").transform()->position(), h.Get("EarSlot").transform()->position())
        << "let go over its slot, the ear rests in it";
    // A local position of zero means the picture has no offset left from its parent.
    EXPECT_EQ(h.Get("EarPicture").transform()->localPosition(), engine::Vector3{});
    Play("drag Ear 540,300\n");
    EXPECT_FALSE(level.kulakSnapped) << "moved out again, its flag clears";
    EXPECT_EQ(Plays(h, "level8_snap"), 1) << "and no snap on the way out";
    EXPECT_EQ(h.Get("EarPicture").transform()->localPosition(), engine::Vector3{});
    Play("drag Ear EarSlot\ndrag Nose NoseSlot\n");
    EXPECT_TRUE(StillUndecided(1.0f)) << "two of three is not a face";
}

// Brings the last organ in with a finger that is not lifted until the win has shown, so the win
// can't depend on a drop.
TEST_F(PuzzleTest, Level8WinsHalfASecondAfterTheLastOrganEvenWhileHeld) {
    OpenScene("Level8");
    auto& level = LevelOf<game::Level8>();
    // The wait outlasts the half-second delay, so a check started by the first two organs is over
    // before the eye moves.
    Play("drag Ear EarSlot\ndrag Nose NoseSlot\nwait 0.6\n");
    const int finger = h.input().Press("Eye");
    h.input().MoveTo(finger, h.input().ScreenPositionOf("EyeSlot"), 0.2f);
    ASSERT_TRUE(h.RunUntil([&] { return level.gozSnapped; }, 0.1f));
    h.Steps(1);
    // Still held: the picture already sits in the slot.
    EXPECT_EQ(h.Get("EyePicture").transform()->position(), h.Get("EyeSlot").transform()->position());
    // Nothing at 0.45 s and an effect within the next 0.1 s put the delay at about half a second.
    h.Advance(0.45f);
    EXPECT_EQ(EffectCount(), 0);
    ASSERT_TRUE(EffectCame(0.1f)) << "0.5 s after the last change, without letting go";
    EXPECT_EQ(EffectCount("FaceDone(Clone)"), 1);
    for (const auto& organ : {level.kulak, level.burun, level.goz}) EXPECT_FALSE(organ->enabled());
    EXPECT_EQ(Effect()->transform()->parent(), level.transform());
    h.input().Release(finger);
    // Later changes check again, but the ear is off: no second win.
    level.SetGozSnapped(true);
    h.Advance(0.6f);
    EXPECT_EQ(EffectCount("FaceDone(Clone)"), 1);
    EXPECT_TRUE(PassedOnce());
}

// Follows the can through a cold stove, a broken-off heating and a full one, then the cat's meal
// up to the win. The cat's meows are counted along the way.
TEST_F(PuzzleTest, Level80TheCanWarmsOnlyOnTheLitStoveAndCoolsWhenTakenOff) {
    OpenScene("Level80");
    auto& level = LevelOf<game::Level80>();
    EXPECT_EQ(Plays(h, "level80_meow"), 1) << "the cat asks at once";
    Play("drag Can HotPlate\n");
    // 2.5 s is more than the 2 s the can needs on a lit stove, so a cold stove that heated would
    // be noticed.
    EXPECT_TRUE(StillUndecided(2.5f)) << "the cold stove gives no heat";
    EXPECT_EQ(SpriteOf("Can"), "Can");
    EXPECT_EQ(Plays(h, "level80_meow"), 1);
    // Together with the 2.5 s before, this passes the 3 s mark, where the second meow is due.
    h.Advance(0.6f);
    EXPECT_EQ(Plays(h, "level80_meow"), 2) << "and again every 3 s";
    Play("tap StoveKnob\n");
    EXPECT_EQ(SpriteOf("Stove"), "StoveLit");
    EXPECT_FALSE(level.ocakBtn->interactable());
    // The can is lifted and set down anew after the stove is lit; 1.1 s is then just past half of
    // the 2 s.
    Play("drag Can 540,1300\ndrag Can HotPlate\nwait 1.1\n");
    EXPECT_EQ(SpriteOf("Can"), "CanWarm") << "warm after half the time";
    Play("drag Can 540,1300\n");
    EXPECT_EQ(SpriteOf("Can"), "Can");
    EXPECT_EQ(level.curBurnDur, 0.0f);
    // Had the earlier 1.1 s been kept, 1.5 s more would make 2.6 s and finish the heating.
    // Starting from 0 it takes the further 0.6 s below, 2.1 s in all.
    Play("drag Can HotPlate\nwait 1.5\n");
    EXPECT_FALSE(level.over) << "the heating starts again from 0";
    Play("wait 0.6\n");
    EXPECT_TRUE(level.over);
    EXPECT_EQ(SpriteOf("Can"), "Can");
    EXPECT_TRUE(Shown("Mouse"));
    EXPECT_FALSE(h.Get("Can").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(h.Get("Cat").GetComponent<game::DraggableItem>()->enabled());
    // The mouse has reached the cat's mouth by now, but the win effect comes a little later still.
    h.Advance(1.05f);
    EXPECT_EQ(h.Get("Mouse").transform()->position(), h.Get("CatMouth").transform()->position());
    EXPECT_EQ(SpriteOf("Cat"), "CatSmile");
    EXPECT_EQ(EffectCount(), 0);
    ASSERT_TRUE(EffectCame(0.6f));
    const int meows = Plays(h, "level80_meow");
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(Plays(h, "level80_meow"), meows) << "no meowing once the cat is fed";
}

// Watches the can's picture through the first half of the heating, to catch one that changes too
// early.
TEST_F(PuzzleTest, Level80TheCanLooksWarmFromHalfTheHeatingTimeOn) {
    OpenScene("Level80");
    auto& level = LevelOf<game::Level80>();
    Play("tap StoveKnob\n");
    // Setting the position puts the can on the plate at once, without the travel time of a drag.
    Rect("Can").SetAnchoredPosition(Rect("HotPlate").anchoredPosition());
    // The condition checks as well as waits: as long as the heating time lies between 0 and 1 s,
    // the can must keep its cold look. The wait ends at 1 s, half of the full 2 s.
    ASSERT_TRUE(h.RunUntil([&] {
        if (level.curBurnDur > 0.0f && level.curBurnDur < 1.0f) {
            EXPECT_EQ(SpriteOf("Can"), "Can") << level.curBurnDur;
        }
        return level.curBurnDur >= 1.0f;
    }, 1.5f));
    EXPECT_EQ(SpriteOf("Can"), "CanWarm") << "from half of the 2 s";
}

// Times the heating so that it ends during a meow, which must then break off.
TEST_F(PuzzleTest, Level80TheCatStopsMeowingWhenItIsFed) {
    OpenScene("Level80");
    auto& level = LevelOf<game::Level80>();
    // Meows start at 0 and 3 s. With 1.5 s of waiting and 2 s of heating the can is done at about
    // 3.5 s, shortly after the second one began.
    Play("tap StoveKnob\nwait 1.5\n");
    Rect("Can").SetAnchoredPosition(Rect("HotPlate").anchoredPosition());
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 2.5f));
    EXPECT_GE(Plays(h, "level80_meow"), 2) << "warmed while the second meow sounds";
    EXPECT_FALSE(level.kediAudioSource->isPlaying());
}

// Builds one tap line for each stick, in the given order: {0, 3} becomes "tap Stick0" and "tap
// Stick3". An empty list gives an empty script.
std::string TapSticks(const std::vector<int>& sticks) {
    std::string script;
    for (int i : sticks) script += "tap Stick" + std::to_string(i) + "\n";
    return script;
}

// Runs through five languages and takes away exactly the sticks of each one's answer; the removal
// that uses up the allowance must bring the win.
TEST_F(PuzzleTest, Level80NewTheLanguagesOwnSticksWinOnTheLastAllowedRemoval) {
    struct Case {
        Strings::Language language;
        std::vector<int> answer;
    };
    // Spanish and Italian share an answer of five sticks, the other three languages one of six, so
    // countMax has to follow the language.
    const std::vector<int> others{1, 2, 4, 9, 10, 11}, spanishItalian{0, 3, 5, 6, 7};
    for (const Case& c : {Case{Strings::Language::EN, others}, Case{Strings::Language::ES, spanishItalian},
                          Case{Strings::Language::IT, spanishItalian}, Case{Strings::Language::RU, others},
                          Case{Strings::Language::PT, others}}) {
        SCOPED_TRACE(std::string(Strings::Name(c.language)));
        h.Boot();
        // Set after the boot and before the scene opens, so the level starts in this language.
        Strings::SetCurLang(c.language);
        OpenScene("Level80_new");
        EXPECT_EQ(game::Level80_new::countMax(), static_cast<int>(c.answer.size()));
        // The sound is compared as a difference, so plays from before this case don't count.
        const int scratches = Plays(h, "level80_new_scratch");
        Play(TapSticks(c.answer));
        EXPECT_EQ(Plays(h, "level80_new_scratch") - scratches, static_cast<int>(c.answer.size()));
        ASSERT_TRUE(EffectCame(0.1f));
        EXPECT_EQ(Effect()->gameObject()->name(), "Correct(Clone)");
        for (const auto& stick : LevelOf<game::Level80_new>().sticks) EXPECT_FALSE(stick->interactable);
        // Read before the pass is awaited, so the case is judged by the one pass it adds.
        const long before = Passes();
        EXPECT_TRUE(puzzletest::PassedOnceMore(h, [&] { return Passes(); }, before));
    }
}

// Uses up the allowance with a wrong set and checks that every stick comes back and the count
// returns to 0.
TEST_F(PuzzleTest, Level80NewAWrongSetResetsWithTheLastAllowedRemoval) {
    struct Case {
        Strings::Language language;
        std::vector<int> removed;  // the last of them resets
    };
    // The first two sets differ from the English answer in one stick, 0 or 12 in place of 11. The
    // Spanish one has 8 in place of 7, and the Italian one is the first five sticks of the English
    // answer.
    for (const Case& c : {Case{Strings::Language::EN, {0, 1, 2, 4, 9, 10}}, Case{Strings::Language::EN, {1, 2, 4, 9, 10, 12}},
                          Case{Strings::Language::ES, {0, 3, 5, 6, 8}}, Case{Strings::Language::IT, {1, 2, 4, 9, 10}}}) {
        SCOPED_TRACE(std::string(Strings::Name(c.language)));
        h.Boot();
        Strings::SetCurLang(c.language);
        OpenScene("Level80_new");
        // The last removal is tapped by itself, to show that nothing is judged and no stick
        // returns before it.
        std::vector<int> allButLast(c.removed.begin(), c.removed.end() - 1);
        Play(TapSticks(allButLast));
        EXPECT_EQ(EffectCount(), 0);
        EXPECT_FALSE(Shown("Stick" + std::to_string(allButLast.back())));
        Play(TapSticks({c.removed.back()}));
        ASSERT_TRUE(EffectCame(0.1f));
        EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
        for (int i = 0; i < 15; ++i) EXPECT_TRUE(Shown("Stick" + std::to_string(i))) << i;
        EXPECT_EQ(LevelOf<game::Level80_new>().count, 0);
    }
    Solve();  // in Italian the English answer is one more wrong set: five removals reset
    // The script taps six sticks: the fifth resets the set and the sixth is the first removal of a
    // new one.
    EXPECT_EQ(LevelOf<game::Level80_new>().count, 1);
    EXPECT_EQ(Passes(), 0);
}

// Counts by the clone's name; each comparison adds 1 when it matches and 0 when it doesn't.
int SugarCubes() {
    int n = 0;
    for (auto* go : engine::FindObjectsOfType<engine::Image>()) n += go->gameObject()->name() == "SugarCube(Clone)";
    return n;
}

// Turns the device through the orientations in which the jar must or must not throw. Three throws
// of three cubes make nine, and a fourth tip must add none.
TEST_F(PuzzleTest, Level81EachThrowNeedsTheJarOpenAndAReturnToPortrait) {
    OpenScene("Level81");
    auto& level = LevelOf<game::Level81>();
    // A full tip with the lid still on, held for 0.6 s, longer than a whole throw of three cubes
    // takes.
    Play("orientation LandscapeLeft\nwait 0.6\norientation Portrait\nwait 0.1\n");
    EXPECT_EQ(SugarCubes(), 0) << "the closed jar keeps its sugar";
    Play("tap Lid\n");
    EXPECT_EQ(SpriteOf("Lid"), "LidOpen");
    EXPECT_EQ(Plays(h, "level81_lid"), 1);
    EXPECT_FALSE(level.openBtn->interactable());
    EXPECT_EQ(level.state, game::Level81::State::Waiting1);
    Play("orientation LandscapeRight\nwait 0.6\n");
    EXPECT_EQ(SugarCubes(), 0) << "tipped to the right, nothing falls out";
    // The cubes are counted 0.1, 0.3 and 0.5 s after the turn. With 0.2 s between cubes that falls
    // in the gaps, so the count should read 1, 2 and 3.
    Play("orientation LandscapeLeft\nwait 0.1\n");
    EXPECT_EQ(SugarCubes(), 1);
    Play("wait 0.2\n");
    EXPECT_EQ(SugarCubes(), 2) << "three cubes, 0.2 s apart";
    Play("wait 0.2\n");
    EXPECT_EQ(SugarCubes(), 3);
    EXPECT_EQ(SpriteOf("Lid"), "JarTwoLeft");
    Play("wait 1.0\n");
    EXPECT_EQ(SugarCubes(), 3) << "held in landscape it throws once";
    // Lying face up ends the landscape hold without being portrait, so the next tip must stay
    // without sugar.
    Play("orientation FaceUp\nwait 0.1\norientation LandscapeLeft\nwait 0.6\n");
    EXPECT_EQ(SugarCubes(), 3) << "only upright counts as the return";
    Play("orientation Portrait\nwait 0.1\norientation LandscapeLeft\nwait 0.6\n");
    EXPECT_EQ(SugarCubes(), 6);
    EXPECT_EQ(SpriteOf("Lid"), "JarOneLeft");
    EXPECT_TRUE(StillUndecided(0.5f));
    Play("orientation Portrait\nwait 0.1\norientation LandscapeLeft\nwait 0.6\n");
    EXPECT_EQ(SugarCubes(), 9);
    EXPECT_EQ(level.state, game::Level81::State::Dropped3);
    EXPECT_EQ(EffectCount(), 0) << "not yet";
    // 0.6 s of the last tip have passed already, so this window reaches to 1.1 s and takes in the
    // tick due at 1 s.
    ASSERT_TRUE(EffectCame(0.5f)) << "the tick a second after the third throw";
    // A fourth tip, made the proper way through portrait, shows that the last state is final.
    Play("orientation Portrait\nwait 0.1\norientation LandscapeLeft\nwait 0.6\n");
    EXPECT_EQ(SugarCubes(), 9) << "it never goes back";
    EXPECT_TRUE(PassedOnce());
}

// Checks the direction of the throw on the bodies themselves, by the sign of their sideways
// velocity.
TEST_F(PuzzleTest, Level81TheSugarFliesOutToTheLeft) {
    OpenScene("Level81");
    Play("tap Lid\norientation LandscapeLeft\n");
    ASSERT_TRUE(h.RunUntil([] { return SugarCubes() == 3; }, 1.0f));
    h.Steps(1);
    int cubes = 0;
    for (auto* body : engine::FindObjectsOfType<engine::Rigidbody2D>()) {
        if (body->gameObject()->name() != "SugarCube(Clone)") continue;
        ++cubes;
        EXPECT_LT(body->velocity().x, 0.0f) << "thrown to the left, gravity aside";
    }
    // Without this count the loop could find no cube, check nothing and still pass.
    EXPECT_EQ(cubes, 3);
}

// Pulls the matchbox from its centre to nine points and compares the outcome with the direction of
// the pull.
TEST_F(PuzzleTest, Level81OtherTheDrawerOpensOnlyToTheLeft) {
    struct Case {
        const char* to;  // from the box's centre at 540,510
        bool opens;
    };
    // The pulls that open the box end 290 or 300 to the left, even with 360 of height in between.
    // Those that don't go 100 to the left at most, straight up or down, or to the right.
    for (Case c : {Case{"540,200", false}, Case{"540,900", false}, Case{"500,510", false}, Case{"900,510", false},
                   Case{"240,510", true}, Case{"250,150", true}, Case{"250,800", true}, Case{"440,100", false},
                   Case{"480,900", false}}) {
        SCOPED_TRACE(c.to);
        // Opened anew for each case, so a box opened by one pull is shut again for the next.
        OpenScene("Level81_other");
        Play(std::string("press Matchbox ") + c.to + "\nwait 0.1\nlift\n");
        EXPECT_EQ(LevelOf<game::Level81_other>().over, c.opens);
        EXPECT_EQ(Shown("Match"), c.opens);
        EXPECT_EQ(Shown("Matchbox"), !c.opens);
        EXPECT_EQ(SpriteOf("Floor"), c.opens ? "FloorBoxOpen" : "Floor");
    }
}

// Checks that a pull belongs to the touch that began on the box.
TEST_F(PuzzleTest, Level81OtherLettingGoOfTheBoxEndsThePull) {
    OpenScene("Level81_other");
    // The second touch is 440 left of the box's centre at the same height, far enough to open it
    // if the first press still counted.
    Play("press Matchbox\nlift\npress 100,510\nwait 0.1\nlift\n");
    EXPECT_FALSE(LevelOf<game::Level81_other>().over) << "a later touch left of the box pulls nothing";
    EXPECT_TRUE(Shown("Matchbox"));
}

// Tries the match on the balloon unlit, then lights it at the striker and tries again; the
// difference must be the flame alone.
TEST_F(PuzzleTest, Level81OtherOnlyTheLitMatchBurstsTheBalloon) {
    OpenScene("Level81_other");
    auto& level = LevelOf<game::Level81_other>();
    // The match is not shown until the box has opened, so the script waits for it before the drag.
    Play("press Matchbox 240,510\nlift\nwaitfor Match\n");
    EXPECT_EQ(Plays(h, "level81_other_slide"), 1);
    Play("drag Match Balloon\n");
    EXPECT_FALSE(level.isKibritBurning);
    EXPECT_EQ(Plays(h, "level81_other_pop"), 0) << "an unlit match does nothing to the balloon";
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Match Striker\n");
    EXPECT_TRUE(level.isKibritBurning);
    EXPECT_EQ(SpriteOf("Match"), "MatchBurning");
    EXPECT_EQ(Rect("Match").sizeDelta(), (engine::Vector2{240, 70})) << "at the lit picture's own size";
    Play("drag Match Balloon\n");
    EXPECT_EQ(Plays(h, "level81_other_pop"), 1);
    // The used match can be neither dragged nor touched while the burst plays.
    EXPECT_FALSE(level.kibrit->enabled());
    EXPECT_FALSE(level.kibrit->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_TRUE(level.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("anim"));
    h.Advance(0.6f);
    EXPECT_EQ(Plays(h, "level81_other_fall"), 1) << "the burst's animation drops the mouse";
    // The fall is heard before the win: at this point the mouse has dropped, but the effect is
    // still to come.
    EXPECT_EQ(EffectCount(), 0);
    ASSERT_TRUE(EffectCame(2.5f));
    EXPECT_TRUE(PassedOnce());
}

std::string Equation() { return TextOf("Equation"); }

// Tries the digits in the wrong places first, then in their own with the 2 leading, so the order
// of placing is shown not to matter.
TEST_F(PuzzleTest, Level81Other2EachDigitFitsOnlyItsOwnPlace) {
    OpenScene("Level81_other2");
    EXPECT_EQ(Equation(), "X / Y = 4");
    // The 2 on X, the 8 on Y and the 5 moved elsewhere must all leave the equation as it was.
    Play("drag Digit2 XPlace\ndrag Digit8 YPlace\ndrag Digit5 300,1700\n");
    EXPECT_EQ(Equation(), "X / Y = 4");
    EXPECT_TRUE(Shown("Digit2"));
    EXPECT_TRUE(Shown("Digit8"));
    Play("drag Digit2 YPlace\n");
    EXPECT_EQ(Equation(), "X / 2 = 4") << "the 2 first";
    EXPECT_FALSE(Shown("Digit2"));
    // Put straight onto its place, the 8 vanishes within 0.1 s, which gives the timing below a
    // sharp start.
    Rect("Digit8").SetAnchoredPosition(Rect("XPlace").anchoredPosition());
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Digit8"); }, 0.1f));
    EXPECT_EQ(Equation(), "8 / 2 = 4");
    // Undecided for 1.4 s and an effect within 0.2 s more put the win at about 1.5 s after the
    // second digit.
    EXPECT_TRUE(StillUndecided(1.4f));
    ASSERT_TRUE(EffectCame(0.2f));
    // One sound for each digit that fitted; the wrong tries made none.
    EXPECT_EQ(Plays(h, "level81_other2_chalk"), 2);
    EXPECT_TRUE(PassedOnce());
}

// Covers the other order, with the 8 first. The 2 s of waiting outlast the delay of a real win, so
// half an equation is shown not to count.
TEST_F(PuzzleTest, Level81Other2TheEightAloneLeavesY) {
    OpenScene("Level81_other2");
    Play("drag Digit8 XPlace\n");
    EXPECT_EQ(Equation(), "8 / Y = 4");
    EXPECT_TRUE(StillUndecided(2.0f));
}

// Plays three wrong orders, each on a fresh scene, and then the right one on the board that the
// last of them left behind.
TEST_F(PuzzleTest, Level82OnlyLastToFirstWinsAndAnyOtherOrderResets) {
    struct Case {
        const char* order;  // the buttons, one digit each
    };
    // The second order goes wrong only at its end and the third only at its start, so a check of
    // just a part of the order would let one through.
    for (Case c : {Case{"123456"}, Case{"654312"}, Case{"165432"}}) {
        SCOPED_TRACE(c.order);
        OpenScene("Level82");
        auto& level = LevelOf<game::Level82>();
        std::string script;
        // Stops one short of the end: five buttons are tapped here, and the sixth tap follows
        // below once the half-filled board has been checked.
        for (const char* b = c.order; *(b + 1); ++b) script += std::string("tap Button") + *b + "\n";
        // If the repeated tap counted, lastNum would be 6 and the order would already be judged.
        Play(script + "tap Button" + c.order[0] + "\n");  // an already numbered button is ignored
        EXPECT_EQ(level.lastNum, 5);
        EXPECT_EQ(h.Get("Order1").transform()->position(), h.Get(std::string("Button") + c.order[0]).transform()->position());
        EXPECT_TRUE(Shown("Order5"));
        Play(std::string("tap Button") + c.order[5] + "\n");
        ASSERT_TRUE(EffectCame(0.1f));
        EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
        for (int k = 1; k <= 6; ++k) EXPECT_FALSE(Shown("Order" + std::to_string(k)));
        EXPECT_EQ(level.lastNum, 0);
        EXPECT_EQ(level.sel, std::vector<int>(6, -1));
    }
    // Needs the reset to have worked, since the scene is not opened again after the last wrong
    // order.
    Solve();
    ASSERT_TRUE(EffectCame(0.1f));
    // The list goes by button, not by tap: Button1 was tapped last and so holds 5, Button6 first
    // and holds 0.
    EXPECT_EQ(LevelOf<game::Level82>().sel, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(PassedOnce());
}

// Drops the gift away from the kid first, which must change nothing, and then places it on her.
TEST_F(PuzzleTest, Level84TheGiftCheersTheKidUp) {
    OpenScene("Level84");
    Play("drag Gift 540,1200\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    Rect("Gift").SetAnchoredPosition(Rect("Kid").anchoredPosition());
    // The gift disappears on contact, so its vanishing marks the moment from which the delay is
    // measured.
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Gift"); }, 0.1f));
    EXPECT_FALSE(Shown("Gift"));
    EXPECT_EQ(SpriteOf("Kid"), "KidHappy");
    EXPECT_TRUE(LevelOf<game::Level84>().GetComponent<engine::AudioSource>()->isPlaying());
    // The kid is happy at once, but the win is still open 0.4 s later.
    EXPECT_TRUE(StillUndecided(0.4f));
    EXPECT_TRUE(PassedOnce());
}

// The tick comes half a second after the gift reaches the kid, inside the level.
TEST_F(PuzzleTest, Level84TheTickFollowsTheGiftByHalfASecond) {
    OpenScene("Level84");
    Rect("Gift").SetAnchoredPosition(Rect("Kid").anchoredPosition());
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Gift"); }, 0.1f));
    // The two advances look at 0.45 s and 0.55 s, on either side of the half second.
    h.Advance(0.45f);
    EXPECT_EQ(EffectCount(), 0);
    h.Advance(0.1f);
    ASSERT_EQ(EffectCount("Correct(Clone)"), 1);
    EXPECT_EQ(Effect()->transform()->parent(), LevelOf<game::Level84>().transform());
}

// Forces a long frame at a high speed, first in the running level and then on Pursue directly.
TEST_F(PuzzleTest, Level86ALongFrameNeverThrowsAZombiePastTheGuy) {
    OpenScene("Level86");
    auto& level = LevelOf<game::Level86>();
    const int finger = h.input().Press("Guy");
    // The press needs some steps to become a drag, and the zombies move only while one is on.
    h.Steps(2);
    ASSERT_TRUE(level.dragging);
    EXPECT_TRUE(level.GetComponent<engine::AudioSource>()->isPlaying()) << "the run sounds while he is dragged";
    // With the 0.1 s frame below, speed times time is 20 whole distances, which must be cut to
    // one.
    level.zombieSpeed = 200.0f;  // the default, far above what the street is played at
    const engine::Vector3 guy = h.Get("Guy").transform()->position();
    std::vector<engine::Vector3> before;
    for (const auto& z : level.zombies) before.push_back(z->position());
    h.Step(0.1f);
    for (std::size_t i = 0; i < level.zombies.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Vector3 now = level.zombies[i]->position();
        const engine::Vector3 way = guy - before[i];
        // The dot product measures how far the zombie came along the way to the guy. With a way of
        // 10, a step of 12 gives 120 against 100 and fails; the 0.01 allows for rounding.
        EXPECT_LE(engine::Vector3::Dot(now - before[i], way), engine::Vector3::Dot(way, way) + 0.01f)
            << "no farther than the guy";
        // Catches a step to the side as well, which the measure along the way would miss.
        EXPECT_LE((guy - now).magnitude(), (guy - before[i]).magnitude() + 0.01f);
    }
    h.input().Release(finger);
    // The rule itself: the share of the way is at most all of it.
    for (float dt : {0.001f, 0.1f, 1.0f, 10.0f}) {
        SCOPED_TRACE(dt);
        const engine::Vector3 z = game::Level86::Pursue({0, 0, 0}, {100, 50, 0}, 200.0f, dt);
        EXPECT_LE(z.x, 100.0f);
        EXPECT_LE(z.y, 50.0f);
        // At 0.001 s the share is 0.2, so x is 20; from 0.1 s on the share is held at 1 and x
        // stays 100.
        EXPECT_NEAR(z.x, std::min(100.0f, 200.0f * dt * 100.0f), 0.001f);
    }
}

// Loses once with a slow walk, checks that the street is as it was at the start, and then wins in
// the same scene with the quick dash.
TEST_F(PuzzleTest, Level86ASlowWalkIsCaughtAndEveryoneGoesBack) {
    OpenScene("Level86");
    auto& level = LevelOf<game::Level86>();
    const engine::Vector3 guy = h.Get("Guy").transform()->position();
    const engine::Vector3 zombie = h.Get("Zombie1").transform()->position();
    // Three seconds on the way give the zombies time to close in, where the solution's dash takes
    // 0.4 s.
    Play("drag Guy 540,1100 3\n");
    ASSERT_TRUE(EffectCame(0.5f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    EXPECT_FALSE(level.dragging);
    EXPECT_FALSE(level.GetComponent<engine::AudioSource>()->isPlaying());
    h.Steps(2);
    EXPECT_EQ(h.Get("Guy").transform()->position(), guy);
    EXPECT_EQ(h.Get("Zombie1").transform()->position(), zombie);
    // A long wait, so that a pass wrongly started by the touch would have come by now.
    h.Advance(3.5f);
    EXPECT_EQ(Passes(), 0);
    Solve();
    ASSERT_TRUE(EffectCame(0.5f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Correct(Clone)");
    EXPECT_EQ(Effect()->transform()->position(), h.Get("Guy").transform()->position()) << "on the guy, at home";
    // After the win he can't be dragged again, so the chase can't restart.
    EXPECT_FALSE(level.guy->GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(level.dragging) << "home, his drag has ended";
    EXPECT_FALSE(level.GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_TRUE(PassedOnce());
}

// Tests both sides of the limit, 99 and 100 presses, and the short way of a single press after the
// zero is dragged off.
TEST_F(PuzzleTest, Level88AHundredPressesOrOneWithoutTheZero) {
    struct Case {
        bool dragZero;
        int presses;
        bool wins;
    };
    for (Case c : {Case{false, 99, false}, Case{false, 100, true}, Case{true, 1, true}}) {
        SCOPED_TRACE(c.presses);
        OpenScene("Level88");
        if (c.dragZero) Play("drag LastZero 850,1700\n");
        std::string script;
        for (int i = 0; i < c.presses; ++i) script += "tap RedButton\n";
        // Clicks and passes are noted before the presses, so that each case counts only its own.
        const int clicks = Plays(h, "button_click");
        const long before = Passes();
        Play(script);
        EXPECT_EQ(Plays(h, "button_click") - clicks, c.presses);
        if (!c.wins) {
            EXPECT_TRUE(StillUndecided(1.0f));
            // The 99 presses end here: they must leave the level open, so there is no win to look
            // at.
            continue;
        }
        ASSERT_TRUE(EffectCame(0.1f));
        const int clicksBefore = Plays(h, "button_click");
        // Presses after the win still reach the listener, which clicks and then stops at the
        // used-up count.
        Play("tap RedButton\ntap RedButton\n");
        EXPECT_EQ(EffectCount(), 1) << "later presses change nothing";
        EXPECT_EQ(Plays(h, "button_click") - clicksBefore, 2) << "but each still clicks";
        EXPECT_TRUE(puzzletest::PassedOnceMore(h, [&] { return Passes(); }, before));
    }
}

// Taps two of the apples, which must do no more than change their look, and then baits the hook
// and follows the fish to the win.
TEST_F(PuzzleTest, Level89TheApplesAreNoBaitTheWormIs) {
    OpenScene("Level89");
    Play("tap Apple1\ntap Apple3\n");
    EXPECT_TRUE(Shown("Apple1Bitten"));
    EXPECT_FALSE(Shown("Apple1"));
    // The untapped apple stays whole, so each apple answers for itself.
    EXPECT_TRUE(Shown("Apple2"));
    EXPECT_TRUE(StillUndecided(1.0f));
    Rect("Worm").SetAnchoredPosition(Rect("Hook").anchoredPosition());
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Worm"); }, 0.1f));
    EXPECT_EQ(Plays(h, "level89_hook"), 1);
    EXPECT_FALSE(Shown("Worm"));
    EXPECT_FALSE(Shown("Hook"));
    EXPECT_TRUE(Shown("HookWithWorm"));
    EXPECT_TRUE(StillUndecided(1.9f)) << "the fish takes 2 s to come up";
    // 1.9 s and 0.15 s make 2.05 s, just past the end of the fish's 2 s swim.
    h.Advance(0.15f);
    EXPECT_EQ(h.Get("Fish").transform()->position(), h.Get("HookWithWorm").transform()->position());
    EXPECT_EQ(SpriteOf("Fisher"), "FisherHappy");
    ASSERT_TRUE(EffectCame(0.1f));
    EXPECT_EQ(Effect()->transform()->position(), h.Get("HookWithWorm").transform()->position());
    EXPECT_TRUE(PassedOnce());
}

// Samples the swim at three moments to check its easing, not just its end.
TEST_F(PuzzleTest, Level89TheFishComesUpEasedInAndOut) {
    OpenScene("Level89");
    const engine::Vector3 from = h.Get("Fish").transform()->position();
    // Read while the baited hook is still hidden; its place is the end of the swim.
    const engine::Vector3 to = h.Get("HookWithWorm").transform()->position();
    Rect("Worm").SetAnchoredPosition(Rect("Hook").anchoredPosition());
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Worm"); }, 0.1f));
    float at = 0.0f;
    // The swim lasts 2 s, so 0.5 s is a quarter of it: eased in, the share is 2 × 0.25² = 0.125,
    // where an even speed would give 0.25. Halfway it is 0.5, and at three quarters 1 − 0.125 =
    // 0.875.
    for (auto [seconds, share] : {std::pair{0.5f, 0.125f}, std::pair{1.0f, 0.5f}, std::pair{1.5f, 0.875f}}) {
        SCOPED_TRACE(seconds);
        // The times in the list count from the start, so only the part since the last sample is
        // advanced, 0.5 s each time.
        h.Advance(seconds - at);
        at = seconds;
        const engine::Vector3 fish = h.Get("Fish").transform()->position();
        EXPECT_NEAR((fish - from).magnitude() / (to - from).magnitude(), share, 0.03f);
    }
}

}  // namespace
