#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/Fitness/Fitness1.h"
#include "stories/Fitness/Fitness2.h"
#include "stories/Fitness/Fitness3.h"
#include "stories/Fitness/Fitness4.h"
#include "stories/Fitness/Fitness4_old.h"
#include "stories/Fitness/Fitness5.h"
#include "stories/Fitness/FitnessKit.h"
#include "stories/Fitness/FitnessLevelTest.h"

namespace {

using fitnesstest::FitnessLevelTest;

int Count(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// The four plain packs name their story events alike.
TEST(FitnessKitTest, StoryEventsOfThePlainPacks) {
    struct Case {
        game::Story story;
        const char* start;
        const char* complete;
    };
    const Case cases[] = {
        {game::Story::Fitness, "c_start_story_fitness", "c_complete_story_fitness"},
        {game::Story::Prison, "c_start_story_prison", "c_complete_story_prison"},
        {game::Story::HighSchool, "c_start_story_highschool", "c_complete_story_highschool"},
        {game::Story::PromDates, "c_start_story_promdates", "c_complete_story_promdates"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::pack::StoryEventName("start", c.story), c.start);
        EXPECT_EQ(game::pack::StoryEventName("complete", c.story), c.complete);
    }
}

// ---- Fitness1: two pushes into the shelf

TEST_F(FitnessLevelTest, Fitness1TwoPushesDropTheChips) {
    Open(1);
    EXPECT_TRUE(Sent("c_start_story_fitness"));
    Solve();
    EXPECT_EQ(Played("fitness1_chips"), 1);
    EXPECT_EQ(Played("fitness1_hit"), 0);
    // The chips turn for 1 s, then the face changes; the tick follows 1.5 s later.
    ASSERT_TRUE(h.RunUntil([&] { return Shown("GirlFaceHappy"); }, 1.1f));
    EXPECT_FALSE(Shown("GirlFace"));
    EXPECT_NEAR(At("Chips").y, At("ChipsTarget").y, 0.5f);
    EXPECT_NEAR(Rect("Chips").localEulerAngles().z, 124.36f, 0.05f);
    EXPECT_FALSE(h.Get("Girl").GetComponent<game::DraggableItem>()->enabled()) << "she is let go";
    h.Advance(1.4f);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s after the turn";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// What a hasty player tries first: one push, leaning on the shelf, or too small a step back
// between the pushes. None of them counts twice.
TEST_F(FitnessLevelTest, Fitness1ASecondPushCountsOnlyAfterAStepBack) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"one push", "drag Girl 700,610\n"},
        {"leaning on the shelf", "drag Girl 700,610\nwait 1\ndrag Girl 720,610\nwait 1\ndrag Girl 690,610\n"},
        // Canvas x -50: short of the step back (-100).
        {"a half step back", "drag Girl 700,610\ndrag Girl 490,610\ndrag Girl 700,610\n"},
        {"not as far as the shelf", "drag Girl 620,610\ndrag Girl 300,610\ndrag Girl 620,610\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(1);
        const int fell = Played("fitness1_chips");
        Play(c.moves);
        EXPECT_TRUE(StillUndecided(4.0f));
        EXPECT_EQ(Played("fitness1_chips"), fell);
        EXPECT_LE(testkit::LevelOf<game::Fitness1>().count, 1);
        // The right answer still wins from there.
        Play("drag Girl 300,610\ndrag Girl 700,610\ndrag Girl 300,610\ndrag Girl 700,610\n");
        EXPECT_TRUE(Passed());
    }
}

// The push and the step back count from their very lines (canvas x 100 and -100); the y of her
// position plays no part.
TEST_F(FitnessLevelTest, Fitness1ThePushAndTheStepBackCountFromTheirLines) {
    struct Case {
        const char* name;
        std::vector<engine::Vector2> at;  // where she stands, a frame each
        int count;
    };
    const Case cases[] = {
        {"at the push line", {{100, -350}}, 1},
        {"just short of it", {{99.9f, -350}}, 0},
        {"back at the step line", {{100, -350}, {-100, -350}, {100, -350}}, 2},
        {"just short of the step back", {{100, -350}, {-99.9f, -350}, {100, -350}}, 1},
        {"high up and low down", {{150, 400}, {-150, -900}, {150, 900}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(1);
        auto& l = testkit::LevelOf<game::Fitness1>();
        for (const engine::Vector2& at : c.at) {
            l.girl->SetAnchoredPosition(at);
            h.Step();
        }
        EXPECT_EQ(l.count, c.count);
    }
}

// Every push shakes the shelf, twice out and back; the falling push also rocks the ketchup.
TEST_F(FitnessLevelTest, Fitness1APushShakesTheShelf) {
    Open(1);
    auto& l = testkit::LevelOf<game::Fitness1>();
    const float shelf = At("Shelf").x;
    for (float x : {150.0f, -150.0f, 150.0f}) {
        l.girl->SetAnchoredPosition({x, -350});
        h.Step();
        if (x < 0) continue;
        h.Advance(0.05f);
        EXPECT_GT(At("Shelf").x, shelf + 0.5f);
        h.Advance(0.2f);
        EXPECT_NEAR(At("Shelf").x, shelf, 0.01f);
    }
    EXPECT_GT(Rect("Ketchup").localEulerAngles().z, 1.0f) << "rocking a quarter second after the fall";
}

// The hint hands: the first after 5 s without a push, the second 5 s after a lone push.
TEST_F(FitnessLevelTest, Fitness1HintHandsComeWhenThePlayerHesitates) {
    Open(1);
    h.Advance(4.8f);
    EXPECT_FALSE(Shown("Hand1"));
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Hand1"));
    Play("drag Girl 700,610\n");
    EXPECT_FALSE(Shown("Hand1"));
    h.Advance(4.5f);
    EXPECT_FALSE(Shown("Hand2"));
    h.Advance(0.8f);
    EXPECT_TRUE(Shown("Hand2"));
    Play("drag Girl 300,610\ndrag Girl 700,610\n");
    EXPECT_FALSE(Shown("Hand2"));
    EXPECT_TRUE(Passed());

    // A hint pending when the scene loads again dies with it: the new level waits its own 5 s.
    Open(1);
    h.Advance(4.0f);
    Open(1);
    h.Advance(1.5f);
    EXPECT_FALSE(Shown("Hand1"));

    // A quick second push: no second hand ever.
    Open(1);
    Play("drag Girl 700,610\ndrag Girl 300,610\ndrag Girl 700,610\n");
    h.Advance(5.2f);
    EXPECT_FALSE(Shown("Hand1")) << "not once she has pushed";
    EXPECT_FALSE(Shown("Hand2")) << "not while the chips fall";
    h.Advance(0.8f);
    EXPECT_FALSE(Shown("Hand1"));
    EXPECT_FALSE(Shown("Hand2"));
}

// A shelf whose scene starts the count elsewhere only knocks: the ketchup and the chips wobble,
// nothing falls. The replay sends the story's start again.
TEST_F(FitnessLevelTest, Fitness1AStartCountOtherThanZeroOnlyKnocks) {
    Open(1);
    testkit::LevelOf<game::Fitness1>().count = 2;
    Play("drag Girl 700,610\n");
    EXPECT_EQ(Played("fitness1_hit"), 1);
    EXPECT_EQ(Played("fitness1_chips"), 0);
    h.Advance(0.25f);
    EXPECT_GT(Rect("Chips").localEulerAngles().z, 1.0f) << "the chips tilt";
    EXPECT_TRUE(StillUndecided(3.0f));
    Open(1);
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_fitness"), 2);
}

// ---- Fitness2: the burger kept from the boy

TEST_F(FitnessLevelTest, Fitness2TheBurgerKeptAwayUntilHeHasRunSlimsHim) {
    Open(2);
    Solve();
    EXPECT_TRUE(Playing("fitness2_run"));
    EXPECT_EQ(SpriteOf("Boy"), "fitness2_boy_running");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Puff"); }, 6.0f));
    EXPECT_EQ(SpriteOf("Boy"), "fitness2_boy_slim");
    EXPECT_FALSE(Shown("Sweat1"));
    EXPECT_FALSE(Shown("Sweat2"));
    EXPECT_FALSE(Playing("fitness2_run"));
    EXPECT_EQ(Played("fitness2_change"), 1);
    // The burger brought to him now changes nothing.
    Play("drag Burger Boy\n");
    EXPECT_NE(AttemptOutcome(), Outcome::Failed);
    EXPECT_TRUE(Passed());
}

// The chase: sweat at 2 s and 4 s of running, the panting every 2 s, the slim boy at 5 s.
TEST_F(FitnessLevelTest, Fitness2TheChaseRunsOnTheClock) {
    Open(2);
    const int panting = Played("fitness2_breathe");
    Play("drag Burger 140,1700 0.1\n");
    const float started = 0.1f;
    const engine::Vector2 from = At("Boy");
    h.Advance(1.9f - started);
    EXPECT_NEAR((At("Boy") - from).magnitude(), 180.0f, 4.0f) << "100 a second, straight at the burger";
    EXPECT_FALSE(Shown("Sweat1"));
    EXPECT_EQ(Played("fitness2_breathe"), panting);
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("Sweat1"));
    EXPECT_EQ(Played("fitness2_breathe"), panting + 1);
    h.Advance(1.8f);
    EXPECT_FALSE(Shown("Sweat2"));
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("Sweat2"));
    EXPECT_FALSE(Shown("Puff"));
    h.Advance(0.8f);
    EXPECT_FALSE(Shown("Puff"));
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("Puff"));
    // He ran up and to the left: he faces left (scale 1); the face leans toward the burger.
    EXPECT_EQ(Rect("Boy").localScale().x, 1.0f);
    EXPECT_GT(At("BoyFace").y, 90.0f);
    h.Advance(2.5f);
    EXPECT_EQ(Played("fitness2_breathe"), panting + 2) << "no panting after the end";
    EXPECT_FALSE(Shown("Hand1")) << "no hint once the chase has begun";
}

