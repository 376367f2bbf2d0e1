#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/SmithJoe/SmithJoe16.h"
#include "stories/SmithJoe/SmithJoe17.h"
#include "stories/SmithJoe/SmithJoe18.h"
#include "stories/SmithJoe/SmithJoe19.h"
#include "stories/SmithJoe/SmithJoe20.h"
#include "stories/SmithJoe/SmithJoeLevelTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using smithjoetest::SmithJoeLevelTest;

// ---- SmithJoe16: the vampires and the door

TEST_F(SmithJoeLevelTest, SmithJoe16JoeLuresThemOffAndSmithSlipsThrough) {
    Open(16);
    auto& level = LevelOf<game::SmithJoe16>();
    Play("drag Joe LightEdge\n");
    EXPECT_TRUE(level.isFollowing);
    EXPECT_TRUE(h.Get("Smith").GetComponent<game::DraggableItem>()->enabled());
    Play("drag Joe 60,60\nwaitfor DoorLampGreen\n");
    EXPECT_TRUE(level.isVampFar());
    Play("drag Smith doorTrig\n");
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(StillUndecided(0.6f)) << "the tick a second after the door";
    ASSERT_TRUE(EffectCame(0.6f));
    EXPECT_EQ(At("Smith"), At("BeyondTheDoor"));
    EXPECT_TRUE(Passed());
}

TEST_F(SmithJoeLevelTest, SmithJoe16CaughtOrSeen) {
    struct Case {
        const char* what;
        const char* moves;
        bool atTheDoor;  // they catch Smith there, not Joe
    } cases[] = {{"Joe right into the light", "drag Joe Torchlight\n", false},
                 {"Smith while they are still in the light", "drag Joe LightEdge\ndrag Joe 60,60\ndrag Smith doorTrig\n", true},
                 {"Joe left standing", "drag Joe LightEdge\nwait 2\n", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(16);
        Play(c.moves);
        ASSERT_TRUE(Lost(3.0f));
        if (c.atTheDoor) {
            EXPECT_FALSE(LevelOf<game::SmithJoe16>().isVampFar());
            h.Advance(0.3f);
            EXPECT_LT(Vector2::Distance(At("vamp1"), At("Smith")), 1.0f);
            EXPECT_LT(Vector2::Distance(At("vamp2"), At("Smith")), 1.0f);
        }
        EXPECT_FALSE(h.Get("Joe").GetComponent<game::DraggableItem>()->enabled());
        EXPECT_FALSE(h.Get("Smith").GetComponent<game::DraggableItem>()->enabled());
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed());
}

// Smith cannot leave his crate before the chase; Joe back in the light once it has begun is caught.
TEST_F(SmithJoeLevelTest, SmithJoe16TheLightBeforeAndAfterTheChase) {
    Open(16);
    const Vector2 smith = At("Smith");
    Play("drag Smith doorTrig\n");
    EXPECT_EQ(At("Smith"), smith);
    EXPECT_TRUE(StillUndecided(0.5f));
    auto& level = LevelOf<game::SmithJoe16>();
    Play("drag Joe LightEdge\n");
    level.vampSpeed = 0.0f;
    Play("drag Joe 60,60\n");
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("drag Joe LightEdge\n");
    EXPECT_TRUE(Lost(0.5f));
}

// Both vampires must be out of the light: one left behind sees Smith at the door.
TEST_F(SmithJoeLevelTest, SmithJoe16OneVampireLeftInTheLightIsEnough) {
    Open(16);
    auto& level = LevelOf<game::SmithJoe16>();
    Play("drag Joe LightEdge\n");
    level.vampSpeed = 0.0f;
    Rect("vamp1").SetAnchoredPosition({400, -300});
    h.Steps(3);
    ASSERT_TRUE(level.isVamp1Far);
    ASSERT_FALSE(level.isVamp2Far);
    EXPECT_FALSE(Shown("DoorLampGreen"));
    Play("drag Smith doorTrig\n");
    EXPECT_TRUE(Lost(1.0f));
}

// ---- SmithJoe17: walking in the barrel

TEST_F(SmithJoeLevelTest, SmithJoe17CreepingUpUnderTheBarrel) {
    Open(17);
    auto& level = LevelOf<game::SmithJoe17>();
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("SmithStriking"); }, 3.0f));
    EXPECT_FALSE(level.walkAS->isPlaying());
    EXPECT_GT(h.Get("smith").rectTransform()->anchoredPosition().x, 175.0f);
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 3.0f));
    EXPECT_TRUE(Shown("VampFaceOut"));
    EXPECT_FALSE(Shown("VampFaceLeft"));
    EXPECT_TRUE(Shown("SmithFaceHappy"));
    EXPECT_NEAR(h.Get("Vampire").transform()->localEulerAngles().z, 270.0f, 0.01f);
    EXPECT_TRUE(Passed());
}

