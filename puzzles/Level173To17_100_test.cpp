// The levels from Level173 to Level17_100: the pumped balls, the falling halves, the stone, the
// phone, the sevens, the race, the skydivers and the piggy bank.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level173.h"
#include "puzzles/Level176.h"
#include "puzzles/Level177.h"
#include "puzzles/Level178.h"
#include "puzzles/Level179.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using testkit::LevelOf;

// Reading x alone is enough, since Level173 scales a ball by one factor on all axes. Find's result
// is used unchecked here and in Draggable, so the name must belong to an object in the open scene.
float ScaleOf(const char* name) { return engine::GameObject::Find(name)->transform()->localScale().x; }
bool Draggable(const char* name) { return engine::GameObject::Find(name)->GetComponent<game::DraggableItem>()->enabled(); }

TEST_F(PuzzleTest, Level173APumpTooManyStartsBothBallsAgain) {
    OpenScene("Level173");
    auto& level = LevelOf<game::Level173>();
    // The 0.7 seconds outlast the ball's 0.5 second flight home, so after each call the ball is at
    // rest and can be dragged again.
    auto pump = [&](const char* ball) {
        Play(std::string("drag ") + ball + " Pump\n");
        h.Advance(0.7f);
    };
    const engine::Vector2 home = At("SmallBall");
    pump("SmallBall");
    EXPECT_EQ(level.top3Count, 1);
    EXPECT_EQ(level.top1Count, 0) << "the other ball's count stays";
    EXPECT_FLOAT_EQ(ScaleOf("SmallBall"), 1.125f);
    EXPECT_EQ(At("SmallBall"), home) << "flown back";
    EXPECT_TRUE(Draggable("SmallBall"));
    pump("BigBall");
    pump("BigBall");
    // 1.5 + 2 * 0.375 = 2.25: the big ball is at its limit of two, which is still allowed.
    EXPECT_FLOAT_EQ(ScaleOf("BigBall"), 2.25f);
    EXPECT_EQ(Effect(), nullptr);
    // Played without the lambda's extra wait, so the checks that follow see the reset straight
    // after the contact.
    Play("drag BigBall Pump\n");
    EXPECT_TRUE(Shown("Wrong(Clone)")) << "a third time for the big one";
    EXPECT_EQ(level.top1Count, 0);
    EXPECT_EQ(level.top3Count, 0);
    EXPECT_FLOAT_EQ(ScaleOf("BigBall"), 1.5f) << "at once, before the cross has gone";
    EXPECT_FLOAT_EQ(ScaleOf("SmallBall"), 0.75f);
    h.Advance(3.5f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    // The solution ends on a drag with no wait, so the last ball may still be in flight. 0.6
    // seconds let the move finish, and its end must not enable dragging once the level is over.
    h.Advance(0.6f);
    EXPECT_FALSE(Draggable("BigBall") || Draggable("SmallBall")) << "home again, they stay put";
    EXPECT_FLOAT_EQ(ScaleOf("BigBall"), 2.25f);
    EXPECT_FLOAT_EQ(ScaleOf("SmallBall"), 2.25f);
    EXPECT_TRUE(Shown("KidsHappy"));
    EXPECT_FALSE(Shown("KidsCrying"));
    // One small and two big pumps sound before the mistake, then the solution's two and four. The
    // third big pump is silent, because Check shows the wrong mark instead of playing the clip.
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level173_pump"), 3 + 6);
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 0);
}

// A finger that stays on the pump after the ball touched it holds nothing: the ball flies home.
TEST_F(PuzzleTest, Level173APumpTakesTheBallFromTheFinger) {
    OpenScene("Level173");
    const engine::Vector2 home = At("BigBall");
    const int finger = h.input().Press("BigBall");
    h.input().MoveTo(finger, h.input().ScreenPositionOf("Pump"), 0.3f);
    // Nothing is released during this time: the drag ends because Grow calls OnPointerUp itself,
    // and the 0.5 second move then fits into the 0.7.
    h.Advance(0.7f);
    EXPECT_EQ(LevelOf<game::Level173>().top1Count, 1);
    EXPECT_EQ(At("BigBall"), home);
    h.input().Release(finger);
    EXPECT_EQ(LevelOf<game::Level173>().top1Count, 1);
}