// A second drag of the burger goes on with the chase: one chase sound, one panting.
TEST_F(FitnessLevelTest, Fitness2TheChaseStartsOnce) {
    Open(2);
    const int runs = Played("fitness2_run");
    const int panting = Played("fitness2_breathe");
    Play("drag Burger 140,1700 0.1\ndrag Burger 1000,1700 0.1\n");
    h.Advance(4.3f);
    EXPECT_EQ(Played("fitness2_run"), runs + 1);
    EXPECT_EQ(Played("fitness2_breathe"), panting + 2);
}

// He faces left (scale x 1) only on a step to the left; running straight up he faces right.
TEST_F(FitnessLevelTest, Fitness2HeFacesTheWayHeSteps) {
    struct Case {
        const char* name;
        float dx;  // the burger's offset from him, 600 above
        float scale;
    };
    const Case cases[] = {{"to the left", -300, 1}, {"straight up", 0, -1}, {"to the right", 300, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(2);
        Play("drag Burger 140,1700\n");
        auto& l = testkit::LevelOf<game::Fitness2>();
        const engine::Vector2 boy = Rect("Boy").anchoredPosition();
        l.burgerRT->SetAnchoredPosition({boy.x + c.dx, boy.y + 600});
        h.Step();
        EXPECT_EQ(Rect("Boy").localScale().x, c.scale);
    }
}

// The careless answers: the burger handed to the boy, or hardly moved. He catches it, the level
// is lost and reloads, and can then be won.
TEST_F(FitnessLevelTest, Fitness2ABurgerWithinHisReachIsLost) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"given to him", "drag Burger Boy\n"},
        {"barely moved", "drag Burger 560,830\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(2);
        Play(c.moves);
        EXPECT_TRUE(Lost(5.0f));
        EXPECT_TRUE(EffectCame(0.1f)) << "the cross at once";
        EXPECT_FALSE(Playing("fitness2_run"));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed(10.0f));
    }
}

