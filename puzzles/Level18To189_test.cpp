// The levels from Level18 to Level189: the sick monkey, the clock, the laughing child, the sad
// horse, the buttons, the springs, the race, the hidden name, the hair and the apples.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level180.h"
#include "puzzles/Level181.h"
#include "puzzles/Level183.h"
#include "puzzles/Level185.h"
#include "puzzles/Level188_Hair.h"
#include "puzzles/Level189.h"
#include "puzzles/Level187.h"
#include "puzzles/Level189.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using game::Strings;
using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;


// The effects of one name standing on an object's world position.
int EffectsAt(std::string_view effect, const char* object) {
    const engine::Vector3 at = engine::GameObject::Find(object)->transform()->position();
    int n = 0;
    // Each comparison adds 0 or 1. Distance is taken in world space, so it does not matter which
    // parent the effect was put under.
    for (auto* e : engine::FindObjectsOfType<game::AutoDestroySelf>())
        n += e->gameObject()->name() == effect && (e->transform()->position() - at).magnitude() < 0.01f;
    return n;
}

// Uses two of the monkeys to show that a wrong tap leaves the level open, then checks that a slow
// turn does nothing and a jolt swaps Monkey5 for the sick one.
TEST_F(PuzzleTest, Level18EveryMonkeyIsWrongUntilTheShakeShowsTheSickOne) {
    OpenScene("Level18");
    for (const char* monkey : {"Monkey1", "Monkey5"}) {
        SCOPED_TRACE(monkey);
        Play(std::string("tap ") + monkey + "\n");
        EXPECT_TRUE(Shown("MonkeyWrong(Clone)"));
        EXPECT_EQ(EffectsAt("MonkeyWrong(Clone)", monkey), 1) << "the mark sits on the monkey tapped";
    }
    EXPECT_EQ(EffectCount("MonkeyWrong(Clone)"), 2) << "a mark each, nothing reset";
    // The same device turned without a jolt: neither the picture nor the log may react.
    Play("tilt 0 -1 0\nwait 0.3\ntilt 1 0 0\nwait 0.3\n");  // turned slowly: no shake
    EXPECT_FALSE(Shown("MonkeySick"));
    EXPECT_FALSE(h.log().Contains("Shake event detected at time "));
    Play("shake\nwait 0.2\nshake\n");  // a long jolt: swapped once
    EXPECT_FALSE(Shown("Monkey5"));
    EXPECT_TRUE(Shown("MonkeySick"));
    EXPECT_TRUE(Shown("Monkey4"));
    const auto lines = h.log().Messages();
    // The detector logs more than once during the jolt, which proves that the single swap comes
    // from the level and not from a single event.
    EXPECT_GT(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& m) { return m.find("Shake event detected at time ") != std::string::npos; }),
              1)
        << "a line for every frame of the jolt";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // The second tap has to find the button locked, so one tick appears, not two.
    Play("tap MonkeySick\ntap MonkeySick\n");
    EXPECT_FALSE(h.Get("MonkeySick").GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(EffectCount("MonkeyCorrect(Clone)"), 1);
    EXPECT_EQ(MostEffectsUntilPassed("MonkeyCorrect(Clone)"), 1);
    h.Advance(1.0f);
    EXPECT_EQ(Passes(), 1);
}

