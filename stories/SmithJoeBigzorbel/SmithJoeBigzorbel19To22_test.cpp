#include <string>
#include <vector>

#include "base/Log.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel19.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelLevelTest.h"

namespace {

using bigzorbeltest::Audio;
using bigzorbeltest::BigzorbelLevelTest;

// ---- SmithJoeBigzorbel19: the two doors

class Level19Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel19& Level() { return LevelOf<game::SmithJoeBigzorbel19>(); }
    float DoorY(const engine::Ref<engine::GameObject>& door) { return door->transform()->localPosition().y; }
    float Held() { return Level().doorPos1->transform()->localPosition().y; }
    float Shut() { return Level().doorPos2->transform()->localPosition().y; }
};

TEST_F(Level19Test, TheSwordHoldsBothDoorsAndBigzorbelIsStruck) {
    Open(19);
    auto& level = Level();
    Solve();
    EXPECT_TRUE(Shown("Handle1Pulled"));
    EXPECT_TRUE(Shown("DoorSword2"));
    EXPECT_FALSE(Shown("doorSword1"));
    EXPECT_TRUE(level.door1Done);
    EXPECT_EQ(level.joe->transform()->localPosition(), level.joePos->transform()->localPosition());
    EXPECT_EQ(level.bg->transform()->position().x, level.bgPos1->transform()->position().x);
    ASSERT_TRUE(h.RunUntil([] { return Shown("Handle2Pulled"); }, 1.0f));
    h.Advance(1.05f);
    EXPECT_EQ(DoorY(level.door2), Held());
    EXPECT_EQ(DoorY(level.door1), Shut()) << "pulling the sword out let door 1 down";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(h.RunUntil([] { return Shown("SwordBent"); }, 3.0f));
    EXPECT_TRUE(Shown("BigzorbelAtStand"));
    EXPECT_EQ(level.bg->transform()->position().x, level.bgPos2->transform()->position().x);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_sword_shake"), 1);
    ASSERT_TRUE(h.RunUntil([] { return Shown("BigzorbelZapped"); }, 2.0f));
    EXPECT_TRUE(Shown("StandHandlePulled"));
    EXPECT_FALSE(Shown("BigzorbelHair"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_lightning"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_lever"), 3);
    EXPECT_TRUE(Passed());
}

// A door without its sword at its lever is lost: no sword at all (lever 1, two seconds in), or
// the sword left in door 1 (lever 2, five seconds in). The reloaded level can still be won.
TEST_F(Level19Test, ADoorWithoutItsSwordLoses) {
    struct Case {
        const char* what;
        std::string moves;
        float at;  // when the level is lost, from the start
    };
    const Case cases[] = {
        {"no sword", "", 2.0f},
        {"the sword left in door 1", "drag joeSword DoorSlot1 0.5\n", 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(19);
        Play(c.moves);
        const float started = engine::Time::time();
        ASSERT_TRUE(Lost(7.0f));
        EXPECT_NEAR(engine::Time::time() - started, c.at, 0.6f);
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// The sword cannot skip door 1: door 2's slot takes only the sword pulled from door 1.
TEST_F(Level19Test, Door2TakesOnlyTheSwordFromDoor1) {
    Open(19);
    auto& level = Level();
    h.Step();
    h.Get("joeSword").transform()->SetPosition(level.swordTrig2->transform()->position());
    h.Steps(3);
    EXPECT_TRUE(Shown("joeSword"));
    EXPECT_FALSE(Shown("DoorSword2"));
    EXPECT_TRUE(Lost(2.5f));
}

// The first pull lets door 1 down at once, even before its lever; a second pull does nothing.
TEST_F(Level19Test, PullingTheSwordOutShutsDoor1) {
    Open(19);
    auto& level = Level();
    Play("drag joeSword DoorSlot1 0.3\ndrag doorSword1 540,700 0.3\n");
    EXPECT_TRUE(level.door1Done);
    h.Advance(1.0f);
    EXPECT_EQ(DoorY(level.door1), Shut());
    Play("drag doorSword1 440,700 0.3\n");
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_pickup"), 1);
    // Still in the air at the lever: door 1 counts the sword as there, and Joe gets through.
    ASSERT_TRUE(h.RunUntil([] { return Shown("Handle1Pulled"); }, 2.0f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

// After a lost door Bigzorbel goes on to his second lever, but the reload comes before any win.
TEST_F(Level19Test, AfterALostDoorTheRestRunsUntilTheReload) {
    Open(19);
    ASSERT_TRUE(Lost(2.5f));
    ASSERT_TRUE(h.RunUntil([] { return Shown("Handle2Pulled"); }, 2.2f)) << "lever 2 two seconds after lever 1";
    EXPECT_TRUE(Restarted());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_lightning"), 0);
}

// Left for the start screen with the doors' steps waiting: none goes on.
TEST_F(Level19Test, TheDoorsStepsEndWhenTheLevelIsLeft) {
    Open(19);
    Play("drag joeSword DoorSlot1 0.3\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("Handle1Pulled"); }, 2.5f));
    h.Advance(0.5f);
    h.game().OpenLevel(0, "Test");
    ASSERT_TRUE(h.WaitForScene("StartScreen"));
    Audio(h).ClearJournal();
    h.log().Clear();
    h.Advance(9.0f);
    EXPECT_FALSE(h.log().Contains(base::LogLevel::Exception, "SmithJoeBigzorbel"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_slide_in"), 0);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_lever"), 0);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_lightning"), 0);
    EXPECT_EQ(h.ActiveSceneName(), "StartScreen");
}

}  // namespace
