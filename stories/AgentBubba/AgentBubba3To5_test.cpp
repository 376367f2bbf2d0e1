/*
 * Plays levels 3, 4 and 5 through the shared level fixture: a test opens a level, drives it by
 * script, by simulated touches or by direct calls on an actor, advances the time and then checks
 * visible objects, remaining tasks and sound counts. TaskList gives the tasks still to do, so an
 * empty list means that the level's work is finished. Many waits sit just before or just after the
 * end of an animation, so changing a duration in an actor can break a test whose logic still
 * holds. Levels 4 and 5 add fixtures of their own for the bush row and the console.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "stories/AgentBubba/AgentBubba3_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba3_CarKeyActor.h"
#include "stories/AgentBubba/AgentBubba3_DigitalBoxActor.h"
#include "stories/AgentBubba/AgentBubba3_PaperActor.h"
#include "stories/AgentBubba/AgentBubba4_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba4_BushActor.h"
#include "stories/AgentBubba/AgentBubba4_CarKeyActor.h"
#include "stories/AgentBubba/AgentBubba4_ParkSpotActor.h"
#include "stories/AgentBubba/AgentBubba4_SingleBushActor.h"
#include "stories/AgentBubba/AgentBubba5_ConsoleActor.h"
#include "stories/AgentBubba/AgentBubba5_LeverActor.h"
#include "stories/AgentBubba/AgentBubba5_WheelActor.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace {

using agentbubbatest::AgentBubbaLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(AgentBubbaLevelTest, AgentBubba3EveryActorHasItsReferences) {
    Open(3);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba3_DigitalBoxActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba3_CarKeyActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba3_PaperActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba3_BubbaActor>());
    EXPECT_THAT(TaskList(), ElementsAre("carKeyAcquired", "paperAcquired"));
}

TEST_F(AgentBubbaLevelTest, AgentBubba3TheRegisteredSolutionWins) {
    Open(3);
    Solve();
    EXPECT_TRUE(Passed());
}

// Either item first; Bubba is happy with the second only.
TEST_F(AgentBubbaLevelTest, AgentBubba3KeyAndPaperInEitherOrder) {
    struct Case {
        const char* first;
        const char* second;
        const char* firstCode;
    };
    for (Case c : {Case{"CarKey", "Paper", "carKeyAcquired"}, Case{"Paper", "CarKey", "paperAcquired"}}) {
        SCOPED_TRACE(c.first);
        Open(3);
        // Taken after Open and compared as a difference, so the check does not depend on what an
        // earlier pass of the loop has already played.
        const int happyBefore = Played("agentbubba3_happy");
        EXPECT_EQ(Played("agentbubba3_snore") > 0, true);
        Play("tap DigitalBox\n");
        h.Advance(1.6f);  // carried to the fingertip, opened, the items out
        EXPECT_TRUE(Shown("DigitalBoxOpen"));
        EXPECT_FALSE(Shown("DigitalBoxClosed"));
        // The box is reparented to the fingertip point, not just moved there, so the parent's name
        // shows that the carry has happened.
        EXPECT_EQ(h.Get("DigitalBox").transform()->parent()->gameObject()->name(), "FingerTipRef");
        Play(std::string("drag ") + c.first + " DropPlaceLeft\n");
        h.Advance(0.3f);
        std::vector<std::string> left = TaskList();
        EXPECT_EQ(std::count(left.begin(), left.end(), c.firstCode), 0);
        // Checking the size as well as the missing code shows that the first item completed its
        // own task and left the other one open.
        EXPECT_EQ(left.size(), 1u);
        EXPECT_TRUE(Shown("BubbaSleepingHead"));
        EXPECT_EQ(Played("agentbubba3_happy"), happyBefore);
        Play(std::string("drag ") + c.second + " DropPlaceRight\n");
        h.Advance(0.3f);
        EXPECT_THAT(TaskList(), IsEmpty());
        EXPECT_TRUE(Shown("BubbaHappyHead"));
        EXPECT_FALSE(Shown("BubbaSleepingHead"));
        EXPECT_EQ(Played("agentbubba3_happy"), happyBefore + 1);
        EXPECT_TRUE(Passed());
    }
}

// The second item brought to the place the first took: it does not settle there.
TEST_F(AgentBubbaLevelTest, AgentBubba3ATakenPlaceIsNoTargetOfTheOtherItem) {
    Open(3);
    // The waits matter: 1.6 s lets the box open and both items finish sliding out, and 0.3 s lets
    // the key settle, so that its place is already taken when the paper arrives.
    Play("tap DigitalBox\nwait 1.6\ndrag CarKey DropPlaceLeft\nwait 0.3\ndrag Paper DropPlaceLeft\n");
    h.Advance(0.3f);
    EXPECT_THAT(TaskList(), ElementsAre("paperAcquired"));
    EXPECT_TRUE(Object("Paper").interactable);
    EXPECT_NEAR(h.Get("Paper").transform()->position().x, h.Get("PaperRef").transform()->position().x, 1.0f)
        << "it slid back to where it came out";
    EXPECT_TRUE(StillUndecided(1.0f));
    // The scene gives each item both drop places. Once the key has settled on the left one, the
    // paper's list holds a single entry, which is why the drag to the right place below still
    // wins.
    EXPECT_EQ(Object("Paper").multipleTargetObjects.size(), 1u);
    Play("drag Paper DropPlaceRight\n");
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubbaLevelTest, AgentBubba3NothingComesOutBeforeTheBoxIsOpened) {
    Open(3);
    // Both items are built hidden and stay so until the box opens, so a script that tries to drag
    // them does not find them.
    PlayMissing("drag CarKey DropPlaceLeft\n", "CarKey");
    PlayMissing("drag Paper DropPlaceRight\n", "Paper");
    // The key can be seen before it can be taken: waitfor returns as soon as it shows, while the
    // slide is still running and both items are not interactable yet.
    Play("tap DigitalBox\nwaitfor CarKey\n");
    EXPECT_FALSE(Object("CarKey").interactable) << "still sliding out";
    EXPECT_FALSE(Object("Paper").interactable);
    h.Advance(0.45f);
    // Each item slides out to its own place.
    for (auto [item, place] : {std::pair{"CarKey", "KeyRef"}, std::pair{"Paper", "PaperRef"}}) {
        EXPECT_EQ(h.Get(item).transform()->parent()->gameObject()->name(), place);
        EXPECT_NEAR(h.Get(item).transform()->position().x, h.Get(place).transform()->position().x, 0.5f) << item;
    }
    // A second tap on the opened box must neither play the opening again nor lock the items; the
    // solution is then run in full from this state, its own tap on the box included.
    Play("tap DigitalBox\n");
    EXPECT_EQ(Played("agentbubba3_box_open"), 1) << "the box opens once";
    EXPECT_TRUE(Object("CarKey").interactable);
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace

namespace {

using game::AgentBubba4_BushActor;
using game::AgentBubba4_SingleBushActor;

// The bushes in the row's list order: Bush1, the first TargetBush, Bush2, the second, Bush3.
enum Ab4 { kBush1, kTargetA, kBush2, kTargetB, kBush3 };

// Reaches the bushes through the row's own list, so the Ab4 values are indices into it and must
// follow its order. TapBush looks up the bush's present screen position on each call, so it still
// hits a bush that has moved.
class AgentBubba4Test : public AgentBubbaLevelTest {
protected:
    AgentBubba4_BushActor& Row() { return LevelOf<AgentBubba4_BushActor>(); }
    engine::Transform& Bush(int i) { return *Row().bushes[static_cast<size_t>(i)]; }
    void TapBush(int i) { h.input().Tap(h.input().ScreenPositionOf(*Bush(i).gameObject())); }
    // The key's target is the sign that the row is cleared far enough: without one, a drag to the
    // lock leads nowhere.
    bool KeyHasTarget() { return static_cast<bool>(Object("CarKey").targetObject); }
};

TEST_F(AgentBubba4Test, AgentBubba4EveryActorHasItsReferences) {
    Open(4);
    EXPECT_TRUE(ReferencesSet<AgentBubba4_SingleBushActor>(5));
    EXPECT_TRUE(ReferencesSet<AgentBubba4_BushActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba4_CarKeyActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba4_ParkSpotActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba4_BubbaActor>());
    EXPECT_THAT(TaskList(), ElementsAre("carRevealed"));
}

TEST_F(AgentBubba4Test, AgentBubba4TheClearedBushesLetTheKeyRevealTheCar) {
    Open(4);
    Solve();
    EXPECT_EQ(h.Get("CarKey").transform()->parent()->gameObject()->name(), "SecretLock");
    EXPECT_FALSE(Object("CarKey").interactable) << "the key turns once";
    // The reveal is followed by what becomes visible, with a 2 s limit for each stage, instead of
    // by fixed waits. The first stage must already hide the empty spot, and the second one ends
    // with the new car.
    EXPECT_TRUE(h.RunUntil([&] { return Shown("RevealStep0"); }, 2.0f));
    EXPECT_FALSE(Shown("EmptyParkSpot"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("NewCar"); }, 2.0f));
    for (const char* gone : {"RevealStep0", "RevealStep1", "RevealStep2", "BubbaEyes", "BubbaMouth"})
        EXPECT_FALSE(Shown(gone)) << gone;
    for (const char* shown : {"Star0", "Star1", "Star2", "BubbaEyesSurprised", "BubbaMouthSurprised"})
        EXPECT_TRUE(Shown(shown)) << shown;
    // The task is still open in the frame in which the car appears and is completed within the
    // next 0.15 s, so this check and the one after it fix the order of the two events.
    EXPECT_THAT(TaskList(), ElementsAre("carRevealed"));
    h.Advance(0.15f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_EQ(Played("agentbubba4_unlock"), 1);
    EXPECT_TRUE(Passed());
}

// A player goes straight for the lock with the key: it has nowhere to go yet.
TEST_F(AgentBubba4Test, AgentBubba4TheKeyReachesNothingBeforeFourBushesAreMoved) {
    Open(4);
    Play("drag CarKey SecretLock\n");
    // After the failed drag the key must stay usable and must not hang under the lock, or the
    // later drags in this test could not work.
    h.Advance(0.3f);
    EXPECT_TRUE(Object("CarKey").interactable);
    EXPECT_NE(h.Get("CarKey").transform()->parent()->gameObject()->name(), "SecretLock");
    TapBush(kBush1);
    TapBush(kBush2);
    TapBush(kBush3);
    Play("drag CarKey SecretLock\n");
    EXPECT_TRUE(StillUndecided(2.5f)) << "three bushes are not enough";
    // The fourth bush tips the balance. It is a target bush, but the other one has not been
    // touched, so the count of four alone gives the key its target.
    TapBush(kTargetA);
    EXPECT_TRUE(KeyHasTarget());
    Play("drag CarKey SecretLock\n");
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba4Test, AgentBubba4BushesTakeThePlacesInOrderAndTheSecondTargetBushClearsTheRest) {
    struct Case {
        std::vector<int> taps;
        std::vector<int> placedOrder;  // the bushes in the order of the places they take
        bool keyActive;
    };
    // Two rules are covered. A second target bush sends the untouched bushes to the remaining
    // places in list order: tapping Bush2, the second target and the first target fills places 0
    // to 2, then Bush1 and Bush3 take 3 and 4. The key becomes active from four placed bushes on,
    // so three plain bushes, or one target with one plain bush, leave it without a target.
    const Case cases[] = {
        {{kBush1, kBush2, kBush3}, {kBush1, kBush2, kBush3}, false},
        {{kTargetA}, {kTargetA}, false},
        {{kTargetB, kBush3}, {kTargetB, kBush3}, false},
        {{kTargetA, kTargetB}, {kTargetA, kTargetB, kBush1, kBush2, kBush3}, true},
        {{kBush1, kBush2, kBush3, kTargetA}, {kBush1, kBush2, kBush3, kTargetA}, true},
        {{kBush2, kTargetB, kTargetA}, {kBush2, kTargetB, kTargetA, kBush1, kBush3}, true},
        {{kBush3, kBush1, kTargetA, kBush2, kTargetB}, {kBush3, kBush1, kTargetA, kBush2, kTargetB}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.taps));
        Open(4);
        for (int tap : c.taps) TapBush(tap);
        // Long enough for the bushes to reach their places; the positions are compared only after
        // that.
        h.Advance(0.3f);
        EXPECT_EQ(Row().placedBushCounter, static_cast<int>(c.placedOrder.size()));
        engine::Transform& places = *Row().bushTargets;
        for (size_t i = 0; i < c.placedOrder.size(); ++i) {
            engine::Vector3 at = Bush(c.placedOrder[i]).position();
            engine::Vector3 place = places.GetChild(static_cast<int>(i))->position();
            EXPECT_NEAR(at.x, place.x, 0.5f) << "place " << i;
            EXPECT_NEAR(at.y, place.y, 0.5f) << "place " << i;
        }
        // The row's counter and the flags on the single bushes are kept separately, so both are
        // compared with the expected number.
        int placed = 0;
        for (int i = 0; i < 5; ++i) placed += Bush(i).GetComponent<AgentBubba4_SingleBushActor>()->placed;
        EXPECT_EQ(placed, static_cast<int>(c.placedOrder.size()));
        EXPECT_EQ(KeyHasTarget(), c.keyActive);
    }
}

// The new car's stars shine between 0.85 and 1.15 of their size, turning up to 8 degrees.
TEST_F(AgentBubba4Test, AgentBubba4TheStarsShineWithinTheirBounds) {
    Open(4);
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("NewCar"); }, 4.0f));
    std::vector<engine::Transform*> stars;
    std::vector<float> size;
    for (const char* name : {"Star0", "Star1", "Star2"}) {
        stars.push_back(h.Get(name).transform());
        // The size at the moment the car shows serves as the base, and the bounds below are ratios
        // to it, so stars of different sizes can share one pair of limits.
        size.push_back(stars.back()->localScale().x);
    }
    // Starting values outside the expected range make the first sample replace low and high.
    float low = 10.0f, high = 0.0f, turn = 0.0f;
    const float start = engine::Time::time();
    while (engine::Time::time() - start < 4.0f) {
        // Sampling after each single step keeps the peaks from being missed, as they could be with
        // longer advances.
        h.Step();
        for (size_t i = 0; i < stars.size(); ++i) {
            const float r = stars[i]->localScale().x / size[i];
            low = std::min(low, r);
            high = std::max(high, r);
            turn = std::max(turn, std::fabs(game::InteractibleObjectActor::NormalizeSignedAngle(
                                      stars[i]->localEulerAngles().z)));
        }
    }
    // A near match tests both directions: the shine must not pass the bounds, and it must also
    // reach them within the 4 s. A star that grew only to 1.10 would fail just as one that grew to
    // 1.20.
    EXPECT_NEAR(high, 1.15f, 0.01f);
    EXPECT_NEAR(low, 0.85f, 0.01f);
    EXPECT_NEAR(turn, 8.0f, 0.1f);
}

// A row with fewer places than bushes: the bush without a place stays where it stands.
TEST_F(AgentBubba4Test, AgentBubba4ABushWithNoPlaceLeftStaysAndTheLevelGoesOn) {
    Open(4);
    engine::Transform& places = *Row().bushTargets;
    // Moving the fifth place out of the parent leaves four places for five bushes. Bush3 is last
    // in the list, so it is the one left without a place.
    places.GetChild(4)->SetParent(places.parent());
    engine::Vector3 lastAt = Bush(kBush3).position();
    h.log().Clear();
    Solve();
    // The counter counts registered bushes, not filled places, so it reaches 5 although only four
    // places exist.
    EXPECT_EQ(Row().placedBushCounter, 5);
    EXPECT_NEAR(Bush(kBush3).position().x, lastAt.x, 0.01f);
    EXPECT_FALSE(h.log().Contains(base::LogLevel::Error, "")) << "nothing read past the row";
    EXPECT_TRUE(Passed());
}


// A bush moved by the others stays touchable; tapped again it registers again, and finds no
// place past the row's last.
TEST_F(AgentBubba4Test, AgentBubba4ABushTappedAgainAfterTheRowIsFullStaysInItsPlace) {
    Open(4);
    // Tapping both target bushes brings in the other three, so all five places are full and Bush3
    // has been moved without a tap of its own.
    TapBush(kTargetA);
    TapBush(kTargetB);
    h.Advance(0.3f);
    engine::Vector3 at = Bush(kBush3).position();
    h.log().Clear();
    TapBush(kBush3);
    h.Advance(0.3f);
    // The extra tap raises the counter to 6, one more than there are places; the bush must then
    // keep its position, and the key must still be able to win.
    EXPECT_EQ(Row().placedBushCounter, 6);
    EXPECT_NEAR(Bush(kBush3).position().x, at.x, 0.01f);
    EXPECT_NEAR(Bush(kBush3).position().y, at.y, 0.01f);
    EXPECT_FALSE(h.log().Contains(base::LogLevel::Error, "")) << "nothing read past the row";
    Play("drag CarKey SecretLock\n");
    EXPECT_TRUE(Passed());
}

}  // namespace

namespace {

using game::AgentBubba5_ConsoleActor;

// Drives the console either by touch, through Turn and TurnUntilInput, or by calling it directly.
// The helpers read the state off the step lights, of which there are four, each with a green and a
// red object.
class AgentBubba5Test : public AgentBubbaLevelTest {
protected:
    AgentBubba5_ConsoleActor& Console() { return LevelOf<AgentBubba5_ConsoleActor>(); }
    // A slow sweep past the control, as the solution makes.
    void Turn(const char* control, bool left, float seconds = 1.0f) {
        engine::Vector2 c = h.input().ScreenPositionOf(control);
        // The side of the pass sets the direction. Going from right to left above the centre turns
        // the control counterclockwise, below it clockwise. From (150, 40) to (-600, 40) the
        // finger sweeps from about 15 to 176 degrees, well beyond the wheel's limit of 90.
        float y = left ? 40.0f : -40.0f;
        h.input().Drag(c + engine::Vector2(150, y), c + engine::Vector2(-600, y), seconds);
    }
    float ControlZ(const char* control) {
        // Brings the angle into a signed range, so a turn to the right reads as -90 and not as
        // 270.
        return game::InteractibleObjectActor::NormalizeSignedAngle(h.Get(control).transform()->eulerAngles().z);
    }
    // Turns a control frame by frame until the console takes an input, then lifts the finger.
    void TurnUntilInput(const char* control, bool left) {
        engine::Vector2 c = h.input().ScreenPositionOf(control);
        float y = left ? 40.0f : -40.0f;
        int pointer = h.input().Press(c + engine::Vector2(150, y));
        const int step = Console().currentStep;
        // A right input raises currentStep, but a wrong one leaves it as it is until the lights go
        // out, so the red light has to be checked too. No red light may be on beforehand, or the
        // loop ends before the first move. If no input is taken, it stops after 75 moves of 10
        // pixels.
        for (float x = 150; x > -600 && Console().currentStep == step && !AnyRed(); x -= 10)
            h.input().MoveTo(pointer, c + engine::Vector2(x, y));
        h.input().Release(pointer);
    }
    bool AnyRed() {
        for (int i = 0; i < 4; ++i)
            if (Lit(i, "Red")) return true;
        return false;
    }
    bool Lit(int step, const char* colour) { return Shown("Step" + std::to_string(step) + colour); }
    int LitCount() {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += Lit(i, "Green") + Lit(i, "Red");
        return n;
    }
};

TEST_F(AgentBubba5Test, AgentBubba5EveryActorHasItsReferences) {
    Open(5);
    EXPECT_TRUE(ReferencesSet<AgentBubba5_ConsoleActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba5_WheelActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba5_LeverActor>());
    EXPECT_THAT(TaskList(), ElementsAre("correctCombination"));
}

TEST_F(AgentBubba5Test, AgentBubba5TheSecretCombinationOpensTheConsole) {
    Open(5);
    Play(*content::SolutionOf("AgentBubba5"));
    EXPECT_FALSE(Shown("StepLights"));
    EXPECT_TRUE(Shown("Torpedo"));
    h.Steps(2);
    EXPECT_FALSE(Object("SteeringWheel").interactable);
    EXPECT_FALSE(Object("Lever").interactable);
    // The combination uses each control twice: wheel left, lever right, wheel right, lever left.
    EXPECT_EQ(Played("agentbubba5_steering"), 2);
    EXPECT_EQ(Played("agentbubba5_lever"), 2);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_EQ(h.Get("Paper").transform()->parent()->gameObject()->name(), "PaperLastRef");
    EXPECT_NEAR(h.Get("Paper").transform()->localPosition().x, 0.0f, 0.01f);
    // After a right step the controls come back in about 0.6 s, so waiting 1 s shows that the
    // opened console does not hand them back.
    h.Advance(1.0f);
    EXPECT_FALSE(Object("SteeringWheel").interactable) << "the open console takes no more input";
    EXPECT_TRUE(Passed());
}

// The wheel turned left twice (the obvious guess) is wrong at the second step; the lights go out
// after a second and the combination starts again, still winnable.
TEST_F(AgentBubba5Test, AgentBubba5AWrongInputStartsTheCombinationOver) {
    Open(5);
    TurnUntilInput("SteeringWheel", true);
    EXPECT_TRUE(Lit(0, "Green"));
    EXPECT_EQ(Console().currentStep, 1);
    EXPECT_NEAR(ControlZ("SteeringWheel"), 90.0f, 0.01f) << "put onto its limit";
    EXPECT_FALSE(Object("Lever").interactable) << "both controls halted while the console checks";
    h.Advance(0.5f);
    EXPECT_FALSE(Object("SteeringWheel").interactable);
    // The two waits bracket the return of the controls: still halted at 0.5 s, back at zero and
    // usable at 0.6 s.
    h.Advance(0.1f);
    EXPECT_NEAR(ControlZ("SteeringWheel"), 0.0f, 0.01f) << "both controls go back after a right step";
    EXPECT_TRUE(Object("SteeringWheel").interactable);
    EXPECT_TRUE(Object("Lever").interactable);
    // The second code is a lever turn, so repeating the wheel turn gives a red light at step 1
    // while the green one at step 0 stays lit.
    TurnUntilInput("SteeringWheel", true);
    EXPECT_TRUE(Lit(1, "Red"));
    EXPECT_TRUE(Lit(0, "Green"));
    // Just short of the one-second display: both lights are on and currentStep has not been reset.
    // The next 0.1 s crosses that mark, which clears the lights and the step together, and the
    // controls follow only later.
    h.Advance(0.95f);
    EXPECT_EQ(LitCount(), 2);
    EXPECT_EQ(Console().currentStep, 1);
    h.Advance(0.1f);
    EXPECT_EQ(LitCount(), 0) << "every light goes out, the earlier green too";
    EXPECT_EQ(Console().currentStep, 0);
    EXPECT_FALSE(Object("Lever").interactable);
    h.Advance(0.6f);
    EXPECT_TRUE(Object("Lever").interactable);
    EXPECT_TRUE(StillUndecided(0.5f));
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba5Test, AgentBubba5EachStepIsCheckedExactlyAgainstTheCombination) {
    struct Case {
        std::vector<std::string> inputs;
        int step;       // the next step after the inputs
        int redAt;      // the step whose red light is on, or -1
        bool opened;
    };
    // Against WL, LR, WR, LL, the inputs WL, LR, LL pass twice and fail at index 2, so the step
    // stays at 2 with its red light on. Lower-case input fails too, since the codes are compared
    // exactly.
    const Case cases[] = {
        {{"WL"}, 1, -1, false},
        {{"LR"}, 0, 0, false},
        {{"wl"}, 0, 0, false},
        {{"WL", "LR", "WR"}, 3, -1, false},
        {{"WL", "LR", "WR", "LR"}, 3, 3, false},
        {{"WL", "LR", "WR", "LL"}, 4, -1, true},
        {{"WL", "LR", "LL"}, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.inputs));
        Open(5);
        // Calling StepCheck directly skips the pause that follows a turn by touch, so several
        // inputs can be given within one frame.
        for (const std::string& input : c.inputs) Console().StepCheck(input);
        h.Steps(2);
        EXPECT_EQ(Console().currentStep, c.step);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Lit(i, "Red"), i == c.redAt) << i;
        EXPECT_EQ(Shown("Torpedo"), c.opened);
        // Longer than the one-second display of a wrong step, after which the combination must be
        // back at step 0.
        h.Advance(1.1f);
        if (c.redAt >= 0) {
            EXPECT_EQ(Console().currentStep, 0);
        }
    }
}

// The input is read off the control once it sits on its limit.
TEST_F(AgentBubba5Test, AgentBubba5TheSideOfTheTurnGivesTheInput) {
    struct Case {
        const char* control;
        float z;
        const char* code;
    };
    // An angle of zero counts as left and anything below it as right: the lever gives LL at 0 and
    // LR at -0.01.
    for (Case c : {Case{"SteeringWheel", 90, "WL"}, Case{"SteeringWheel", -90, "WR"}, Case{"SteeringWheel", 0, "WL"},
                   Case{"Lever", 45, "LL"}, Case{"Lever", -45, "LR"}, Case{"Lever", 0, "LL"},
                   Case{"Lever", -0.01f, "LR"}}) {
        SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.z));
        Open(5);
        // With the expected code as the whole combination, step 1 is reached only if the control
        // sends exactly that code.
        Console().correctSteps = {c.code};
        h.Get(c.control).transform()->SetEulerAngles({0, 0, c.z});
        Object(c.control).TouchObject();
        EXPECT_EQ(Console().currentStep, 1);
        EXPECT_TRUE(Shown("Step0Green"));
    }
}

TEST_F(AgentBubba5Test, AgentBubba5ATurnShortOfTheLimitIsNoInput) {
    Open(5);
    engine::Vector2 c = h.input().ScreenPositionOf("SteeringWheel");
    // The end point (75, 130) lies at 60 degrees from the centre and the start at 0, so the wheel
    // stops 30 degrees short of its limit.
    h.input().Drag(c + engine::Vector2(150, 0), c + engine::Vector2(75, 130), 0.5f);  // about 60 degrees
    EXPECT_NEAR(ControlZ("SteeringWheel"), 60.0f, 1.0f);
    EXPECT_EQ(LitCount(), 0);
    EXPECT_TRUE(Object("SteeringWheel").interactable);
    h.Advance(1.0f);
    EXPECT_NEAR(ControlZ("SteeringWheel"), 60.0f, 1.0f) << "left where it was";
    // One touch, one input, however far the finger goes on.
    Turn("Lever", false, 2.0f);
    // The sweep goes far past the lever's limit, yet its sound plays once. LR is wrong as the
    // first code, so currentStep remains 0.
    EXPECT_EQ(Played("agentbubba5_lever"), 1);
    EXPECT_EQ(Console().currentStep, 0);
}

// A console given no combination, or fewer steps than lights: nothing is read past it.
TEST_F(AgentBubba5Test, AgentBubba5ACombinationShorterThanItsLightsIsNeverReadPast) {
    Open(5);
    // With an empty combination no input can be right, so the first one must light red instead of
    // reading an entry that is not there.
    Console().correctSteps.clear();
    Console().StepCheck("WL");
    EXPECT_TRUE(Shown("Step0Red"));
    Open(5);
    Console().correctSteps = {"WL", "LR"};
    for (const char* input : {"WL", "LR"}) Console().StepCheck(input);
    // Two right inputs finish this combination, so the console opens although two of its four
    // lights were never used.
    EXPECT_EQ(Console().currentStep, 2);
    h.Steps(2);
    EXPECT_TRUE(Shown("Torpedo"));
    // The paper's slide, then the task: 0.3 s + 0.6 s + 0.3 s.
    h.Advance(1.1f);
    EXPECT_THAT(TaskList(), ElementsAre("correctCombination"));
    h.Advance(0.15f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

}  // namespace
