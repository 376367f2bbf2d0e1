// The levels from Level236 to Level241: the cat on the movable mountain, the dizzy dog, the
// zebra crossing, the hen's egg, the red target, the keypad of 67, the balloon for the baby and
// the counter on a loose panel.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level236.h"
#include "puzzles/Level237.h"
#include "puzzles/Level238.h"
#include "puzzles/Level239.h"
#include "puzzles/Level23_red.h"
#include "puzzles/Level240.h"
#include "puzzles/Level241.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;
using puzzletest::TextOf;


// Covers the boundary, the reset and a win after a failure in one scene. The cat is a child of the
// mountain, so shifting the mountain by the marker's x minus the cat's x puts the cat exactly on
// the marker.
TEST_F(PuzzleTest, Level236TheCatFallsFromTheEdgeItselfAndJumpsFromBeyondIt) {
    OpenScene("Level236");
    auto& level = LevelOf<game::Level236>();
    // Both positions are read before anything moves, since the reset is later checked against
    // them.
    const engine::Vector3 cat = level.cat->position(), mountain = h.Get("Mountain").transform()->position();
    // Exactly at the marker is not beyond it.
    h.Get("Mountain").transform()->SetPosition(mountain + engine::Vector3{level.successPos->position().x - cat.x, 0, 0});
    Play("tap Jump\n");
    // The mountain and the button must both be locked while the fall plays.
    EXPECT_FALSE(h.Get("Mountain").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(h.Get("Jump").GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level236_fall"), 1);
    ASSERT_TRUE(EffectCame(2.0f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_EQ(level.cat->position(), cat);
    EXPECT_EQ(h.Get("Mountain").transform()->position(), mountain);
    EXPECT_TRUE(h.Get("Mountain").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(h.Get("Jump").GetComponent<engine::Button>()->interactable());
    // The scene is not reopened, so this also shows that the reset leaves the level solvable.
    Solve();
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level236_jump"), 1);
    // The path takes 0.8 s and the win comes at 1.5 s, so at 1.4 s the cat has arrived and nothing
    // is decided yet.
    EXPECT_TRUE(StillUndecided(1.4f)) << "the tick 1.5 s after the jump";
    EXPECT_NEAR((level.cat->position() - level.successJumpPos.back()->position()).magnitude(), 0.0f, 1.0f)
        << "along the safe path";
    EXPECT_TRUE(PassedOnce());
}

// The falling path is the one the markers showed when the level began.
TEST_F(PuzzleTest, Level236TheJumpPathsAreTakenAtTheStart) {
    // The last marker is lowered by 300 after the level has started. The cat must still end at the
    // old position, because the level flies along positions copied in Start and not along the
    // markers themselves.
    OpenScene("Level236");
    auto& level = LevelOf<game::Level236>();
    const engine::Vector3 end = level.fallJumpPos.back()->position();
    level.fallJumpPos.back()->SetPosition(end + engine::Vector3{0, -300, 0});
    Play("tap Jump\n");
    ASSERT_TRUE(EffectCame(2.0f));
    EXPECT_NEAR((level.cat->position() - end).magnitude(), 0.0f, 1.0f);
}

// A failed attempt, a bone that does not move and the real solution run in one scene, so each part
// also relies on the state the one before it left behind.
TEST_F(PuzzleTest, Level237TheWatchingDogCatchesTheCat) {
    OpenScene("Level237");
    // Kept to check that cat and dog are both back in place after the failure.
    const engine::Vector2 cat = Rect("Cat").anchoredPosition(), dog = Rect("Dog").anchoredPosition();
    Play("drag Cat Fish 1\n");
    EXPECT_FALSE(LevelOf<game::Level237>().cat->dragging) << "the dog took the cat from the finger";
    ASSERT_TRUE(EffectCame(1.5f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    EXPECT_FALSE(h.Get("Cat").GetComponent<engine::AudioSource>()->isPlaying());
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_EQ(Rect("Cat").anchoredPosition(), cat);
    EXPECT_EQ(Rect("Dog").anchoredPosition(), dog);
    // A bone held still for a whole measurement leaves the dog watching.
    Play("hold Bone 4.5\n");
    EXPECT_FALSE(LevelOf<game::Level237>().isDizzy);
    EXPECT_FALSE(Shown("DogDizzy"));
    // A win after the earlier failure, and the ordinary dog picture has to be hidden by then.
    Solve();
    EXPECT_FALSE(Shown("Dog"));
    EXPECT_TRUE(PassedOnce());
}

// The watching dog takes the cat from the finger 0.2 s after it is picked up.
TEST_F(PuzzleTest, Level237TheDogIsQuick) {
    OpenScene("Level237");
    auto& level = LevelOf<game::Level237>();
    // The press is made by hand instead of through a script so that the drag can be inspected
    // while the finger is still down. The returned finger must be released at the end.
    const int finger = h.input().Press("Cat");
    EXPECT_TRUE(level.cat->dragging);
    // Just past the 0.2 s limit.
    h.Advance(0.25f);
    EXPECT_FALSE(level.cat->dragging);
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level237_bark"), 1);
    h.input().Release(finger);
}

TEST_F(PuzzleTest, Level237TheEyesFollowTheHeldBone) {
    OpenScene("Level237");
    auto& level = LevelOf<game::Level237>();
    const engine::Vector2 eye = level.eyeStartPoses[0];
    // The flag is set directly, so the eyes can be checked without a finger moving the bone.
    level.isBoneHolding = true;
    h.Steps(2);
    // The eye shifts by a fixed 10 units, however far away the bone is.
    EXPECT_NEAR((level.eyes[0]->anchoredPosition() - eye).magnitude(), 10.0f, 0.01f);
    const engine::Vector2 toBone = level.bone->anchoredPosition() - eye;
    // A positive dot product means that the shift points less than 90 degrees away from the bone;
    // the exact angle is not checked.
    EXPECT_GT(engine::Vector2::Dot(level.eyes[0]->anchoredPosition() - eye, toBone), 0.0f) << "towards the bone";
    // A real hold that ends clears the flag set by hand above, and the eyes must return exactly to
    // their start.
    Play("hold Bone 0.3\n");
    h.Steps(2);
    EXPECT_FALSE(level.isBoneHolding);
    EXPECT_EQ(level.eyes[0]->anchoredPosition(), eye);
    // With no bone held, the eye is expected at its start plus the dog's own offset of 60, -40.
    level.dog->SetAnchoredPosition(level.dogStartPos + engine::Vector2{60, -40});
    h.Steps(1);
    EXPECT_NEAR((level.eyes[0]->anchoredPosition() - (eye + engine::Vector2{60, -40})).magnitude(), 0.0f, 0.01f)
        << "the eyes go with the dog";
}

// Each measurement averages only its own two seconds: a still start does not water down a fast shake.
TEST_F(PuzzleTest, Level237EachMeasurementStartsAfresh) {
    OpenScene("Level237");
    auto& level = LevelOf<game::Level237>();
    // Time with a still bone, more than two whole measurements. A mean taken since the start would
    // count these 270 frames too, and 120 frames of 40 units would come out at about 12 a frame
    // instead of 40.
    h.Advance(4.5f);
    EXPECT_FALSE(level.isDizzy);
    const engine::Vector2 bone = level.bone->anchoredPosition();
    // The bone flips between 0 and 40, so it travels 40 units in each frame although it never gets
    // far from its place. 120 frames are two seconds.
    for (int frame = 0; frame < 120; ++frame) {
        level.bone->SetAnchoredPosition(bone + engine::Vector2{frame % 2 == 0 ? 40.0f : 0.0f, 0});
        h.Steps(1);
    }
    EXPECT_TRUE(level.isDizzy);
}

// A short burst is averaged over the whole two seconds.
TEST_F(PuzzleTest, Level237AShortBurstIsAveragedOverTwoSeconds) {
    OpenScene("Level237");
    auto& level = LevelOf<game::Level237>();
    const engine::Vector2 bone = level.bone->anchoredPosition();
    // 72 frames of 30 units make 2160 units. Spread over the 120 frames of two seconds that is 18
    // a frame, while an average over the burst alone would give 30.
    for (int frame = 0; frame < 72; ++frame) {  // 1.2 s at 30 units a frame, then still
        level.bone->SetAnchoredPosition(bone + engine::Vector2{frame % 2 == 0 ? 30.0f : 0.0f, 0});
        h.Steps(1);
    }
    // Long enough for the measurement holding the burst to finish before the result is read.
    h.Advance(3.0f);
    EXPECT_FALSE(level.isDizzy);
}

// Tries both sides of the limit with the same piece: 30.5 units away must leave it loose and the
// traffic running, 29 must lock it, stop the cars and start the crossing.
TEST_F(PuzzleTest, Level238TheCrossingSnapsOnlyWithinThirtyUnits) {
    OpenScene("Level238");
    auto& level = LevelOf<game::Level238>();
    const engine::Vector3 place = level.pathPos->position();
    Play("drag Crossing " + std::to_string(place.x + 30.5f) + "," + std::to_string(place.y) + "\n");
    h.Steps(2);
    EXPECT_TRUE(level.path->enabled()) << "30.5 units off stays loose";
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_TRUE(level.GetComponent<engine::AudioSource>()->isPlaying());
    // One car is sampled twice, 0.3 s apart, to show that it is still moving.
    const float x = level.car1->position().x;
    h.Advance(0.3f);
    EXPECT_NE(level.car1->position().x, x) << "the traffic keeps going";
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // The baseline is taken after the loose drop, so the difference at the end belongs to the
    // second drop alone.
    const int snaps = audio.PlayCount("snap");
    Play("drag Crossing " + std::to_string(place.x + 29.0f) + "," + std::to_string(place.y) + "\n");
    h.Steps(1);
    EXPECT_FALSE(level.path->enabled());
    // Exact equality: the piece is moved onto its place and does not stay 29 units off.
    EXPECT_EQ(level.path->transform()->position(), place);
    EXPECT_EQ(level.car1->position(), level.car1Pos->position());
    EXPECT_FALSE(level.GetComponent<engine::AudioSource>()->isPlaying());
    // 2.5 s is shorter than the three-second walk, so a win within it would mean that the level
    // did not wait for the man.
    EXPECT_TRUE(StillUndecided(2.5f)) << "the man crosses first";
    EXPECT_TRUE(PassedOnce());
    // Checked after the pass, so a snap repeated at any time during the crossing would be counted
    // as well.
    EXPECT_EQ(audio.PlayCount("snap") - snaps, 1) << "the piece snaps once";
}

// The man takes three seconds to cross.
TEST_F(PuzzleTest, Level238TheManCrossesInThreeSeconds) {
    OpenScene("Level238");
    auto& level = LevelOf<game::Level238>();
    const engine::Vector3 place = level.pathPos->position();
    Play("drag Crossing " + std::to_string(place.x) + "," + std::to_string(place.y) + "\n");
    h.Steps(1);
    ASSERT_FALSE(level.path->enabled());
    // A third of the way through the walk the man must still be clearly short of his goal, which
    // rules out a jump straight to it.
    h.Advance(1.0f);
    EXPECT_GT((level.man->position() - level.manNextPos->position()).magnitude(), 20.0f);
    // 3.1 s in total, just past the end of the walk.
    h.Advance(2.1f);
    EXPECT_NEAR((level.man->position() - level.manNextPos->position()).magnitude(), 0.0f, 0.5f);
}

// Each car drives across and starts again from where it began.
TEST_F(PuzzleTest, Level238TheTrafficStartsOverFromItsStart) {
    OpenScene("Level238");
    auto& level = LevelOf<game::Level238>();
    // The car drives to the left. Half a second after passing -400 it must be right of 300; a car
    // that turned round would still be near the left side at that point.
    ASSERT_TRUE(h.RunUntil([&] { return level.car1->position().x < -400.0f; }, 3.0f));
    h.Advance(0.5f);
    EXPECT_GT(level.car1->position().x, 300.0f) << "back at the right edge, not on its way back";
}

// Goes through the wrong pairings as well as the right ones: balloon on pan and egg on knife must
// change nothing, while balloon on knife and then egg on pan lead to the win.
TEST_F(PuzzleTest, Level239TheEggOnlyComesAfterTheBalloonPops) {
    OpenScene("Level239");
    Play("drag Balloon Pan\n");  // the pan takes only the egg
    EXPECT_TRUE(StillUndecided(1.5f));
    EXPECT_FALSE(Shown("Egg"));
    Play("drag Balloon Knife\n");
    EXPECT_TRUE(Shown("BalloonBurst"));
    // Past the half second at which the egg appears, but before the balloon goes at one second.
    h.Advance(0.6f);
    EXPECT_EQ(SpriteOf("Hen"), "HenScared");
    EXPECT_TRUE(Shown("Egg"));
    h.Advance(0.5f);
    EXPECT_FALSE(Shown("Balloon"));
    Play("drag Egg Knife\n");  // the knife wants the balloon only
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Egg Pan\n");
    EXPECT_TRUE(Shown("Omelette"));
    EXPECT_FALSE(Shown("Egg"));
    EXPECT_TRUE(PassedOnce());
}

// The pop shows at once; the hen's fright and the egg half a second later; the balloon goes after one.
TEST_F(PuzzleTest, Level239ThePopComesBeforeTheEgg) {
    OpenScene("Level239");
    // The trigger is invoked directly, so the time a scripted drag takes does not blur the delays.
    // The checks then fall at 0.4, 0.6 and 1.1 s after the pop.
    LevelOf<game::Level239>().knife->OnTriggerEnter2d.Invoke(*h.Get("Balloon").GetComponent<engine::Collider2D>());
    EXPECT_TRUE(Shown("BalloonBurst"));
    h.Advance(0.4f);
    EXPECT_FALSE(Shown("Egg"));
    EXPECT_NE(SpriteOf("Hen"), "HenScared");
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("Egg"));
    EXPECT_EQ(SpriteOf("Hen"), "HenScared");
    // At 0.6 s the egg and the balloon are visible together.
    EXPECT_TRUE(Shown("Balloon"));
    h.Advance(0.5f);
    EXPECT_FALSE(Shown("Balloon"));
}

// The grey counter on the circle must not count. After the win the red one is pulled out and put
// back, and there must still be a single effect and a single pass.
TEST_F(PuzzleTest, Level23_redOnlyThePlayersCounterWinsAndOnlyOnce) {
    OpenScene("Level23_red");
    Play("drag GreyCounter RedCircle\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    Solve();
    ASSERT_TRUE(EffectCame(0.5f));
    // The effect has to hang under the board, at the board's own position, and not under the
    // circle.
    EXPECT_EQ(Effect()->transform()->parent(), h.Get("Board").transform()) << "at the circle's parent";
    EXPECT_EQ(Effect()->transform()->position(), h.Get("Board").transform()->position());
    Play("drag RedCounter 540,300\ndrag RedCounter RedCircle\n");
    EXPECT_EQ(EffectCount("RedCorrect(Clone)"), 1);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level24TheKeypadTakesExactlySixtySeven) {
    struct Case {
        const char* keys;
        bool wins;
    };
    // Key0 Key6 Key7 has the value 67 but must fail, so the typed text counts and not the number.
    // The others are reversed, too short, too long and empty; the winning entry shows that the
    // same script can succeed.
    const std::vector<Case> cases = {{"Key0 Key6 Key7", false}, {"Key7 Key6", false}, {"Key6", false},
                                     {"Key6 Key7 Key7", false}, {"", false},          {"Key6 Key7", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        OpenScene("Level24");
        std::string script = "tap Clear\n", keys = c.keys;
        // Splits the key names at spaces: "Key6 Key7" gives a tap on Key6, then one on Key7, and
        // an empty string gives none.
        for (std::size_t at = 0; at < keys.size();) {
            std::size_t end = keys.find(' ', at);
            // Without this the last name would leave end at npos, end + 1 would wrap to 0 and the
            // loop would start over for ever.
            if (end == std::string::npos) end = keys.size();
            script += "tap " + keys.substr(at, end - at) + "\n";
            at = end + 1;
        }
        Play(script + "tap OK\n");
        if (c.wins) {
            EXPECT_FALSE(h.Get("OK").GetComponent<engine::Button>()->interactable());
            EXPECT_TRUE(PassedOnce());
        } else {
            EXPECT_TRUE(Shown("WrongIcon(Clone)"));
            // Leaves time for a late pass to show up, and for the OK button to be usable again.
            h.Advance(2.0f);
            EXPECT_EQ(Passes(), 0);
            EXPECT_TRUE(h.Get("OK").GetComponent<engine::Button>()->interactable());
        }
    }
}

// Separates the text from the sound: six taps leave five digits but six clicks.
TEST_F(PuzzleTest, Level24ASixthDigitIsIgnoredButClicks) {
    OpenScene("Level24");
    Play("tap Key1\ntap Key2\ntap Key3\ntap Key4\ntap Key5\ntap Key6\n");
    EXPECT_EQ(TextOf("InputField"), "12345");
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("button_click"), 6);
    Play("tap OK\n");
    EXPECT_EQ(TextOf("InputField"), "12345") << "a wrong OK keeps the text";
    Play("tap Clear\n");
    EXPECT_EQ(TextOf("InputField"), "");
    // The count is still 6 after one OK and one Clear.
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("button_click"), 6) << "OK and clear are silent";
    Solve();
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level240TheBalloonMustComeWithinAHundredUnits) {
    OpenScene("Level240");
    auto& level = LevelOf<game::Level240>();
    // The baby's position is the centre of the distance check, and both drops differ from it in x
    // alone.
    const engine::Vector3 baby = level.baby->transform()->position();
    Play("drag Balloon " + std::to_string(baby.x + 100.0f) + "," + std::to_string(baby.y) + "\n");
    // Lets the level look at the dropped balloon before the result is read.
    h.Steps(2);
    EXPECT_FALSE(level.success) << "exactly 100 away does not count";
    EXPECT_TRUE(level.GetComponent<engine::AudioSource>()->isPlaying());
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    Play("drag Balloon " + std::to_string(baby.x + 99.0f) + "," + std::to_string(baby.y) + "\n");
    EXPECT_TRUE(level.success);
    EXPECT_EQ(audio.PlayCount("level240_giggle"), 1);
    EXPECT_EQ(SpriteOf("Baby"), "BabyHappy");
    EXPECT_FALSE(Shown("Tears"));
    // The balloon is moved to its marked place and does not stay 99 units beside the baby.
    EXPECT_EQ(level.balloon->transform()->position(), level.balloonPos->position());
    EXPECT_FALSE(level.GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
    EXPECT_TRUE(PassedOnce());
}

// Follows one count through the whole test: 0 stays 0 on minus, one dragged and seven plain
// presses make 8, which is wrong, and one more makes 9, which wins.
TEST_F(PuzzleTest, Level241CountsOnReleaseNeverBelowNoughtAndKeepsAWrongCount) {
    OpenScene("Level241");
    EXPECT_EQ(TextOf("Count"), "0");
    Play("tap Minus\n");
    EXPECT_EQ(TextOf("Count"), "0");
    const engine::Vector3 panel = h.Get("Panel").transform()->position();
    Play("drag Plus 770,360\n");  // the press on a button takes the panel along
    // Shows that the panel really moved, so the count of 1 comes from a press that was also a
    // drag.
    EXPECT_GT((h.Get("Panel").transform()->position() - panel).magnitude(), 100.0f);
    EXPECT_EQ(TextOf("Count"), "1") << "counted on release";
    EXPECT_FALSE(LevelOf<game::Level241>().submitarea->dragging);
    for (int i = 0; i < 7; ++i) Play("tap Plus\n");
    Play("tap Submit\n");  // 8
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    EXPECT_EQ(TextOf("Count"), "8");
    // Time for a pass wrongly triggered by the 8 to appear.
    h.Advance(1.5f);
    EXPECT_EQ(Passes(), 0);
    Play("tap Plus\n");
    // Pressed by hand to look at the state between press and release: for half a second no effect
    // may come and the button stays usable, and the release then locks it.
    const int finger = h.input().Press("Submit");
    h.Advance(0.5f);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 0) << "the answer is given on release";
    EXPECT_TRUE(h.Get("Submit").GetComponent<game::ButtonExtended>()->interactable);
    h.input().Release(finger);
    EXPECT_FALSE(h.Get("Submit").GetComponent<game::ButtonExtended>()->interactable);
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