TEST_F(PuzzleTest, Level174TheHalvesMeetOnlyWhenTheLowerOneIsHeld) {
    OpenScene("Level174");
    // At 250 units a second, nine seconds cover 2250 units, more than one full round of 1920 + 150
    // = 2070, so the 700 unit gap is also tested across the wrap of each half.
    EXPECT_TRUE(StillUndecided(9.0f)) << "at one speed they never meet";
    // The lower half held: it stops; the upper one comes down onto it.
    const int finger = h.input().Press("BottomHalf");
    const engine::Vector2 held = At("BottomHalf");
    h.Advance(0.5f);
    EXPECT_EQ(At("BottomHalf"), held);
    ASSERT_TRUE(h.RunUntil([] { return Shown("GreenButton"); }, 9.0f));
    EXPECT_EQ(Effect(), nullptr) << "the tick a second later";
    EXPECT_FALSE(Shown("TopHalf"));
    EXPECT_FALSE(Shown("BottomHalf"));
    // The halves are 150 high, so they touch with their centres 150 apart; the tolerance covers
    // the distance fallen before the contact is noticed.
    EXPECT_NEAR(At("GreenButton").y, held.y + 150.0f, 15.0f) << "where the upper half landed";
    h.input().Release(finger);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level174AHalfLeavingTheBottomComesInAtTheTop) {
    OpenScene("Level174");
    // Wholly below the canvas once its top passes -960.
    Rect("BottomHalf").SetAnchoredPosition({0.0f, -1030.0f});
    // The wrap needs the centre below -960 - 75 = -1035. One step must therefore move less than 5
    // units, and the two after it carry the half past the line, where it gains 2070 and comes in
    // near 1035.
    h.Steps(1);
    EXPECT_LT(At("BottomHalf").y, -1030.0f) << "still partly on screen";
    h.Steps(2);
    EXPECT_GT(At("BottomHalf").y, 1000.0f);
    EXPECT_LT(At("BottomHalf").y, 1040.0f);
}

TEST_F(PuzzleTest, Level175TheStoneBreaksTheWindowOnce) {
    OpenScene("Level175");
    Play("drag Stone 540,700\n");
    EXPECT_TRUE(StillUndecided(2.0f)) << "dropped on the grass";
    Play("drag Stone Window\n");
    EXPECT_TRUE(Shown("WindowBroken"));
    EXPECT_FALSE(Shown("Window"));
    EXPECT_FALSE(Draggable("Stone"));
    // Without the over flag a new contact would run the handler again, hide the window a second
    // time and start another win.
    h.Get("Window").SetActive(true);  // something more under the stone
    h.Steps(3);
    EXPECT_TRUE(Shown("Window")) << "the second contact does nothing";
    h.Advance(1.0f);
    EXPECT_EQ(Effect(), nullptr) << "the tick after a second and a half";
    EXPECT_EQ(MostEffectsUntilPassed(), 1);
    h.Advance(1.0f);
    EXPECT_EQ(Passes(), 1);
}