// He looks away two seconds, to the middle one, at Smith two, over and over.
TEST_F(SmithJoeLevelTest, SmithJoe17TheVampireLooksRoundOnAClock) {
    Open(17);
    struct Step {
        float at;
        const char* face;
    } steps[] = {{1.9f, "VampFaceRight"}, {2.1f, "VampFaceMiddle"}, {2.9f, "VampFaceMiddle"}, {3.1f, "VampFaceLeft"},
                 {4.9f, "VampFaceLeft"},  {5.1f, "VampFaceRight"},  {7.1f, "VampFaceMiddle"}, {8.1f, "VampFaceLeft"}};
    float now = 0.0f;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        h.Advance(s.at - now);
        now = s.at;
        EXPECT_TRUE(Shown(s.face));
    }
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "standing still is safe";
}

TEST_F(SmithJoeLevelTest, SmithJoe17WalkingWhileHeLooksIsSeen) {
    struct Case {
        const char* what;
        const char* moves;
    } cases[] = {{"walking on and on", "drag Barrel smith\ntap WalkButton\n"},
                 {"setting off as he looks", "drag Barrel smith\nwaitfor VampFaceLeft\ntap WalkButton\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(17);
        Play(c.moves);
        ASSERT_TRUE(Lost(4.0f));
        EXPECT_FALSE(LevelOf<game::SmithJoe17>().walkAS->isPlaying());
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed(12.0f));
}

// Only his look straight at Smith sees him: walking while he looks to the middle is safe.
TEST_F(SmithJoeLevelTest, SmithJoe17TheMiddleLookDoesNotSee) {
    Open(17);
    Play("drag Barrel smith\nwaitfor VampFaceMiddle\ntap WalkButton\n");
    const float x = At("smith").x;
    h.Advance(0.5f);
    ASSERT_TRUE(Shown("VampFaceMiddle"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_GT(At("smith").x, x);
}

// Without the barrel the button does nothing; with it, each press starts or stops him.
TEST_F(SmithJoeLevelTest, SmithJoe17TheButtonWorksUnderTheBarrel) {
    Open(17);
    auto& level = LevelOf<game::SmithJoe17>();
    const float x = At("smith").x;
    Play("tap WalkButton\n");
    h.Advance(0.5f);
    EXPECT_FALSE(level.move);
    EXPECT_EQ(At("smith").x, x);
    Play("drag Barrel smith\ntap WalkButton\n");
    EXPECT_TRUE(level.move);
    EXPECT_TRUE(level.walkAS->isPlaying());
    EXPECT_EQ(At("BarrelOnSmith"), Vector2(0, 60));
    Play("tap WalkButton\n");
    EXPECT_FALSE(level.move);
    EXPECT_EQ(At("BarrelOnSmith"), Vector2(0, 20));
    const float stopped = At("smith").x;
    EXPECT_GT(stopped, x);
    h.Advance(0.5f);
    EXPECT_EQ(At("smith").x, stopped);
}

// ---- SmithJoe18: bats and the sewer

TEST_F(SmithJoeLevelTest, SmithJoe18FourBatsCaught) {
    Open(18);
    auto& level = LevelOf<game::SmithJoe18>();
    Play("drag sewerLid 900,300\nwaitfor Bat1\nwaitfor Bat4\n"
         "drag Joe Bat1 0.2\ndrag Joe Bat2 0.2\ndrag Joe Bat3 0.2\n");
    ASSERT_EQ(level.count, 3);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the fourth wins";
    Play("drag Joe Bat4 0.2\n");
    ASSERT_TRUE(h.RunUntil([&] { return level.count == 4; }, 2.0f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    for (const auto& guard : level.guards) EXPECT_TRUE(guard->dieded);
    EXPECT_EQ(level.joeFace->sprite(), level.joeHappySprite);
    EXPECT_FALSE(level.AS->enabled());
    EXPECT_TRUE(Passed());
}

TEST_F(SmithJoeLevelTest, SmithJoe18WithTheLidOnTheGuardsGetJoe) {
    Open(18);
    auto& level = LevelOf<game::SmithJoe18>();
    ASSERT_TRUE(Lost(8.0f));
    EXPECT_EQ(level.count, 0);
    for (const auto& guard : level.guards) EXPECT_FALSE(guard->bat->activeSelf());
    EXPECT_FALSE(h.Get("Joe").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// A guard over the open drain is a bat for two seconds and flees; then he comes again.
TEST_F(SmithJoeLevelTest, SmithJoe18ABatForTwoSeconds) {
    Open(18);
    auto& level = LevelOf<game::SmithJoe18>();
    Play("drag sewerLid 900,300\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("Bat1"); }, 5.0f));
    EXPECT_FALSE(Shown("Vampire1"));
    EXPECT_TRUE(Shown("Puff(Clone)"));
    const float y = At("enemy1").y;
    h.Advance(1.0f);
    EXPECT_GT(At("enemy1").y, y) << "away from Joe";
    ASSERT_TRUE(h.RunUntil([] { return Shown("Vampire1"); }, 1.1f));
    const float turned = At("enemy1").y;
    h.Advance(0.5f);
    EXPECT_LT(At("enemy1").y, turned) << "after him again";
    EXPECT_EQ(level.count, 0);
}

// The guards held still and the lid off the drain, for a test that moves the guards itself.
game::SmithJoe18& StillGuardsOpenDrain(testkit::GameHarness& h) {
    h.Steps(2);
    auto& level = testkit::LevelOf<game::SmithJoe18>();
    level.guardSpeed = 0.0f;
    h.input().Drag("sewerLid", Vector2(900, 300));
    return level;
}

// The first guard put over the drain or away from it, the physics given the frames to see it.
void FirstGuardOverTheDrain(testkit::GameHarness& h, bool over) {
    const Vector2 drain = h.Get("Drain").rectTransform()->anchoredPosition();
    h.Get("enemy1").rectTransform()->SetAnchoredPosition(over ? drain : Vector2(-400, 400));
    h.Advance(0.1f);
}

// A dead bat is out of the game: touching him again counts for nothing.
TEST_F(SmithJoeLevelTest, SmithJoe18ADeadBatCountsOnce) {
    Open(18);
    auto& level = StillGuardsOpenDrain(h);
    FirstGuardOverTheDrain(h, true);
    ASSERT_TRUE(Shown("Bat1"));
    FirstGuardOverTheDrain(h, false);
    const Vector2 joe = At("Joe");
    for (int touch = 0; touch < 2; ++touch) {
        SCOPED_TRACE(touch);
        Rect("Joe").SetAnchoredPosition(At("enemy1"));
        h.Steps(3);
        EXPECT_EQ(level.count, 1);
        Rect("Joe").SetAnchoredPosition(joe);
        h.Steps(3);
    }
    EXPECT_FALSE(h.Get("enemy1").GetComponent<engine::Collider2D>()->enabled());
}

// Each pass over the open drain as a bat starts a timer of its own; the earlier one may turn him
// back first.
TEST_F(SmithJoeLevelTest, SmithJoe18EveryPassOverTheDrainStartsATimer) {
    Open(18);
    StillGuardsOpenDrain(h);
    auto over = [&] { FirstGuardOverTheDrain(h, true); };
    auto away = [&] { FirstGuardOverTheDrain(h, false); };
    over();
    ASSERT_TRUE(Shown("Bat1"));
    away();
    h.Advance(1.0f);
    over();  // a second timer, a second after the first
    away();
    ASSERT_TRUE(h.RunUntil([] { return Shown("Vampire1"); }, 1.5f)) << "the first timer";
    over();
    away();
    ASSERT_TRUE(Shown("Bat1"));
    EXPECT_TRUE(h.RunUntil([] { return Shown("Vampire1"); }, 1.5f)) << "the second timer, not the third";
}

// What is lower on the street is drawn in front.
TEST_F(SmithJoeLevelTest, SmithJoe18LowerIsInFront) {
    Open(18);
    h.Steps(2);
    auto index = [&](const char* name) { return h.Get(name).transform()->GetSiblingIndex(); };
    EXPECT_GT(index("Joe"), index("enemy1"));
    Rect("enemy1").SetAnchoredPosition({-400, -800});
    h.Steps(2);
    EXPECT_GT(index("enemy1"), index("Joe"));
    EXPECT_EQ(index("enemy1"), 4);
    // Less than 0.01 apart counts as level: they keep the order of the list.
    Rect("enemy1").SetAnchoredPosition({-400, At("Joe").y - 0.005f});
    h.Steps(2);
    EXPECT_LT(index("enemy1"), index("Joe"));
    // His footsteps sound while he is dragged.
    auto& level = LevelOf<game::SmithJoe18>();
    const int finger = h.input().Press("Joe");
    h.input().MoveTo(finger, {900, 300}, 0.2f);
    EXPECT_TRUE(level.AS->isPlaying());
    h.input().Release(finger);
    h.Steps(2);
    EXPECT_FALSE(level.AS->isPlaying());
}

// ---- SmithJoe19: the potions and the toilet door

TEST_F(SmithJoeLevelTest, SmithJoe19ShutInTheToilet) {
    Open(19);
    auto& level = LevelOf<game::SmithJoe19>();
    Play("drag potion1 Dracula\n");
    EXPECT_EQ(level.curCount, 1);
    EXPECT_TRUE(StillUndecided(1.0f)) << "one potion is not enough";
    EXPECT_EQ(h.Get("potion1").GetComponent<engine::Image>()->sprite(), level.bottleEmpty);
    Play("drag potion2 Dracula\nwaitfor ToiletDoorOpen\n");
    EXPECT_FALSE(h.Get("Shelf").GetComponent<game::DraggableItem>()->enabled()) << "not while he can see";
    Play("waitfor ToiletDoorClosed\n");
    EXPECT_FALSE(Shown("Dracula"));
    Play("drag Shelf doorTrig\n");
    EXPECT_TRUE(level.isBlocked);
    EXPECT_TRUE(Passed());
}

// Three goes to the toilet; a door left free each time loses on his way back the third time.
TEST_F(SmithJoeLevelTest, SmithJoe19ThreeChances) {
    const std::string round[] = {"drag potion1 Dracula\ndrag potion2 Dracula\n", "drag potion3 Dracula\ndrag potion4 Dracula\n",
                                 "drag potion5 Dracula\ndrag potion6 Dracula\n"};
    const std::string back = "waitfor ToiletDoorOpen\nwaitfor ToiletDoorClosed\nwaitfor ToiletDoorOpen\nwaitfor ToiletDoorClosed\n";
    for (int blockedAt : {1, -1}) {
        SCOPED_TRACE(blockedAt);
        Open(19);
        auto& level = LevelOf<game::SmithJoe19>();
        for (int go = 0; go < 3; ++go) {
            if (go == blockedAt) {
                Play(round[go] + "waitfor ToiletDoorOpen\nwaitfor ToiletDoorClosed\ndrag Shelf doorTrig\n");
                break;
            }
            Play(round[go] + back);
            ASSERT_TRUE(h.RunUntil([&] { return Shown("Dracula") && At("Dracula") == At("Armchair") && level.curCount == 0; }, 3.0f) ||
                        go == 2);
        }
        if (blockedAt > 0) {
            EXPECT_TRUE(Passed());
        } else {
            ASSERT_TRUE(Lost(3.0f));
            EXPECT_EQ(level.totalCount, 6);
            EXPECT_TRUE(Restarted());
        }
    }
}

// The shelf can be moved for the two seconds he is inside, and where it stands at the end decides.
TEST_F(SmithJoeLevelTest, SmithJoe19TwoSecondsAndWhereTheShelfEnds) {
    Open(19);
    auto& level = LevelOf<game::SmithJoe19>();
    auto draggable = [&] { return h.Get("Shelf").GetComponent<game::DraggableItem>()->enabled(); };
    Play("drag potion1 Dracula\ndrag potion2 Dracula\nwaitfor ToiletDoorOpen\nwaitfor ToiletDoorClosed\n");
    EXPECT_TRUE(draggable());
    Play("drag Shelf doorTrig\n");
    EXPECT_TRUE(level.isBlocked);
    Play("drag Shelf -200,500\n");  // and away again
    EXPECT_FALSE(level.isBlocked);
    ASSERT_TRUE(h.RunUntil([&] { return !draggable(); }, 2.0f));
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_TRUE(Shown("Dracula")) << "out again";
    Open(19);
    Play("drag potion1 Dracula\ndrag potion2 Dracula\nwaitfor ToiletDoorOpen\nwaitfor ToiletDoorClosed\n");
    h.Advance(1.9f);
    EXPECT_TRUE(draggable());
    h.Advance(0.2f);
    EXPECT_FALSE(draggable());
}

// The shelf runs along the slope whatever the finger does.
TEST_F(SmithJoeLevelTest, SmithJoe19TheShelfFollowsTheSlope) {
    struct Case {
        float x, y;
    } cases[] = {{-298.0f, -123.0f}, {-23.0f, -52.0f}, {-160.5f, -87.5f}, {100.0f, -20.2436f}};
    Open(19);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Rect("Shelf").SetAnchoredPosition({c.x, 500});
        h.Step();
        EXPECT_NEAR(At("Shelf").y, c.y, 0.01f);
    }
}

// ---- SmithJoe20: the switch board

TEST_F(SmithJoeLevelTest, SmithJoe20TheBoardReadyShutsTheBaseDown) {
    Open(20);
    Solve();
    EXPECT_TRUE(Passed());
    EXPECT_EQ(h.ActiveSceneName(), "FinalLevel");
    auto events = h.AnalyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "c_complete_story_smithjoe"), 1);
}

// The main button is green exactly while the first seven switches are on.
TEST_F(SmithJoeLevelTest, SmithJoe20WhichSwitchesCount) {
    struct Case {
        const char* what;
        std::string taps;
        bool ready;
    } cases[] = {{"the first seven", "1234567", true},   {"all nine", "123456789", true},
                 {"six of the seven", "123456", false},  {"the last seven", "3456789", false},
                 {"seven, one off again", "12345673", false}, {"seven, then the eighth", "12345678", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(20);
        auto& level = LevelOf<game::SmithJoe20>();
        std::string script;
        for (char n : c.taps) script += std::string("tap Switch") + n + "\n";
        Play(script);
        h.Advance(2.6f);  // every lever has turned
        EXPECT_EQ(level.mainBtn->interactable, c.ready);
        EXPECT_EQ(h.Get("MainButton").GetComponent<engine::Image>()->sprite() == level.btnGreen, c.ready);
        Play("tap MainButton\n");
        EXPECT_EQ(AttemptOutcome() == Outcome::Won, c.ready);
        if (c.ready) {
            EXPECT_TRUE(EffectCame(0.1f)) << "the tick at once";
        }
    }
}

// The switches beyond the seventh are for show: turning them does not check the board again.
TEST_F(SmithJoeLevelTest, SmithJoe20TheLastSwitchesDoNotCheckTheBoard) {
    Open(20);
    auto ready = [&] { return h.engine().GetSystem<engine::AudioSystem>().PlayCount("smithjoe20_ready"); };
    Play("tap Switch1\ntap Switch2\ntap Switch3\ntap Switch4\ntap Switch5\ntap Switch6\ntap Switch7\n");
    h.Advance(2.6f);
    const int ready7 = ready();
    ASSERT_GT(ready7, 0);
    Play("tap Switch8\ntap Switch9\n");
    h.Advance(2.6f);
    EXPECT_EQ(ready(), ready7);
}

// A second press while a lever turns sends it back from where it is.
TEST_F(SmithJoeLevelTest, SmithJoe20APressDuringTheTurnReversesIt) {
    Open(20);
    auto& level = LevelOf<game::SmithJoe20>();
    auto angle = [&] {
        float z = h.Get("Lever2").transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    Play("tap Switch2\n");
    h.Advance(0.5f);
    const float halfway = angle();
    ASSERT_GT(halfway, 10.0f);
    ASSERT_LT(halfway, 50.0f);
    Play("tap Switch2\n");
    EXPECT_LT(angle(), halfway);
    EXPECT_GT(angle(), halfway - 15.0f) << "from where it was";
    EXPECT_FALSE(level.isBtn[1]);
    h.Advance(1.5f);
    EXPECT_NEAR(angle(), 0.0f, 0.01f);
}

}  // namespace