// The hint hand waits 5 s for the first drag; the face looks at the burger before the chase.
TEST_F(FitnessLevelTest, Fitness2TheFaceFollowsTheBurgerAndTheHandHints) {
    Open(2);
    EXPECT_GT(At("BoyFace").y, 95.0f) << "the burger is above him";
    h.Advance(5.1f);
    EXPECT_TRUE(Shown("Hand1"));
    EXPECT_EQ(Rect("Boy").localScale().x, 1.0f) << "he stands until the burger is taken";
    Play("drag Burger 1000,900\n");
    EXPECT_FALSE(Shown("Hand1"));
    h.Steps(2);
    EXPECT_EQ(Rect("Boy").localScale().x, -1.0f) << "running right";
    EXPECT_GT(Rect("BoyFace").position().x, Rect("Boy").position().x) << "mirrored with him, it leans to the burger";
}

// ---- Fitness3: the stick in the door

TEST_F(FitnessLevelTest, Fitness3TheWedgedStickKeepsCindyIn) {
    Open(3);
    Solve();
    EXPECT_TRUE(Shown("StickInDoor"));
    EXPECT_FALSE(Shown("Stick"));
    EXPECT_TRUE(Shown("CindyFaceAngry"));
    // Back in the room she stays, her walk out stopped, until the tick 0.5 s later.
    ASSERT_TRUE(h.RunUntil([&] { return (At("Cindy") - At("CindyBack")).magnitude() < 0.01f; }, 10.0f));
    h.Advance(0.4f);
    EXPECT_EQ(Effect(), nullptr);
    ASSERT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Shown("Cindy"));
    EXPECT_NEAR((At("Cindy") - At("CindyBack")).magnitude(), 0.0f, 0.5f);
    EXPECT_TRUE(Passed(15.0f));
    EXPECT_EQ(Played("fitness3_bell"), 1);
}