TEST_F(PuzzleTest, Level176AnAcceptedNumberWinsAsSoonAsItIsTyped) {
    struct Case {
        std::vector<std::string> keys;
        bool wins;
        std::vector<std::string> accepted = {};  // the scene's list when empty
    };
    // "17" ends after two keys, "113" shares its first two digits with "112" and "110" without
    // matching, and "1234" can never be reached because three unmatched keys clear the input. The
    // star and hash case covers the two keys that are not digits.
    const Case cases[] = {
        {{"9", "1", "1"}, true},
        {{"1", "7"}, true},
        {{"1", "2", "3"}, false},
        {{"1", "1", "3"}, false},
        {{"Star", "Hash"}, true, {"*#"}},
        {{"1", "2", "3"}, false, {"1234"}},
        {{"0"}, true, {"0"}},
    };
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys.size() << " keys, first " << c.keys[0]);
        OpenScene("Level176");
        auto& level = LevelOf<game::Level176>();
        if (!c.accepted.empty()) level.correctAnswerAll = c.accepted;
        // Play counts go on across the cases, as one audio system serves them all, so each case
        // compares with the count it started from.
        const int dialled = audio.PlayCount("level176_dial");
        Play("tap Phone\n");
        EXPECT_TRUE(Shown("PhoneBig"));
        EXPECT_FALSE(h.Get("Phone").GetComponent<game::ButtonExtended>()->interactable);
        for (const std::string& key : c.keys) Play("tap PhoneKey" + key + "\n");
        if (c.wins) {
            EXPECT_FALSE(Shown("PhoneBig"));
            EXPECT_FALSE(Shown("Noise"));
            EXPECT_FALSE(h.Get("Party").GetComponent<engine::AudioSource>()->isPlaying());
            EXPECT_EQ(h.Get("Girl").GetComponent<engine::Image>()->sprite().name(), "GirlAsleep");
            EXPECT_EQ(audio.PlayCount("level176_dial"), dialled + 1);
            EXPECT_EQ(Effect(), nullptr) << "the tick after a second and a half";
            EXPECT_TRUE(PassedOnce());
        } else {
            EXPECT_EQ(level.str, "") << "cleared at once";
            EXPECT_EQ(Effect(), nullptr);
            // The mark comes 0.2 seconds after the third key, while the input is already empty;
            // 0.3 leaves room for that delay.
            ASSERT_TRUE(EffectCame(0.3f));
            EXPECT_TRUE(Shown("Wrong(Clone)"));
            h.Advance(3.5f);
            EXPECT_EQ(Effect(), nullptr);
            EXPECT_TRUE(Shown("PhoneBig")) << "nothing resets: dial again";
            EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        }
    }
}

TEST_F(PuzzleTest, Level176TheKeysPlayOneOfTheirBeeps) {
    OpenScene("Level176");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    Play("tap Phone\ntap PhoneKey5\ntap PhoneKey5\ntap PhoneKey5\n");
    int beeps = 0;
    for (int i = 1; i <= 3; ++i) beeps += audio.PlayCount("level176_beep" + std::to_string(i));
    EXPECT_EQ(beeps, 3);
    EXPECT_EQ(audio.PlayCount("level176_phone_open"), 1);
    // Chosen at random among all of them: each one comes up in a few dozen keys.
    engine::Random::InitState(176);
    std::string keys;
    // 27 even picks miss a given beep with a chance of (2/3)^27, about 1 in 57000; "555" is
    // refused every third key, which clears the input and leaves the keys working.
    for (int i = 0; i < 27; ++i) keys += "tap PhoneKey5\n";
    Play(keys);
    for (int i = 1; i <= 3; ++i) EXPECT_GT(audio.PlayCount("level176_beep" + std::to_string(i)), 0) << i;
}