// Holds one finger down and checks the rubbing timer in each situation: moving, resting, and let
// go.
TEST_F(PuzzleTest, Level181ARubMovesThroughTheStagesAndALetGoStartsOver) {
    OpenScene("Level181");
    auto& level = LevelOf<game::Level181>();
    auto& in = h.input();
    const engine::Vector2 belly = in.ScreenPositionOf("Belly");
    int finger = in.Press(belly);
    in.MoveTo(finger, belly + engine::Vector2(400, 0), 1.2f);  // about a second of rubbing
    EXPECT_EQ(SpriteOf("Kid"), "KidSmiling");
    EXPECT_EQ(level.glass1Stage, 1);
    // Kept so that the exact comparison after 1.5 still seconds shows that time alone adds
    // nothing.
    const float rubbed = level.glass1Timer;
    h.Advance(1.5f);  // the finger held still
    EXPECT_EQ(level.glass1Timer, rubbed);
    EXPECT_EQ(SpriteOf("Kid"), "KidSmiling");
    in.Release(finger);
    EXPECT_EQ(SpriteOf("Kid"), "KidGrumpy");
    EXPECT_EQ(level.glass1Timer, 0.0f);
    EXPECT_FALSE(h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying("level181_tickle"));
    // Nearly two seconds, then let go: nothing kept.
    finger = in.Press(belly);
    // Stopping at 1.9 seconds, just before the end, shows that progress is lost even when the
    // level is nearly done.
    in.MoveTo(finger, belly + engine::Vector2(-500, -500), 1.9f);
    in.Release(finger);
    EXPECT_EQ(level.glass1Stage, 0);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    // Solve returns before the tick is due, so the sound and picture of the laugh can be checked
    // first.
    EXPECT_EQ(Effect(), nullptr) << "the tick comes a second after the laugh";
    EXPECT_FALSE(h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying("level181_tickle"));
    EXPECT_EQ(SpriteOf("Kid"), "KidLaughing");
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level181_laugh"), 1);
    EXPECT_TRUE(PassedOnce());
}

// Calls the angle function directly, with no scene. Inside a sector the hand takes the hour mark
// in the middle: 20 lies between 15 and 45, whose middle is 30, so the rotation is 360 - 30 = 330.
TEST_F(PuzzleTest, Level180TheHandPointsAtTheHourMarkOfTheFingersSector) {
    struct Case {
        float a, rotation;
    };
    // Values exactly on a sector border, such as 15, 45 or -75, belong to neither side and give 0.
    // The neighbours 14.9 and 15.1 pin down where the change happens.
    const Case cases[] = {{0, 0},     {14.9f, 0},   {15, 0},     {15.1f, 330}, {20, 330},   {44.9f, 330}, {45, 0},
                          {46, 300},  {90, 270},    {105, 0},    {120, 240},   {150, 210},  {165, 0},     {166, 180},
                          {180, 180}, {-166, 180},  {-165, 0},   {-164, 150},  {-120, 120}, {-90, 90},    {-75, 0},
                          {-60, 60},  {-20, 30},    {-15, 0},    {-45, 0}};
    for (const Case& c : cases) EXPECT_EQ(game::Level180::HandRotation(c.a), c.rotation) << c.a << " degrees";
}

TEST_F(PuzzleTest, Level180HeldAtOneTheHandTurnsButOnlyTwelveWins) {
    OpenScene("Level180");
    auto& in = h.input();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    auto& hand = *h.Get("MinuteHand").transform();
    const engine::Vector2 centre(540, 960);
    // Twenty degrees from straight up, inside the sector of one o'clock.
    const float r = 300.0f, a = 20.0f * engine::Mathf::Deg2Rad;
    const int finger = in.Press(in.ScreenPositionOf("MinuteHand"));
    EXPECT_TRUE(audio.IsClipPlaying("level180_winding"));
    // Sine goes to x and cosine to y because the angle starts at twelve and runs clockwise: the
    // finger ends about 103 right of the centre and 282 above it.
    in.MoveTo(finger, centre + engine::Vector2(r * std::sin(a), r * std::cos(a)), 0.4f);
    EXPECT_NEAR(hand.localEulerAngles().z, 330.0f, 0.01f) << "at one";
    // Longer than the one second after which twelve would bring the tick, so its absence means one
    // o'clock does not count.
    h.Advance(1.5f);
    EXPECT_EQ(Effect(), nullptr);
    in.Release(finger);
    EXPECT_FALSE(audio.IsClipPlaying("level180_winding"));
    Solve();
    EXPECT_NEAR(hand.localEulerAngles().z, 0.0f, 0.01f);
    // After the win a drag no longer turns the hand.
    Play("drag MinuteHand 900,960 0.4\n");
    EXPECT_NEAR(hand.localEulerAngles().z, 0.0f, 0.01f);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level180AtTwelveTheTickComesASecondLaterAndTheWindingGoesOnUntilLetGo) {
    OpenScene("Level180");
    auto& in = h.input();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    const int finger = in.Press(in.ScreenPositionOf("MinuteHand"));
    // This point is 20 right of the centre and 390 above, about 3 degrees off the vertical, so it
    // falls in the sector of twelve.
    in.MoveTo(finger, engine::Vector2(560, 1350));
    ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::Level180>().over; }, 0.1f)) << "at twelve";
    // Checks at 0.9 seconds and then up to 1.1 bracket the one-second delay. The finger stays down
    // throughout, to show that the winding sound follows the hold and not the win.
    h.Advance(0.9f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(audio.IsClipPlaying("level180_winding")) << "still held";
    EXPECT_TRUE(EffectCame(0.2f));
    in.Release(finger);
    EXPECT_FALSE(audio.IsClipPlaying("level180_winding"));
    EXPECT_TRUE(PassedOnce());
}