// The bell rung with the stick still upright does nothing; a stick turned short of -80 degrees
// does not count; at -80 it snaps down and the bell can ring, once.
TEST_F(FitnessLevelTest, Fitness3TheStickCountsFromMinusEightyDegrees) {
    Open(3);
    Play("tap Bell\n");
    EXPECT_EQ(Played("fitness3_bell"), 0);
    auto& l = testkit::LevelOf<game::Fitness3>();
    struct Case {
        float angle;
        bool turned;
    };
    for (const Case c : {Case{-40.0f, false}, Case{-79.9f, false}, Case{-80.0f, true}}) {
        SCOPED_TRACE(c.angle);
        l.baston->SetAngle(c.angle);
        h.Step();
        EXPECT_EQ(l.isRotated, c.turned);
    }
    EXPECT_NEAR(Rect("Stick").localEulerAngles().z, 280.0f, 0.01f);
    EXPECT_TRUE(h.Get("Stick").GetComponent<game::DraggableItem>()->enabled());
    Play("tap Bell\nwait 0.2\ntap Bell\n");
    EXPECT_EQ(Played("fitness3_bell"), 1);
}

// Cindy gets out when nothing stops her: the cross comes after she has gone and the door has
// shut, and the level can then be won.
TEST_F(FitnessLevelTest, Fitness3CindyOutOfTheDoorIsLost) {
    Open(3);
    Play("drag 490,560 790,260\ntap Bell\n");
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("DoorShut")) << "the door opens 0.5 s after the bell";
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("door2"));
    ASSERT_TRUE(h.RunUntil([&] { return testkit::LevelOf<game::Fitness3>().over; }, 10.0f));
    h.Advance(0.4f);
    EXPECT_TRUE(Shown("Cindy")) << "she lingers 0.5 s in the doorway";
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Cindy"); }, 10.0f));
    EXPECT_TRUE(Shown("DoorShut"));
    EXPECT_EQ(Effect(), nullptr);
    h.Advance(0.4f);
    EXPECT_EQ(Effect(), nullptr) << "the cross waits 0.5 s";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(15.0f));
}

// The stick left against the shut door is wedged the moment the door opens onto it.
TEST_F(FitnessLevelTest, Fitness3TheStickAtTheShutDoorIsWedgedWhenItOpens) {
    Open(3);
    Play("drag 490,560 790,260\ndrag Stick DoorShut\n");
    EXPECT_TRUE(Shown("Stick"));
    Play("tap Bell\n");
    EXPECT_TRUE(Passed(15.0f));
}

TEST_F(FitnessLevelTest, Fitness3AStickTooLateIsIgnored) {
    Open(3);
    Play("drag 490,560 790,260\ntap Bell\n");
    ASSERT_TRUE(h.RunUntil([&] { return testkit::LevelOf<game::Fitness3>().over; }, 10.0f));
    Play("drag Stick door2\n");
    EXPECT_FALSE(Shown("StickInDoor"));
    EXPECT_TRUE(Restarted());
}

