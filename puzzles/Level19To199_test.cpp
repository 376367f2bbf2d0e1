// The levels from Level19 to Level199: the crying baby, the counter that skips six, the cat and
// the dog, the gear lever, the walnut, the snowman, the sliding tiles, the daisy, the wet dog,
// the siren and the ghosts.
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level19.h"
#include "puzzles/Level190.h"
#include "puzzles/Level191.h"
#include "puzzles/Level194.h"
#include "puzzles/Level195.h"
#include "puzzles/Level196.h"
#include "puzzles/Level197.h"
#include "puzzles/Level199.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;
using puzzletest::TextOf;


// Gives the name of the tile in a cell, or "-" for an empty one, so that the board tests can
// compare cells as plain strings without a null check each time.
std::string TileIn(const game::Level195& level, int cell) {
    return level.items[cell] ? level.items[cell]->gameObject()->name() : std::string("-");
}

// Tries three other orientations first, then turns the device over for just 0.2 s. Everything
// after that runs with the device upright again, which shows that the ending needs the turn once
// and not a held pose.
TEST_F(PuzzleTest, Level19OnlyUpsideDownStopsTheTearsOnce) {
    OpenScene("Level19");
    auto& in = h.input();
    auto* raw = h.Get("Tears").GetComponent<engine::RawImage>();
    const float y0 = raw->uvRect().y;
    h.Advance(1.0f);
    EXPECT_NEAR(raw->uvRect().y - y0, 1.0f, 0.05f) << "the tears scroll a uv unit a second";
    for (auto o : {engine::DeviceOrientation::Portrait, engine::DeviceOrientation::FaceUp, engine::DeviceOrientation::LandscapeLeft}) {
        in.SetOrientation(o);
        h.Advance(0.5f);
        EXPECT_FALSE(LevelOf<game::Level19>().gameEnd);
    }
    in.SetOrientation(engine::DeviceOrientation::PortraitUpsideDown);
    h.Advance(0.2f);
    EXPECT_TRUE(LevelOf<game::Level19>().gameEnd);
    const float width = Rect("Tears").sizeDelta().x, turnedAt = raw->uvRect().y;
    in.SetOrientation(engine::DeviceOrientation::Portrait);  // turned back: the ending goes on
    // The drying is sampled at 1.6 s, 2.5 s and 3.1 s after the turn (0.2 + 1.4, then + 0.9, then
    // + 0.6), so the last two samples bracket its three seconds.
    h.Advance(1.4f);
    EXPECT_LT(Rect("Tears").sizeDelta().y, 800.0f);
    EXPECT_GT(Rect("Tears").sizeDelta().y, 0.0f);
    // The uv height shrinks with the rect, from 1 at the full 800 units to 0.5 at 400, so the
    // picture is cut shorter instead of being squashed.
    EXPECT_NEAR(raw->uvRect().height, Rect("Tears").sizeDelta().y / 800.0f, 0.01f);
    EXPECT_EQ(Rect("Tears").sizeDelta().x, width) << "only shorter";
    EXPECT_GT(raw->uvRect().y, turnedAt + 1.0f) << "still flowing while they dry up";
    h.Advance(0.9f);
    EXPECT_GT(Rect("Tears").sizeDelta().y, 0.0f) << "three seconds to dry up";
    h.Advance(0.6f);
    EXPECT_EQ(Rect("Tears").sizeDelta().y, 0.0f);
    EXPECT_EQ(SpriteOf("Baby"), "BabySmiling");
    EXPECT_EQ(EffectCount("BabyCorrect(Clone)"), 1);
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_TRUE(audio.IsClipPlaying("level19_giggle"));
    EXPECT_FALSE(LevelOf<game::Level19>().GetComponent<engine::AudioSource>()->loop) << "she giggles once";
    EXPECT_FALSE(audio.IsClipPlaying("level19_crying"));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level190TheCounterSkipsSixBothWays) {
    OpenScene("Level190");
    auto& level = LevelOf<game::Level190>();
    auto number = [] { return TextOf("Number"); };
    std::vector<std::string> seen;
    for (int i = 0; i < 7; ++i) {
        Play("tap Up\n");
        seen.push_back(number());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4", "5", "7", "8"}));
    Play("tap Down\ntap Down\n");
    EXPECT_EQ(number(), "5");
    // Five of these taps bring 5 down to 0; the sixth is the one that must be refused.
    for (int i = 0; i < 6; ++i) Play("tap Down\n");
    EXPECT_EQ(number(), "0") << "never below nought";
    // Sets the number directly, which spares the test the long climb to the upper limit.
    level.num = 99;
    Play("tap Up\n");
    EXPECT_EQ(number(), "99") << "never above 99";
}

TEST_F(PuzzleTest, Level190NineWinsOnlyUpsideDown) {
    OpenScene("Level190");
    auto& in = h.input();
    // Eight taps reach 9 because the step from 5 goes straight to 7.
    Play("tap Up\ntap Up\ntap Up\ntap Up\ntap Up\ntap Up\ntap Up\ntap Up\n");  // 9
    EXPECT_TRUE(StillUndecided(1.5f)) << "9 held upright is no 6";
    Play("tap Down\n");  // 8
    in.SetOrientation(engine::DeviceOrientation::PortraitUpsideDown);
    EXPECT_TRUE(StillUndecided(1.5f)) << "8 upside down is no 6 either";
    // The winning pair is reached in the opposite order here: the device is already upside down
    // when the number becomes 9, so the check can't depend on a turn arriving after the number.
    Play("tap Up\n");  // turned first, then 9
    h.Steps(1);
    EXPECT_FALSE(h.Get("Up").GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(h.Get("Down").GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(PassedOnce());
    in.SetOrientation(engine::DeviceOrientation::Portrait);
}

// Covers the orientations the previous test leaves out. With 9 on the counter, each gets two steps
// in which a wrong match would set the level's over flag; only then is the device turned upside
// down.
TEST_F(PuzzleTest, Level190NineWaitsForUpsideDownOnlyAndEveryPressClicks) {
    OpenScene("Level190");
    auto& in = h.input();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    Play("tap Down\n");  // at nought: no change, still a click
    EXPECT_EQ(audio.PlayCount("button_click"), 1);
    LevelOf<game::Level190>().num = 8;
    Play("tap Up\n");
    for (auto o : {engine::DeviceOrientation::LandscapeLeft, engine::DeviceOrientation::LandscapeRight,
                   engine::DeviceOrientation::FaceUp, engine::DeviceOrientation::FaceDown, engine::DeviceOrientation::Unknown}) {
        SCOPED_TRACE(static_cast<int>(o));
        in.SetOrientation(o);
        h.Steps(2);
        EXPECT_FALSE(LevelOf<game::Level190>().over);
    }
    in.SetOrientation(engine::DeviceOrientation::PortraitUpsideDown);
    h.Steps(1);
    // No effect for 0.9 s, then one within the next 0.2 s, puts the tick about a second after the
    // turn.
    EXPECT_TRUE(StillUndecided(0.9f)) << "the tick a second later";
    EXPECT_TRUE(EffectCame(0.2f));
    in.SetOrientation(engine::DeviceOrientation::Portrait);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level191ACaughtCatResetsTheDogToLookRight) {
    OpenScene("Level191");
    Play("tap Whistle\ndrag Cat zone1\n");  // the dog looks at the near lawn; the cat is dragged there
    ASSERT_TRUE(EffectCame(1.0f));
    EXPECT_LT((h.Get("Dog").transform()->position() - h.Get("Cat").transform()->position()).magnitude(), 1.0f)
        << "the cross when the dog has reached the cat";
    EXPECT_FALSE(h.Get("Dog").GetComponent<engine::AudioSource>()->isPlaying()) << "no more barking";
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    // The whistle had turned the dog before the catch, so both the flag and the sprite have to
    // return; checking one alone would miss a reset that leaves them disagreeing.
    EXPECT_TRUE(LevelOf<game::Level191>().lookingRight);
    EXPECT_EQ(SpriteOf("Dog"), "DogRight");
    Solve();
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level191TheDogCatchesADraggedCatInItsSight) {
    OpenScene("Level191");
    // Both positions are noted before the drag, because the reset after a catch is measured
    // against them further down.
    const engine::Vector3 dog = h.Get("Dog").transform()->position();
    const engine::Vector3 cat = h.Get("Cat").transform()->position();
    Play("drag Cat fish\n");  // straight at it, the dog looking
    ASSERT_TRUE(EffectCame(1.0f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    // The drag helper is off while the cross shows, so the cat can't be moved during the failed
    // attempt; it must be on again after the reset.
    EXPECT_FALSE(h.Get("Cat").GetComponent<game::DraggableItem>()->enabled());
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_EQ(h.Get("Dog").transform()->position(), dog);
    EXPECT_EQ(h.Get("Cat").transform()->position(), cat);
    EXPECT_FALSE(LevelOf<game::Level191>().over);
    EXPECT_TRUE(h.Get("Cat").GetComponent<game::DraggableItem>()->enabled());
    // Seen but still: no catch.
    Play("tap Whistle\ndrag Cat 540,700\ntap Whistle\n");
    Play("tap Whistle\n");  // looks at the far lawn: the cat sits between the lawns
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("tap Whistle\n");
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("drag Cat fish\n");
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level191DuringTheWinTheDogStillTurnsButCatchesNothing) {
    OpenScene("Level191");
    Solve();
    Play("tap Whistle\ntap Whistle\n");
    EXPECT_EQ(SpriteOf("Dog"), "DogRight");
    // The play count runs from the opening of the scene, so it takes in the turns made during
    // Solve as well as the two whistles here.
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level191_turn"), 4);
    EXPECT_EQ(MostEffectsUntilPassed("Wrong(Clone)"), 0);
}

// Plays one failed and one good attempt in the same scene. The sign of the car's travel tells them
// apart: more than 500 units right of its start without the lever, more than 500 left with it.
TEST_F(PuzzleTest, Level192WithoutTheLeverTheCarGoesRightAndFails) {
    OpenScene("Level192");
    const float x = Rect("Car").anchoredPosition().x;
    const engine::Vector3 lever = h.Get("GearLever").transform()->position();
    Play("drag GearLever 300,300\ntap Start\n");  // dropped beside the slot
    h.Advance(1.0f);
    EXPECT_GT(Rect("Car").anchoredPosition().x, x + 500.0f);
    EXPECT_EQ(Effect(), nullptr) << "2.5 s after the start";
    // 1 s has already been advanced, so this reaches 2.3 s without an effect, and the next line
    // allows until 2.7 s: the cross must fall around 2.5 s.
    EXPECT_TRUE(StillUndecided(1.3f));
    ASSERT_TRUE(EffectCame(0.4f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    // A failed attempt has to restore the car, the button and the lever, or the second attempt
    // below would start from a different scene.
    EXPECT_EQ(Rect("Car").anchoredPosition().x, x);
    EXPECT_TRUE(h.Get("Start").GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(h.Get("GearLever").transform()->position(), lever);
    Play("drag GearLever GearSlot\n");
    EXPECT_EQ(h.Get("GearLever").transform()->position(), h.Get("GearSlot").transform()->position()) << "seated";
    Solve();
    h.Advance(1.0f);
    EXPECT_LT(Rect("Car").anchoredPosition().x, x - 500.0f);
    EXPECT_FALSE(h.Get("GearLever").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level193OnlyAWalnutDroppedFromHighCracks) {
    OpenScene("Level193");
    Play("drag Walnut 700,900\n");  // below the tree top
    h.Advance(1.0f);
    EXPECT_TRUE(h.Get("Walnut").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(Shown("Kernel"));
    // The path touches the high trigger but ends below it. The walnut must stay whole, since it is
    // the place of the drop that counts and not the places passed on the way.
    h.input().DragAlong("Walnut", {h.input().ScreenPositionOf("heighttrig"), engine::Vector2(700, 900)});
    h.Advance(1.0f);  // up through the tree top and down again
    EXPECT_TRUE(h.Get("Walnut").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(Shown("Kernel"));
    Play("drag Bird Walnut\ndrag Bird 190,340\n");  // a whole walnut is no food
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("drag Walnut heighttrig\n");
    EXPECT_FALSE(h.Get("Walnut").GetComponent<game::DraggableItem>()->enabled());
    // The fall is over within 0.8 s, with the walnut level with the ground; the kernel may take up
    // to another second to show.
    h.Advance(0.8f);
    EXPECT_NEAR(h.Get("Walnut").transform()->position().y, h.Get("Ground").transform()->position().y, 0.01f);
    EXPECT_TRUE(h.RunUntil([] { return Shown("Kernel"); }, 1.0f));
    h.Advance(0.5f);
    EXPECT_FALSE(h.Get("Walnut").GetComponent<engine::Animator>()->enabled());
    Play("drag Bird Kernel\n");
    EXPECT_FALSE(Shown("Kernel"));
    EXPECT_TRUE(PassedOnce());
}

// Walks through the seven parts (body, head, two arms, two eyes, nose) in an order that also tries
// places not yet open. The count goes up once for each part that lands: 1 after the body, 6 after
// both eyes, and the nose brings the seventh.
TEST_F(PuzzleTest, Level194PartsLandInTiersAndTheSeventhWins) {
    OpenScene("Level194");
    auto& level = LevelOf<game::Level194>();
    const engine::Vector3 head = h.Get("Head").transform()->position();
    // Onto the body's place, and where the head goes later (then away, or it lands there when that shows).
    Play("drag Head ballmedpos\ndrag Head 540,1140\ndrag Head 150,1500\n");
    EXPECT_EQ(level.count, 0);
    EXPECT_TRUE(h.Get("Head").GetComponent<game::DraggableItem>()->enabled());
    auto& in = h.input();
    // Press, move and release are separate calls here so that the drag can be looked at while the
    // finger is still down. After a release the flag would be false in any case and prove nothing.
    int finger = in.Press("Body");
    in.MoveTo(finger, in.ScreenPositionOf("ballmedpos"), 0.3f);
    EXPECT_FALSE(h.Get("Body").GetComponent<game::DraggableItem>()->dragging) << "the landing ends the drag";
    in.Release(finger);
    EXPECT_EQ(level.count, 1);
    EXPECT_TRUE(Shown("headpos") && Shown("arm1pos") && Shown("arm2pos"));
    EXPECT_FALSE(Shown("nosepos"));
    Play("drag Arm1 arm1pos\n");
    EXPECT_FALSE(Shown("nosepos")) << "an arm unlocks nothing";
    finger = in.Press("Nose");
    in.MoveTo(finger, in.ScreenPositionOf("Nose") + engine::Vector2(30, 0), 0.1f);
    auto* nose = h.Get("Nose").transform();
    // The last sibling is the one in front, so a lifted part has to hold the highest index among
    // its parent's children.
    EXPECT_EQ(nose->GetSiblingIndex(), nose->parent()->childCount() - 1) << "lifted to the front";
    in.Release(finger);
    Play("drag Nose 540,400\n");  // dropped anywhere: stays draggable
    EXPECT_TRUE(h.Get("Nose").GetComponent<game::DraggableItem>()->enabled());
    Play("drag Head headpos\ndrag Arm2 arm2pos\n");
    EXPECT_TRUE(Shown("nosepos"));
    EXPECT_NE(h.Get("Head").transform()->position(), head);
    // The right eye into the left socket, the left eye into what is left.
    Play("drag Eye2 eyepos\n");
    EXPECT_TRUE(level.eye2Snapped);
    // Asks only that the two sockets aren't both open, without saying which one the eye took; the
    // position check below then shows that the second eye went elsewhere.
    EXPECT_FALSE(level.eyepos1->activeSelf() && level.eyepos2->activeSelf()) << "a socket holds one eye";
    Play("drag Eye1 eyepos\n");
    EXPECT_TRUE(level.eye1Snapped);
    EXPECT_NE(h.Get("Eye1").transform()->position(), h.Get("Eye2").transform()->position());
    EXPECT_EQ(level.count, 6);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("drag Nose nosepos\n");
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level194_snap"), 7);
    EXPECT_TRUE(PassedOnce());
}

// Plucks all eight petals, checking sounds and faces after each, then swipes the leaf that ends
// the level. The same leaf swipe is tried first on the full daisy, where it must decide nothing.
TEST_F(PuzzleTest, Level196EightPetalsThenTheHairLeaf) {
    OpenScene("Level196");
    auto& level = LevelOf<game::Level196>();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    Play("swipe HairLeaf right 150\n");
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the leaf waits for the bare daisy";
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        Play("swipe Daisy down 200\n");
        EXPECT_EQ(level.count, n + 1);
        // Integer division gives 1, 1, 2, 2, 3, 3, 4, 4 for n from 0 to 7, so the laugh is new on
        // even n only. The sprites follow the same even and odd turns.
        EXPECT_EQ(audio.PlayCount("level196_boy_laugh"), n / 2 + 1) << "he laughs at every other petal, from the first";
        EXPECT_EQ(SpriteOf("Boy"), n % 2 == 0 ? "BoySad" : "BoyHopeful");
        EXPECT_EQ(SpriteOf("Girl"), n % 2 == 0 ? "GirlSmiling" : "GirlShy");
    }
    EXPECT_EQ(audio.PlayCount("level196_boy_laugh"), 4);
    EXPECT_EQ(audio.PlayCount("level196_pluck"), 4);
    h.Advance(1.1f);
    // The fourth petal went 200 down (45 x 4 degrees from straight up, clockwise).
    EXPECT_NEAR(Rect("Petal5").anchoredPosition().y, 90.0f * std::sin((180.0f + 90.0f) * engine::Mathf::Deg2Rad) - 200.0f, 0.1f);
    EXPECT_NEAR(Rect("Petal3").anchoredPosition().x, -90.0f * std::cos(180.0f * engine::Mathf::Deg2Rad) + 200.0f, 0.1f);
    EXPECT_EQ(h.Get("Petal1").GetComponent<engine::Image>()->color().a, 0.0f) << "faded";
    // A ninth swipe finds no petal left and mustn't push the count past 8.
    Play("swipe Daisy down 200\n");
    EXPECT_EQ(level.count, 8);
    const engine::Vector2 leaf = Rect("HairLeaf").anchoredPosition();
    Play("swipe HairLeaf right 150\n");
    EXPECT_FALSE(h.Get("HairLeaf").GetComponent<game::SwipeableItem>()->enabled());
    EXPECT_EQ(SpriteOf("Boy"), "BoySad");
    EXPECT_EQ(SpriteOf("Girl"), "GirlSmiling");
    EXPECT_EQ(audio.PlayCount("level196_girl_laugh"), 1);
    h.Advance(1.2f);
    // 141.42 is 200 divided by the square root of 2: the leaf flies 200 units up and to the right
    // at 45 degrees.
    EXPECT_NEAR((Rect("HairLeaf").anchoredPosition() - leaf - engine::Vector2(141.42f, 141.42f)).magnitude(), 0.0f, 0.1f);
    EXPECT_EQ(h.Get("HairLeaf").GetComponent<engine::Image>()->color().a, 0.0f);
    EXPECT_EQ(Effect(), nullptr) << "1.5 s after the leaf";
    EXPECT_TRUE(EffectCame(0.5f));
    EXPECT_TRUE(PassedOnce());
}

// Follows the state number through the level: 1 until the bucket has poured and come back, 2 while
// the dog is wet, 3 during the shake and 4 once it is clean. A shake is tried in states 1, 2 and
// 3, and only the one in state 2 may count.
TEST_F(PuzzleTest, Level197OnlyTheWetDogShakesAndItsAnimationEnds) {
    OpenScene("Level197");
    auto& level = LevelOf<game::Level197>();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    Play("shake\n");  // a dry dog
    EXPECT_EQ(level.state, 1);
    Play("drag Bucket DogMuddy\n");
    EXPECT_FALSE(Shown("Bucket"));
    Play("shake\n");  // still pouring
    EXPECT_EQ(level.state, 1);
    Play("waitfor Bucket\n");
    EXPECT_EQ(level.state, 2);
    EXPECT_EQ(SpriteOf("Bucket"), "BucketEmpty");
    EXPECT_EQ(audio.PlayCount("level197_drip"), 2);
    Play("drag Bucket DogMuddy\n");  // the bucket's second contact
    EXPECT_EQ(audio.PlayCount("level197_splash"), 1);
    // The second shake comes 0.2 s into the first one's animation, and the sound count of 1 shows
    // that it was ignored.
    Play("shake\nwait 0.2\nshake\n");
    EXPECT_EQ(level.state, 3);
    EXPECT_EQ(audio.PlayCount("level197_shake"), 1);
    // State 4 is reached without further input, by the shake running to its end; the animator must
    // be off from then on.
    EXPECT_TRUE(h.RunUntil([&] { return level.state == 4; }, 1.5f));
    EXPECT_TRUE(Shown("DogClean"));
    EXPECT_FALSE(level.GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(Shown("DogMuddy"));
    EXPECT_TRUE(PassedOnce());
}

// Covers three flips in one scene: into the ghost view, back, and in again. The count goes 2, 3,
// 4, with a catch on each flip, so it shows that both directions catch.
TEST_F(PuzzleTest, Level199JarsOnTheGhostsCatchAtTheSwitch) {
    OpenScene("Level199");
    auto& level = LevelOf<game::Level199>();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    Play("drag Jar1 240,1460\ndrag Jar2 240,1460\n");  // two jars on one ghost
    // The second tap lands 0.3 s into a 1 s transition, while the button is off. Had it counted,
    // the view would have flipped back and isGhostState would be false.
    Play("tap GhostGlasses\nwait 0.3\ntap GhostGlasses\n");  // not again before the switch ends
    EXPECT_TRUE(level.isGhostState);
    h.Advance(1.0f);
    EXPECT_EQ(SpriteOf("Jar1"), "JarClosed");
    EXPECT_EQ(SpriteOf("Jar2"), "JarClosed");
    EXPECT_EQ(level.count, 2) << "both count it";
    EXPECT_FALSE(h.Get("Jar1").GetComponent<game::DraggableItem>()->enabled()) << "the ghost view fixes the jars";
    // A ghost drifting into a jar in the ghost view is caught on the way back.
    h.Get("Jar3").transform()->SetPosition(h.Get("Ghost3").transform()->position());
    h.Steps(2);
    Play("tap GhostGlasses\n");
    EXPECT_FALSE(level.isGhostState);
    h.Advance(1.1f);
    EXPECT_EQ(level.count, 3);
    EXPECT_EQ(SpriteOf("Jar3"), "JarClosed");
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "three of four";
    // A closed jar set on another ghost catches no more.
    Play("drag Jar2 790,1310\ndrag Jar4 860,660\ntap GhostGlasses\n");
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(audio.PlayCount("level199_catch"), 4);
}

TEST_F(PuzzleTest, Level197TheBucketsDragEndsWhenItPours) {
    OpenScene("Level197");
    auto& in = h.input();
    const int finger = in.Press("Bucket");
    in.MoveTo(finger, in.ScreenPositionOf("DogMuddy"), 0.3f);
    // Read before the release, so it is the pouring and not the lifted finger that ended the drag.
    EXPECT_FALSE(LevelOf<game::Level197>().kova->GetComponent<game::DraggableItem>()->dragging) << "poured: the drag is over";
    in.Release(finger);
}

// Jar1 is still held by the first finger when the second taps the glasses. Switch has to send the
// jar a pointer-up and turn its helper off, so both checks come before the first finger is
// released.
TEST_F(PuzzleTest, Level199TheGhostViewTakesAJarFromTheFingerHoldingIt) {
    OpenScene("Level199");
    auto& in = h.input();
    const int finger = in.Press("Jar1");
    in.MoveTo(finger, in.ScreenPositionOf("Jar1") + engine::Vector2(0, 100), 0.2f);
    in.Tap("GhostGlasses");  // a second finger
    h.Steps(1);
    auto* jar = h.Get("Jar1").GetComponent<game::DraggableItem>();
    EXPECT_FALSE(jar->dragging);
    EXPECT_FALSE(jar->enabled());
    in.Release(finger);
}

// Cells are numbered in rows of three, 0 to 2 at the top, so up and down change the number by 3
// and left and right by 1. The board isn't reset between cases: each move works on what the
// earlier ones left, which is why the tile names are read afresh in the loop.
TEST_F(PuzzleTest, Level195ATileSwapsWithItsNeighbourCellWithinTheBoard) {
    OpenScene("Level195");
    auto& level = LevelOf<game::Level195>();
    struct Case {
        int cell;
        int option;  // the swipe option that fires
        int to;      // -1: refused
    };
    // Options: 0 up, 1 right, 2 and 3 down, 4 left.
    const Case cases[] = {{0, 0, -1}, {1, 0, -1}, {2, 1, -1}, {5, 1, -1}, {6, 2, -1}, {7, 3, -1},
                          {3, 4, -1}, {6, 4, -1}, {1, 2, 4},  {4, 0, 1},  {3, 1, 4},  {4, 4, 3},
                          {5, 4, 4},  {4, 1, 5},  {7, 0, 4},  {4, 3, 7},  {0, 1, 1},  {1, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell << " option " << c.option);
        const std::string moved = TileIn(level, c.cell);
        const std::string there = c.to >= 0 ? TileIn(level, c.to) : std::string();
        ASSERT_NE(moved, "-");
        const engine::Vector2 before = Rect(moved.c_str()).anchoredPosition();
        // Fires the option's event directly, with no finger gesture, so a failure points at the
        // option's direction or the board's rule.
        level.items[c.cell]->swipeOptions[c.option].onSwiped.Invoke();
        h.Advance(0.3f);
        if (c.to < 0) {
            EXPECT_EQ(TileIn(level, c.cell), moved);
            EXPECT_EQ(Rect(moved.c_str()).anchoredPosition(), before);
            continue;
        }
        EXPECT_EQ(TileIn(level, c.to), moved);
        EXPECT_EQ(TileIn(level, c.cell), there);
        const engine::Vector2 step = Rect(moved.c_str()).anchoredPosition() - before;
        EXPECT_NEAR(step.magnitude(), 165.0f, 0.01f);
        // An empty neighbour has no tile to send back, so there is nothing to measure; otherwise
        // the displaced tile must stand where the moved one was.
        if (there != "-") {
            EXPECT_NEAR((Rect(there.c_str()).anchoredPosition() - before).magnitude(), 0.0f, 0.01f);
        }
    }
    // Eight of the eighteen cases are refused and must stay silent, which leaves ten slides.
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level195_slide"), 10);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the board decides nothing";
}

TEST_F(PuzzleTest, Level195AFingerSwipeMovesATileAndARunningMoveEndsFirst) {
    OpenScene("Level195");
    auto& level = LevelOf<game::Level195>();
    const engine::Vector2 start = Rect("Tile1").anchoredPosition();
    Play("swipe Tile1 down 150\n");
    h.Advance(0.3f);
    EXPECT_EQ(TileIn(level, 4), "Tile1");
    auto* tile = h.Get("Tile1").transform();
    EXPECT_EQ(tile->GetSiblingIndex(), tile->parent()->childCount() - 1) << "the moving tile on top";
    EXPECT_EQ(Rect("Tile1").anchoredPosition(), start + engine::Vector2(0, -165));
    // Two moves in one frame: the first jumps to its end before the second starts.
    level.Move(level.items[4].get(), game::Level195::Dir::Right);
    level.Move(level.items[5].get(), game::Level195::Dir::Up);
    h.Advance(0.3f);
    EXPECT_EQ(TileIn(level, 2), "Tile1");
    EXPECT_EQ(Rect("Tile1").anchoredPosition(), start + engine::Vector2(165, 0));
}

// Repeats the winning contact while the level is already won. The snap, the tick and the pass must
// each stay at one, so a later contact can't start a second ending.
TEST_F(PuzzleTest, Level195TheLionsFirstContactAloneDecides) {
    OpenScene("Level195");
    Solve();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_EQ(audio.PlayCount("level195_snap"), 1);
    EXPECT_FALSE(h.Get("Lion").GetComponent<game::DraggableItem>()->enabled());
    const engine::Vector3 landed = h.Get("Lion").transform()->position();
    EXPECT_EQ(landed, h.Get("Meat").transform()->position());
    // The lion pushed off the meat and back while the tick comes: its contact is heard again.
    h.Get("Lion").transform()->SetPosition(h.Get("Board").transform()->position() + engine::Vector3(900, 0, 0));
    h.Steps(2);
    h.Get("Lion").transform()->SetPosition(landed);
    h.Steps(2);
    EXPECT_EQ(audio.PlayCount("level195_snap"), 1);
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
    // Waits well past the pass, so that a second one still pending would show in the count.
    h.Advance(3.5f);
    EXPECT_EQ(Passes(), 1);
}

TEST_F(PuzzleTest, Level198TheSirenClearsTheRoadAndASecondLandingChangesNothing) {
    OpenScene("Level198");
    const float carY = Rect("Car").anchoredPosition().y;
    // A drop on the other car is the near miss: it must leave the attempt open and the siren free
    // for Solve.
    Play("drag Siren CarAhead\n");  // not on the roof
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    EXPECT_EQ(SpriteOf("Siren"), "SirenLit");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    h.Advance(1.1f);
    EXPECT_NEAR(Rect("Car").anchoredPosition().y, carY - 250.0f, 0.01f);
    EXPECT_TRUE(audio.IsClipPlaying("level198_siren"));
    // The lit siren leaves the roof and comes back.
    const engine::Vector3 on = h.Get("Siren").transform()->position();
    h.Get("Siren").transform()->SetPosition(on + engine::Vector3(2000, 0, 0));
    h.Steps(2);
    h.Get("Siren").transform()->SetPosition(h.Get("Roof").transform()->position());
    h.Steps(2);
    h.Advance(1.2f);
    // A second landing that counted would have moved the car another 250 units, to carY - 500.
    EXPECT_NEAR(Rect("Car").anchoredPosition().y, carY - 250.0f, 0.01f) << "pulled over once";
    EXPECT_LT(Rect("CarAhead").anchoredPosition().x, -300.0f) << "the car ahead makes way";
    EXPECT_EQ(audio.PlayCount("level198_snap"), 1);
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
    h.Advance(3.5f);
    EXPECT_EQ(Passes(), 1);
}

// Places the siren directly on the roof so that the clock starts at the landing, with no drag time
// mixed in. The samples then fall at about 0.3, 0.9, 2.9 and 3.2 s, the last two on either side of
// the tick.
TEST_F(PuzzleTest, Level198TheTickComesThreeSecondsAfterTheLanding) {
    OpenScene("Level198");
    h.Get("Siren").transform()->SetPosition(h.Get("Roof").transform()->position());
    ASSERT_TRUE(h.RunUntil([] { return SpriteOf("Siren") == "SirenLit"; }, 0.2f));
    const float ahead = Rect("CarAhead").anchoredPosition().x;
    h.Advance(0.3f);
    EXPECT_GT(h.Get("Siren").transform()->localScale().x, 1.05f) << "the light pulses";
    h.Advance(0.6f);
    EXPECT_EQ(Rect("CarAhead").anchoredPosition().x, ahead) << "it waits for the car to pull over";
    h.Advance(2.0f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_GT(Rect("CarAhead").anchoredPosition().x, -5000.0f) << "the car ahead is still on its way";
    EXPECT_TRUE(EffectCame(0.3f));
    EXPECT_TRUE(PassedOnce());
}

// Measures the delay between the deciding contact and the tick for four levels. The before script
// brings each scene to its last move, and the mover is then set straight on its target, so the
// time of a drag doesn't count.
TEST_F(PuzzleTest, Level191To195TheTickComesItsDelayAfterTheDecidingMove) {
    struct Case {
        const char* scene;
        const char* before;  // played first
        const char* mover;
        const char* onto;
        float delay;
    };
    const Case cases[] = {
        {"Level191", "", "Cat", "fish", 0.5f},
        {"Level193", "drag Walnut heighttrig\nwaitfor Kernel\nwait 0.6\n", "Bird", "Kernel", 0.5f},
        {"Level194",
         "drag Body ballmedpos\nwaitfor headpos\ndrag Head headpos\ndrag Arm1 arm1pos\ndrag Arm2 arm2pos\n"
         "waitfor nosepos\ndrag Eye1 eyepos\ndrag Eye2 eyepos\n",
         "Nose", "nosepos", 1.0f},
        {"Level195", "", "Lion", "Meat", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        OpenScene(c.scene);
        Play(c.before);
        h.Get(c.mover).transform()->SetPosition(h.Get(c.onto).transform()->position());
        ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 0.2f));
        // Leaves a tenth of a second on either side: for a delay of 0.5 nothing may show for 0.4
        // s, and the effect must come by 0.6 s.
        EXPECT_TRUE(StillUndecided(c.delay - 0.1f));
        EXPECT_TRUE(EffectCame(0.2f));
        EXPECT_TRUE(PassedOnce());
    }
}

}  // namespace