// Tries the two distractions first and checks that the level is still open before the star is
// swiped.
TEST_F(PuzzleTest, Level182TheBranchSpringsBackAndOnlyTheStarWins) {
    OpenScene("Level182");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    const engine::Vector2 branch = At("Branch");
    Play("drag Branch HorseSad\n");
    // Gives the spring-back time to finish; the position must then match the starting one exactly.
    h.Advance(1.1f);
    EXPECT_EQ(At("Branch"), branch);
    // The second tap comes 0.3 seconds into a spell of 1.5, so the sound count has to stay at 1.
    Play("tap Wizard\nwait 0.3\ntap Wizard\n");  // while the spell runs
    EXPECT_EQ(audio.PlayCount("level182_spell"), 1);
    // Past the end of the spell the wizard answers again, and the count goes to 2.
    h.Advance(1.5f);
    Play("tap Wizard\n");
    EXPECT_EQ(audio.PlayCount("level182_spell"), 2);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    EXPECT_FALSE(Shown("Star"));
    EXPECT_TRUE(Shown("ShootingStar"));
    // By now the fade is over, but the tick is not due: 0.6 here plus up to 0.5 below bracket one
    // second after the swipe.
    h.Advance(0.6f);
    EXPECT_EQ(h.Get("HorseHappy").GetComponent<engine::Image>()->color().a, 1.0f);
    EXPECT_EQ(h.Get("HorseSad").GetComponent<engine::Image>()->color().a, 0.0f);
    EXPECT_EQ(Effect(), nullptr) << "a second after the swipe";
    EXPECT_TRUE(EffectCame(0.5f));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level183EachButtonCountsOnceAndTheLastWins) {
    OpenScene("Level183");
    auto& level = LevelOf<game::Level183>();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // On the horse, away, and on again: the second contact finds the emitter switched off, hence
    // one neigh.
    Play("drag Snake Horse\ndrag Snake 100,300\ndrag Snake Horse\n");
    EXPECT_EQ(audio.PlayCount("level183_neigh"), 1) << "the horse is frightened once";
    EXPECT_TRUE(level.horse->GetCurrentAnimatorStateInfo(0).IsName("anim")) << "it rears";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // Stops one short of the six, so the repeated taps below would win the level if a button could
    // count twice.
    for (int i = 1; i <= 5; ++i) Play("tap Button" + std::to_string(i) + "\n");
    auto* first = h.Get("Button1").GetComponent<game::ButtonExtended>();
    EXPECT_FALSE(first->interactable);
    EXPECT_FALSE(first->GetComponent<engine::Image>()->raycastTarget);
    int ticks = 0;
    // Filters by parent, since five ticks are on the screen and just one may belong to Button1.
    for (auto* e : engine::FindObjectsOfType<game::AutoDestroySelf>()) ticks += e->transform()->parent() == first->transform();
    EXPECT_EQ(ticks, 1) << "the tick is the button's";
    Play("tap Button1\ntap Button3\n");  // again: counted already
    EXPECT_EQ(level.count, 5);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 5) << "a tick kept on each";
    // Leaves the ticks time to vanish if their long lifetime had not been set.
    h.Advance(4.0f);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 5);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("tap Button6\n");
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    // Six from the buttons and one from the level itself.
    EXPECT_EQ(EffectCount("Correct(Clone)"), 7) << "the level's tick at once";
    EXPECT_TRUE(PassedOnce());
}