// The hint hands: the turn after 10 s, the bell 5 s later; none once the stick is turned.
TEST_F(FitnessLevelTest, Fitness3HintHands) {
    Open(3);
    h.Advance(10.1f);
    EXPECT_TRUE(Shown("Hand1"));
    EXPECT_FALSE(Shown("Hand2")) << "the bell cannot ring yet";
    Play("drag 490,560 790,260\n");
    EXPECT_FALSE(Shown("Hand1"));
    h.Advance(5.0f);
    EXPECT_TRUE(Shown("Hand2"));

    Open(3);
    Play("drag 490,560 790,260\n");
    h.Advance(16.0f);
    EXPECT_FALSE(Shown("Hand1"));
    EXPECT_FALSE(Shown("Hand2"));

    // No bell hint while the bell cannot ring: before the stick is turned, or once it has rung.
    Open(3);
    h.Advance(15.2f);
    EXPECT_TRUE(Shown("Hand1"));
    EXPECT_FALSE(Shown("Hand2"));
    Open(3);
    h.Advance(10.1f);
    Play("drag 490,560 790,260\ntap Bell\n");
    h.Advance(5.0f);
    EXPECT_FALSE(Shown("Hand2"));
}

// ---- Fitness4: the stairs

TEST_F(FitnessLevelTest, Fitness4TheGirlClimbsStepByStep) {
    Open(4);
    Solve();
    EXPECT_EQ(testkit::LevelOf<game::Fitness4>().currentStep, 5);
    EXPECT_EQ(Played("fitness4_step"), 5);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("GirlFaceHappy"); }, 1.1f)) << "once across";
    h.Advance(1.4f);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s";
    EXPECT_TRUE(EffectCame(3.0f));
    EXPECT_TRUE(Shown("GirlFaceHappy"));
    EXPECT_NEAR(At("Girl").x, At("Platform6").x, 0.5f);
    EXPECT_NEAR(At("Girl").y, At("Platform6").y + HeightOf("Platform6"), 0.5f);
    EXPECT_TRUE(Passed());
}

// Level within 30 she steps at once, the handle dropped while still held; 31 apart she waits.
// Only the handle under her works; the others stay put.
TEST_F(FitnessLevelTest, Fitness4SheStepsOnlyWhenLevelWithTheNext) {
    Open(4);
    const int moved = Played("fitness4_stair");
    // Platform 1 is 200 high, platform 2 440: 209 up is 31 short.
    Play("drag Handle1 115,1019\n");
    EXPECT_EQ(testkit::LevelOf<game::Fitness4>().currentStep, 0);
    EXPECT_NEAR(HeightOf("Platform1"), 409.0f, 0.5f);
    EXPECT_EQ(Played("fitness4_stair"), moved + 1);
    Play("drag Handle2 285,400\n");
    EXPECT_NEAR(HeightOf("Platform2"), 440.0f, 0.01f) << "not her handle";
    auto& input = h.input();
    const int finger = input.Press("Handle1");
    input.MoveTo(finger, {115, 1025}, 0.1f);
    EXPECT_EQ(testkit::LevelOf<game::Fitness4>().currentStep, 1);
    EXPECT_FALSE(h.Get("Handle1").GetComponent<game::DraggableItem>()->dragging);
    input.MoveTo(finger, {115, 1400}, 0.2f);
    input.Release(finger);
    EXPECT_NEAR(HeightOf("Platform1"), 412.0f, 3.0f) << "dropped where she stepped";
    // The next handle is hers when she is across, 1 s after the step.
    const auto& handles = testkit::LevelOf<game::Fitness4>().handles();
    EXPECT_FALSE(handles[1]->enabled());
    h.Advance(0.5f);
    EXPECT_FALSE(handles[1]->enabled());
    h.Advance(0.3f);
    EXPECT_TRUE(handles[1]->enabled());
    EXPECT_TRUE(StillUndecided(2.0f));
}

// Exactly 30 apart is level enough; another handle, even switched on, never makes her step.
TEST_F(FitnessLevelTest, Fitness4StepsFromThirtyApartAndOnlyFromHerHandle) {
    struct Case {
        const char* handle;
        float up;  // platform 1 stands 200 high, platform 2 440
        int step;
    };
    const Case cases[] = {{"Handle1", 209, 0}, {"Handle1", 210, 1}, {"Handle2", -240, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.handle) + " " + std::to_string(c.up));
        Open(4);
        auto& l = testkit::LevelOf<game::Fitness4>();
        for (const auto& handle : l.handles()) handle->Enable();
        auto& input = h.input();
        const engine::Vector2 at = input.ScreenPositionOf(c.handle);
        const int finger = input.Press(c.handle);
        input.MoveTo(finger, {at.x, at.y + c.up}, 0.1f);
        EXPECT_EQ(l.currentStep, c.step);
        input.Release(finger);
    }
}