TEST_F(PuzzleTest, Level177TwoSevensInTheirPlacesWin) {
    OpenScene("Level177");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    Play("drag Seven1 Bin\n");
    EXPECT_TRUE(Draggable("Seven1")) << "the bin is no place for it";
    EXPECT_TRUE(Shown("Bin"));
    Play("drag Seven1 Gap1\n");
    EXPECT_FALSE(Draggable("Seven1"));
    EXPECT_FALSE(Shown("Gap1"));
    EXPECT_FALSE(h.Get("Seven1").GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(At("Seven1"), engine::Vector2(20.0f, 500.0f));
    EXPECT_EQ(LevelOf<game::Level177>().count, 1);
    EXPECT_TRUE(StillUndecided(2.0f)) << "one seven alone";
    Play("drag Seven2 Gap2\n");
    EXPECT_EQ(audio.PlayCount("snap"), 2);
    // One second stays inside the 1.5 second delay, so this catches a tick that comes too early.
    EXPECT_TRUE(StillUndecided(1.0f)) << "the tick after 1.5 s";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level178TheRoadPieceStaysInItsBand) {
    OpenScene("Level178");
    Play("drag FinishPiece 690,100\n");
    EXPECT_FLOAT_EQ(At("FinishPiece").y, -200.0f) << "the lowest lane";
    EXPECT_FLOAT_EQ(At("FinishPiece").x, 150.0f);
    Play("drag FinishPiece 690,1900\n");
    EXPECT_FLOAT_EQ(At("FinishPiece").y, 400.0f) << "the highest lane";
}

TEST_F(PuzzleTest, Level178AFastCarFirstFailsAndResetsTheRace) {
    OpenScene("Level178");
    const engine::Vector2 red = At("RedCar");
    Play("drag FinishPiece 690,1060\n");  // the blue car's lane
    Play("tap Go\n");
    EXPECT_FALSE(h.Get("Go").GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(Draggable("FinishPiece"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("Wrong(Clone)"); }, 2.0f));
    // Read once the cross is up: the same x half a second later shows that the cars stand still
    // and are not only slow. The cars are put back later, within 3.5 seconds in all.
    const float stopped = At("OldCar").x;
    h.Advance(0.5f);
    EXPECT_EQ(At("OldCar").x, stopped) << "the race stops";
    h.Advance(3.0f);
    EXPECT_EQ(At("RedCar"), red);
    EXPECT_FLOAT_EQ(At("FinishPiece").y, 400.0f) << "back at the top";
    EXPECT_TRUE(Draggable("FinishPiece"));
    EXPECT_TRUE(h.Get("Go").GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

// Once the old car has won, the fast cars reaching the finish line fail nothing.
TEST_F(PuzzleTest, Level178TheOthersAtTheFinishAfterTheWinChangeNothing) {
    OpenScene("Level178");
    Solve();
    // Waiting for over and not for the tick catches the old car at the moment of the win, so its x
    // is the finish position used below.
    ASSERT_TRUE(h.RunUntil([] { return LevelOf<game::Level178>().over; }, 3.0f));
    const float finish = At("OldCar").x;
    h.Advance(0.3f);
    EXPECT_EQ(At("OldCar").x, finish) << "the winner stops at the line";
    // The blue car must really pass x 400 after the win, else the missing wrong mark would prove
    // nothing.
    ASSERT_TRUE(h.RunUntil([&] { return At("BlueCar").x > 400.0f; }, 3.0f)) << "the others race on";
    h.Advance(0.5f);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 0);
    EXPECT_GT(At("RedCar").x, 400.0f) << "not put back";
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 0);
}

TEST_F(PuzzleTest, Level179TheParachuteWithoutEveryHandFails) {
    struct Case {
        const char* script;  // the joins made first
        std::vector<const char*> falling;
        bool firstHolds = false;  // the first skydiver holds the second
    };
    // A skydiver is held only through a chain that ends at Guy3, whose place the parachute takes.
    // In the third case Guy1 holds Guy2, yet Guy2 holds nobody, so all three fall; in the last,
    // Guy1 and Guy2 are both joined and only Guy4 drops.
    const Case cases[] = {
        {"", {"Guy1", "Guy2", "Guy4"}},
        {"drag Guy1 -280,1160\n", {"Guy1", "Guy2", "Guy4"}},  // no hand met
        {"drag Guy1 20,660\n", {"Guy1", "Guy2", "Guy4"}, true},  // the second holds nobody
        {"drag Guy2 320,1160\n", {"Guy1", "Guy4"}},
        {"drag Guy2 320,1160\ndrag Guy4 760,1160\n", {"Guy1"}},
        {"drag Guy2 320,1160\ndrag Guy1 100,1160\n", {"Guy4"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        OpenScene("Level179");
        std::vector<engine::Vector2> start;
        for (const char* g : {"Guy1", "Guy2", "Guy3", "Guy4"}) start.push_back(h.Get(g).transform()->position());
        if (*c.script) Play(c.script);
        EXPECT_EQ(Shown("Guy2Holding"), c.firstHolds);
        const char* const movers[] = {"Guy1", "Guy2", "Guy4"};
        float before[3];
        // Taken after the joins, which move the skydivers; start was taken before them and serves
        // the check of the reset.
        for (int i = 0; i < 3; ++i) before[i] = h.Get(movers[i]).transform()->position().y;
        Play("tap Parachute\n");
        EXPECT_TRUE(Shown("SoloParachute"));
        EXPECT_FALSE(Shown("Guy3"));
        h.Advance(1.0f);
        for (int i = 0; i < 3; ++i) {
            const bool falls = std::find_if(c.falling.begin(), c.falling.end(), [&](const char* f) {
                                   return std::string(f) == movers[i];
                               }) != c.falling.end();
            const float y = h.Get(movers[i]).transform()->position().y;
            if (falls)
                EXPECT_LT(y, before[i] - 250.0f) << movers[i] << " falls";
            else
                EXPECT_FLOAT_EQ(y, before[i]) << movers[i] << " is held";
        }
        // 1.5 seconds have then passed since the jump, short of the two; the next wait allows one
        // more second for the cross.
        h.Advance(0.5f);
        EXPECT_EQ(Effect(), nullptr) << "the cross two seconds after the jump";
        ASSERT_TRUE(h.RunUntil([] { return Shown("Wrong(Clone)"); }, 1.0f));
        h.Advance(3.5f);
        // The names must come in the same order as when start was filled, since i pairs them by
        // position.
        int i = 0;
        for (const char* g : {"Guy1", "Guy2", "Guy3", "Guy4"})
            EXPECT_EQ(engine::Vector2(h.Get(g).transform()->position()), start[i++]) << g << " back";
        auto& level = LevelOf<game::Level179>();
        EXPECT_FALSE(level.guy1Snapped || level.guy2Snapped || level.guy4Snapped);
        EXPECT_FALSE(Shown("Guy2Holding"));
        EXPECT_TRUE(Shown("Guy3"));
        EXPECT_TRUE(Draggable("Guy1") && Draggable("Guy2") && Draggable("Guy4"));
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    }
}

TEST_F(PuzzleTest, Level179AllHandInHandWin) {
    OpenScene("Level179");
    Solve();
    EXPECT_TRUE(Shown("GroupParachute"));
    EXPECT_EQ(Effect(), nullptr) << "the tick after a second and a half";
    EXPECT_FALSE(Shown("Guy1"));
    EXPECT_FALSE(h.Get("Parachute").GetComponent<game::ButtonExtended>()->interactable);
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level179_clap"), 3);
    EXPECT_TRUE(PassedOnce());
}

// A second contact before the scene changes adds no second tick.
TEST_F(PuzzleTest, Level17_100TheCoinInTheSlotWinsOnce) {
    OpenScene("Level17_100");
    Play("drag Coin100 PiggySlot\n");
    EXPECT_FALSE(Shown("Coin100"));
    EXPECT_EQ(Effect(), nullptr) << "the tick waits half a second";
    auto& coin = h.Get("Coin100");
    // The win has hidden the coin, so it has to be shown again to touch the slot once more; the
    // single clink at the end shows that the contact was ignored.
    coin.SetActive(true);  // a second thing into the slot
    h.Steps(3);
    EXPECT_EQ(MostEffectsUntilPassed("CorrectIcon(Clone)"), 1);
    h.Advance(1.0f);
    EXPECT_EQ(Passes(), 1);
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level17_clink"), 1);
}

}  // namespace