// Places the hat by hand at, inside and beyond the limits, then tests the sounds and the key
// separately.
TEST_F(PuzzleTest, Level184TheItemsStayBetweenTheirBoundsAndTheSpringsFollow) {
    OpenScene("Level184");
    struct Case {
        float x, y, held;  // x stays whatever it is
    };
    // The scene's band is -200 to 650. The last two rows put x far to either side to show that it
    // is not clamped.
    const Case cases[] = {{-100, -500, -200}, {-100, -200, -200}, {-100, 300, 300},
                          {-100, 650, 650},   {-100, 900, 650},   {-400, 300, 300}, {700, 300, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Rect("Hat").SetAnchoredPosition({c.x, c.y});
        // One step is enough for the level to clamp the hat and for the spring to follow. At the
        // lower limit the spring measures 900 + 200 = 1100.
        h.Steps(1);
        EXPECT_EQ(Rect("Hat").anchoredPosition(), engine::Vector2(c.x, c.held));
        EXPECT_EQ(Rect("HatSpring").sizeDelta().y, 900.0f - c.held) << "stretched to the hat in the same frame";
    }
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    auto& in = h.input();
    const int finger = in.Press("Lamp");
    // The lamp goes to the very spot that opens the door for the key, so the outcome depends on
    // the item and not on the place.
    in.MoveTo(finger, in.ScreenPositionOf("Lock"), 0.3f);
    EXPECT_EQ(audio.PlayCount("level184_stretch"), 1) << "grabbed";
    EXPECT_EQ(audio.PlayCount("level184_boing"), 0);
    in.Release(finger);  // only the key opens
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_EQ(audio.PlayCount("level184_stretch"), 1);
    EXPECT_EQ(audio.PlayCount("level184_boing"), 1);
    // Set down directly, without a finger, so the contact alone has to open the door.
    h.Get("Key").transform()->SetPosition(h.Get("Lock").transform()->position());
    ASSERT_TRUE(h.RunUntil([] { return !Shown("Key"); }, 0.2f));
    EXPECT_EQ(audio.PlayCount("level184_door"), 1);
    // Quiet for 0.4 seconds and a tick within the next 0.2 bracket the half-second delay.
    EXPECT_TRUE(StillUndecided(0.4f)) << "the door opens half a second before the tick";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(PassedOnce());
}

// Lets the hare win once, checks that the race restarts from the beginning, and then solves the
// level late in the second race.
TEST_F(PuzzleTest, Level185TheHareWinsARaceUntilTheRocketFires) {
    OpenScene("Level185");
    auto& level = LevelOf<game::Level185>();
    const engine::Vector3 hare = h.Get("Hare").transform()->position();
    const engine::Vector3 turtle = h.Get("Turtle").transform()->position();
    h.Advance(1.0f);
    EXPECT_EQ(h.Get("Shell").transform()->position().x, h.Get("Turtle").transform()->position().x) << "the shell rides along";
    // A tap is no swipe, so the shell stays and catches it. The flame staying dark proves that the
    // rocket beneath was not pressed.
    Play("tap Shell\n");  // the rocket lies under the shell
    EXPECT_FALSE(Shown("Flame1"));
    // One second has passed already, so this window reaches beyond the hare's run of 2 seconds.
    ASSERT_TRUE(EffectCame(1.5f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    EXPECT_FALSE(level.rocketBtn->interactable);
    // The next race starts once the cross has gone, so the reset can be checked only after that.
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    // A margin, because the new race may already have moved the racers a little by the time they
    // are read.
    EXPECT_NEAR(h.Get("Hare").transform()->position().x, hare.x, 20.0f) << "the race starts again";
    EXPECT_NEAR(h.Get("Turtle").transform()->position().x, turtle.x, 20.0f);
    EXPECT_TRUE(level.rocketBtn->interactable);
    h.Advance(0.5f);
    EXPECT_GT(h.Get("Hare").transform()->position().x, hare.x + 50.0f) << "and the hare runs again";
    // Late: the hare well on its way, the shell off and the rocket lit.
    h.Advance(0.4f);
    // About 0.9 seconds of the race are gone, and the solution itself waits 0.6, so the rocket is
    // lit shortly before the hare's 2 seconds end.
    Solve();
    EXPECT_TRUE(Shown("Flame1"));
    EXPECT_TRUE(Shown("HareShocked"));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level185TheTurtleRunsAtHalfTheHaresPaceAndTheRocketStopsTheHare) {
    OpenScene("Level185");
    auto x = [](const char* name) { return engine::GameObject::Find(name)->transform()->position().x; };
    const float hare0 = x("Hare"), turtle0 = x("Turtle");
    // Working with fractions of each run keeps the pace check free of the scale between world and
    // canvas units.
    const float hareRun = x("RabbitFinish") - hare0, turtleRun = x("TurtleFinish") - turtle0;
    h.Advance(0.8f);
    // After 0.8 seconds the hare has done 0.4 of its way and the turtle 0.2.
    EXPECT_NEAR((x("Turtle") - turtle0) / turtleRun, 0.5f * (x("Hare") - hare0) / hareRun, 0.03f) << "4 s against 2 s";
    Play("swipe Shell up 200\n");
    // The turtle runs on after the swipe, so an unchanged x shows that the shell has been let go.
    const float shellOff = x("Shell");
    h.Advance(0.3f);
    EXPECT_EQ(x("Shell"), shellOff) << "off the turtle it no longer rides along";
    EXPECT_GT(x("Turtle"), shellOff + 20.0f);
    Play("tap Rocket\n");
    // The turtle is read in anchored units because the rocket's speed is given in them: half a
    // second at 1000 makes 500, and the check below asks for just 300.
    const float hare = x("Hare"), turtle = Rect("Turtle").anchoredPosition().x;
    h.Advance(0.5f);
    EXPECT_EQ(x("Hare"), hare) << "the hare stops in shock";
    EXPECT_GT(Rect("Turtle").anchoredPosition().x - turtle, 300.0f) << "off at 1000 a second";
    EXPECT_EQ(Effect(), nullptr);
    // Together with the 0.5 above this makes 0.9 seconds, so the tick has to fall around the
    // one-second mark.
    h.Advance(0.4f);
    EXPECT_EQ(Effect(), nullptr) << "a second after the rocket";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Correct(Clone)");
    EXPECT_TRUE(PassedOnce());
}

// Puts the hair straight at a position and lets one step decide. Pairs such as 369 and 370 test
// both sides of a limit.
TEST_F(PuzzleTest, Level188_HairLeavesByTheFirstEdgeItReaches) {
    struct Case {
        engine::Vector2 at;
        engine::Vector2 away;  // zero: stays
    };
    // The canvas is 1080 x 1920: 370 from the centre is near the right side, -370 the left,
    // 925 the top, -925 the bottom.
    const Case cases[] = {{{369, 0}, {0, 0}},     {{370, 0}, {500, 0}},   {{-370, 0}, {-500, 0}},  {{0, 925}, {0, 500}},
                          {{0, -925}, {0, -500}}, {{0, 924}, {0, 0}},     {{400, 930}, {500, 0}}, {{-400, -930}, {-500, 0}}};
    // The last two cases lie past a side and past the top or bottom at once; the side has to win.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        OpenScene("Level188_Hair");
        Rect("Hair").SetAnchoredPosition(c.at);
        h.Steps(1);
        const bool leaves = c.away != engine::Vector2(0, 0);
        EXPECT_EQ(LevelOf<game::Level188_Hair>().moved, leaves);
        EXPECT_EQ(Shown("BabyHappy"), leaves);
        if (!leaves) continue;
        // The trip of 500 at 150 a second takes about 3.33 seconds, so the hair has arrived.
        h.Advance(3.5f);  // 500 at 150 a second
        EXPECT_NEAR((Rect("Hair").anchoredPosition() - c.at - c.away).magnitude(), 0.0f, 0.01f);
        // The pass is awaited before the next case reopens the level, and counted from here
        // because earlier cases have already added theirs.
        const long before = Passes();
        EXPECT_TRUE(h.RunUntil([&] { return Passes() == before + 1; }, 3.0f));
        h.Advance(1.0f);
    }
}

TEST_F(PuzzleTest, Level188_HairAPullOverFiftyChangesThePictureOnce) {
    OpenScene("Level188_Hair");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    const engine::Vector2 start = Rect("Hair").anchoredPosition();
    // The offset (30, 40) is exactly 50 long and the limit must be exceeded; (30, 41) is about
    // 50.8 and does so.
    Rect("Hair").SetAnchoredPosition(start + engine::Vector2(30, 40));  // exactly 50
    h.Steps(1);
    EXPECT_EQ(SpriteOf("Hair"), "Hair");
    Rect("Hair").SetAnchoredPosition(start + engine::Vector2(30, 41));
    h.Steps(1);
    // Back at the start the distance is 0, yet the pulled picture has to stay.
    Rect("Hair").SetAnchoredPosition(start);  // let go where it was
    h.Steps(2);
    EXPECT_EQ(SpriteOf("Hair"), "HairPulled");
    EXPECT_EQ(audio.PlayCount("level188_blink"), 1);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    // The drag is switched off on leaving, so a finger still holding the hair cannot fight the
    // exit tween.
    EXPECT_FALSE(h.Get("Hair").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(audio.PlayCount("level188_whoosh"), 1);
    EXPECT_EQ(audio.PlayCount("level188_blink"), 1) << "pulled far again: the picture changed once";
    ASSERT_TRUE(EffectCame(1.2f));
    EXPECT_EQ(Effect()->transform()->parent(), h.Get("Hair").transform()->parent());
    EXPECT_TRUE(PassedOnce());
}

// Catches two apples and misses the third, then checks that the fail brings everything back and
// the level can still be solved.
TEST_F(PuzzleTest, Level189TwoApplesOfThreeFailAndTheResetMakesAllReady) {
    OpenScene("Level189");
    auto& level = LevelOf<game::Level189>();
    const engine::Vector2 apple3 = At("Apple3");
    // The second shake falls within the pause of 1.5 seconds, so the count stays at 1.
    Play("shake\ndrag Basket 290,1050\nshake\n");  // the second within 1.5 s
    EXPECT_EQ(level.count, 1);
    // The basket remains under the second apple for the third shake, so the third one falls past
    // it.
    Play("waitfor InBasket1\nwait 1.5\nshake\ndrag Basket 590,1050\nwaitfor InBasket2\nwait 1.5\nshake\n");
    EXPECT_EQ(level.count, 3);
    // The pause is over after 1.6 seconds while the verdict at 2.5 is still to come, so a fourth
    // shake would be accepted if the pause were the sole limit.
    h.Advance(1.6f);
    // A fourth drops nothing, even from a tree that holds a fourth apple.
    const auto spare = level.apples[0];
    // With three apples the size check alone would stop a fourth shake. A fourth entry leaves that
    // to the limit of three drops; it is removed again before the reset.
    level.apples.push_back(spare);
    Play("shake\n");
    EXPECT_EQ(level.count, 3);
    level.apples.pop_back();
    ASSERT_TRUE(EffectCame(2.0f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_EQ(level.count, 0);
    EXPECT_EQ(level.countInBasket, 0);
    EXPECT_TRUE(Shown("Apple1") && Shown("Apple2") && Shown("Apple3"));
    EXPECT_FALSE(Shown("InBasket1") || Shown("InBasket2"));
    // The missed apple was still falling when the reset came, so an exact match shows that its
    // fall was stopped as well.
    EXPECT_EQ(At("Apple3"), apple3);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // Back to the basket's starting place, 540 and 960 - 700 = 260, so the solution runs as on a
    // fresh level.
    Play("drag Basket 540,260\n");
    Solve();
    EXPECT_TRUE(PassedOnce());
}

// Leaves the basket where it starts and lets the apples' own columns decide what is caught.
TEST_F(PuzzleTest, Level189TheBasketFillsInCatchOrderAndTheVerdictComesLater) {
    OpenScene("Level189");
    // The basket spans x from -130 to 130. The first apple falls at -250 and misses, the second at
    // 50 and lands in it.
    Play("shake\nwait 1.6\nshake\n");  // the first falls past the basket, the second into it
    // The fall covers more than 1000 units at 250 a second, so it takes over 4 seconds.
    ASSERT_TRUE(h.RunUntil([] { return Shown("InBasket1"); }, 6.0f));
    EXPECT_FALSE(Shown("InBasket2")) << "the first picture for the first catch";
    EXPECT_FALSE(LevelOf<game::Level189>().apples[1]->GetComponent<engine::AudioSource>()->isPlaying()) << "a caught apple falls silent";
    Play("shake\n");
    // Still open at 2.3 seconds and decided by 2.7, which brackets the 2.5 of the verdict. One
    // catch out of three must be a fail.
    EXPECT_TRUE(StillUndecided(2.3f)) << "2.5 s after the third drop";
    ASSERT_TRUE(EffectCame(0.4f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
}

// Tries the four doors, solves the level, and then repeats both kinds of input to show that
// neither has an effect after the win.
TEST_F(PuzzleTest, Level187EveryDoorIsWrongAndTheNameWinsOnce) {
    OpenScene("Level187");
    for (const char* door : {"Door1", "Door2", "Door3", "Door4"}) {
        SCOPED_TRACE(door);
        Play(std::string("tap ") + door + "\n");
        EXPECT_EQ(EffectsAt("Wrong(Clone)", door), 1);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    }
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 4) << "a mark at each door, nothing reset";
    // Lets the wrong marks disappear, so the later count of 0 speaks for the tap made after the
    // win.
    h.Advance(3.5f);
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // Taken as a baseline, because snaps played before this point must not count.
    const int snaps = audio.PlayCount("snap");
    Solve();
    EXPECT_FALSE(h.Get("Jason").GetComponent<engine::Text>()->enabled()) << "the name is gone";
    EXPECT_EQ(h.Get("ResultText").GetComponent<engine::Text>()->text(), Strings::Get("custom5_187"));
    EXPECT_EQ(audio.PlayCount("snap") - snaps, 1);
    Play("tap Door2\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 0) << "the doors no longer answer";
    EXPECT_FALSE(h.Get("Door2").GetComponent<engine::Button>()->interactable());
    // Pushed off the curtain and back: a second contact, decided already.
    const engine::Vector3 on = h.Get("Jason").transform()->position();
    // Far enough away to end the contact. The two steps let the physics notice it, so moving back
    // really is a new entry.
    h.Get("Jason").transform()->SetPosition(on + engine::Vector3(3000, 0, 0));
    h.Steps(2);
    h.Get("Jason").transform()->SetPosition(on);
    h.Steps(2);
    EXPECT_EQ(audio.PlayCount("snap") - snaps, 1);
    ASSERT_TRUE(EffectCame(1.2f));
    // The tick hangs beside the name, under the same parent, and not on the name itself.
    EXPECT_EQ(Effect()->transform()->parent()->gameObject()->name(), h.Get("Jason").transform()->parent()->gameObject()->name());
    EXPECT_TRUE(PassedOnce());
}

// Moves the name onto the curtain directly, so the delay is measured from the contact without the
// time of a drag.
TEST_F(PuzzleTest, Level187TheTickComesASecondAfterTheContact) {
    OpenScene("Level187");
    h.Get("Jason").transform()->SetPosition(h.Get("Curtain").transform()->position());
    ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::Level187>().over; }, 0.2f));
    // Open for 0.9 seconds, decided within the next 0.2: the delay is one second.
    EXPECT_TRUE(StillUndecided(0.9f));
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level187TheClosingTextIsShapedInArabic) {
    // The game is booted before the language is set, and the scene is opened last so that it runs
    // in Arabic from its start.
    h.Boot();
    Strings::SetCurLang(Strings::Language::AR);
    OpenScene("Level187");
    Solve();
    const std::string text = h.Get("ResultText").GetComponent<engine::Text>()->text();
    // First makes sure that shaping changes this text at all; without that, the equality below
    // would also hold for unshaped text.
    EXPECT_NE(text, Strings::Get("custom5_187")) << "written as it is stored, the letters stay unjoined";
    EXPECT_EQ(text, Strings::FixArabic(Strings::Get("custom5_187")));
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