// The top platform has no next one: a handle worked under the girl up there (a scene that left
// it on) moves her platform and nothing else.
TEST_F(FitnessLevelTest, Fitness4TheTopPlatformHasNoNextStep) {
    Open(4);
    const int errors = Errors();
    auto& l = testkit::LevelOf<game::Fitness4>();
    l.currentStep = 5;
    l.handles()[5]->Enable();
    // Room past the end of the list that holds her own platform: a read past the last one
    // would find a next step level with hers.
    l.platforms.push_back(l.platforms.back());
    l.platforms.pop_back();
    Play("drag Handle6 965,900\n");
    EXPECT_NEAR(HeightOf("Platform6"), 790.0f, 0.5f);
    EXPECT_EQ(l.currentStep, 5);
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_EQ(Errors(), errors) << "nothing read past the last platform";
}

// ---- Fitness4_old: the see-saw stairs

TEST_F(FitnessLevelTest, Fitness4OldTheSeeSawClimb) {
    OpenAs(4, "Fitness4_old");
    Solve();
    EXPECT_EQ(testkit::LevelOf<game::Fitness4_old>().currentStep, 5);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("GirlFaceHappy"); }, 1.1f)) << "once across";
    h.Advance(1.4f);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s";
    EXPECT_TRUE(EffectCame(3.0f));
    EXPECT_TRUE(Shown("GirlFaceHappy"));
    EXPECT_TRUE(Shown("Handle3Lit")) << "the partner of the top step comes on before the win";
    // Each partner went off when she stepped from its platform.
    for (const char* lit : {"Handle1Lit", "Handle2Lit", "Handle4Lit", "Handle5Lit", "Handle6Lit"})
        EXPECT_FALSE(Shown(lit)) << lit;
    EXPECT_TRUE(Passed());
}

// Raising handle 1 by a lowers handle 5 and platform 5 by a; the pairs are the map's.
TEST_F(FitnessLevelTest, Fitness4OldAHandleMovesItsPartnerTheOtherWay) {
    struct Case {
        const char* handle;
        const char* partner;
        int index, partnerIndex;
    };
    const Case cases[] = {{"Handle5", "Handle1", 4, 0}, {"Handle1", "Handle5", 0, 4}, {"Handle2", "Handle4", 1, 3},
                          {"Handle3", "Handle6", 2, 5}, {"Handle6", "Handle3", 5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        OpenAs(4, "Fitness4_old");
        auto& l = testkit::LevelOf<game::Fitness4_old>();
        for (const auto& handle : l.handles()) handle->Enable();
        const std::string platform = "Platform" + std::to_string(c.index + 1);
        const std::string partnerPlatform = "Platform" + std::to_string(c.partnerIndex + 1);
        const float height = HeightOf(platform.c_str());
        const float partnerHeight = HeightOf(partnerPlatform.c_str());
        const engine::Vector2 at = h.input().ScreenPositionOf(c.handle);
        Play("drag " + std::string(c.handle) + " " + std::to_string(at.x) + "," + std::to_string(at.y + 50.0f) + "\n");
        EXPECT_NEAR(HeightOf(platform.c_str()), height + 50.0f, 0.5f);
        EXPECT_NEAR(HeightOf(partnerPlatform.c_str()), partnerHeight - 50.0f, 0.5f);
        EXPECT_NEAR(At(c.partner).y, -200.0f, 0.5f);
    }
}

// Only the partner of her platform lets her step: her own handle moves her platform but she
// stays, even level with the next one.
TEST_F(FitnessLevelTest, Fitness4OldHerOwnHandleDoesNotStep) {
    OpenAs(4, "Fitness4_old");
    auto& l = testkit::LevelOf<game::Fitness4_old>();
    EXPECT_FALSE(l.handles()[0]->enabled());
    l.handles()[0]->Enable();
    Play("drag Handle1 90,1050\n");
    EXPECT_NEAR(HeightOf("Platform1"), 440.0f, 0.5f);
    EXPECT_EQ(l.currentStep, 0);
    EXPECT_TRUE(StillUndecided(1.5f));
}

// Six platforms, the girl on the top one: the partner of her platform worked there (a scene that
// left it on) moves the pair and reads no platform past the last.
TEST_F(FitnessLevelTest, Fitness4OldTheTopPlatformHasNoNextStep) {
    OpenAs(4, "Fitness4_old");
    const int errors = Errors();
    auto& l = testkit::LevelOf<game::Fitness4_old>();
    l.btns.pop_back();
    l.platforms.pop_back();
    // As in Fitness4: past the end lies a platform level with hers.
    l.platforms.push_back(l.platforms.back());
    l.platforms.pop_back();
    l.currentStep = 5;
    l.handles()[2]->Enable();
    Play("drag Handle3 390,870\n");
    EXPECT_NEAR(HeightOf("Platform3"), 380.0f, 0.5f);
    EXPECT_NEAR(HeightOf("Platform6"), 640.0f, 0.5f);
    EXPECT_EQ(l.currentStep, 5);
    EXPECT_TRUE(StillUndecided(1.5f));
    EXPECT_EQ(Errors(), errors) << "nothing read past the last platform";
}

// The seventh handle pairs with none: it moves its own platform, and no other handle or
// platform.
TEST_F(FitnessLevelTest, Fitness4OldAnUnpairedHandleMovesOnlyItsPlatform) {
    OpenAs(4, "Fitness4_old");
    std::vector<float> heights, handles;
    for (int i = 1; i <= 6; ++i) {
        heights.push_back(HeightOf(("Platform" + std::to_string(i)).c_str()));
        handles.push_back(At(("Handle" + std::to_string(i)).c_str()).y);
    }
    const int errors = Errors();
    Play("drag Handle7 990,1010\n");
    EXPECT_EQ(Errors(), errors);
    EXPECT_NEAR(HeightOf("Platform7"), 700.0f, 0.5f);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(HeightOf(("Platform" + std::to_string(i)).c_str()), heights[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(At(("Handle" + std::to_string(i)).c_str()).y, handles[static_cast<size_t>(i - 1)]);
    }
    EXPECT_EQ(testkit::LevelOf<game::Fitness4_old>().opposites.size(), 6u) << "the map gained no entry";
}

// ---- Fitness5: the basin and the cold water

// The win waits for the second water picture's 1.5 s fill, then 1.5 s for the tick.
TEST_F(FitnessLevelTest, Fitness5TheBasinThenTheWaterSoothesHerFeet) {
    Open(5);
    const int snaps = Played("snap");
    Solve();
    EXPECT_EQ(Played("snap"), snaps + 1) << "the basin set down";
    EXPECT_TRUE(Shown("GirlInBasin"));
    EXPECT_FALSE(Shown("GirlSore"));
    EXPECT_FALSE(Shown("Basin"));
    EXPECT_TRUE(Shown("JugPouring"));
    EXPECT_EQ(Played("fitness5_water"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("GirlFaceHappy"); }, 1.6f));
    EXPECT_FALSE(Shown("JugPouring"));
    for (const char* fill : {"BasinWater1", "BasinWater2"})
        EXPECT_FLOAT_EQ(h.Get(fill).GetComponent<engine::Image>()->color().a, 1.0f) << fill;
    h.Advance(1.4f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// Water poured with no basin under her, or the basin put down anywhere but at her feet, does
// nothing; the basin at her feet still wins afterwards.
TEST_F(FitnessLevelTest, Fitness5WaterWithoutTheBasinAtHerFeetDoesNothing) {
    Open(5);
    const int poured = Played("fitness5_water");
    Play("tap FridgeShut\ndrag Jug trig1\ndrag Basin 540,1500\n");
    EXPECT_TRUE(Shown("Jug"));
    EXPECT_TRUE(Shown("Basin"));
    EXPECT_TRUE(Shown("GirlSore"));
    EXPECT_EQ(Played("fitness5_water"), poured);
    EXPECT_TRUE(StillUndecided(3.0f));
    // The jug left at her feet pours as soon as the basin is under them.
    Play("drag Basin trig1\n");
    EXPECT_TRUE(h.RunUntil([&] { return Shown("JugPouring"); }, 0.2f));
    EXPECT_TRUE(Passed(6.0f));
}

}  // namespace
