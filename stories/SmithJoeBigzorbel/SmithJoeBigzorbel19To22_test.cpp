#include <cmath>
#include <string>
#include <vector>

#include "base/Log.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel19.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel20.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel21.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel22.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelLevelTest.h"

namespace {

using bigzorbeltest::Audio;
using bigzorbeltest::BigzorbelLevelTest;

// Leaves the open level for the start screen and lets its waiting steps come due: none may go
// on, so none of the sounds they would play is heard.
void LeaveAndListen(testkit::GameHarness& h, std::initializer_list<const char*> sounds) {
    h.game().OpenLevel(0, "Test");
    ASSERT_TRUE(h.WaitForScene("StartScreen"));
    Audio(h).ClearJournal();
    h.log().Clear();
    h.Advance(9.0f);
    EXPECT_FALSE(h.log().Contains(base::LogLevel::Exception, "SmithJoeBigzorbel"));
    for (const char* sound : sounds) EXPECT_EQ(Audio(h).PlayCount(sound), 0) << sound;
    EXPECT_EQ(h.ActiveSceneName(), "StartScreen");
}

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
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_slide_in"), 1);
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

// A slot takes no sword once its lever is pulled: the sword put in after a lost door stays loose.
TEST_F(Level19Test, ASlotTakesNoSwordAfterItsLever) {
    struct Case {
        const char* what;
        std::string moves;  // up to the lost door
        const char* sword;  // then put in the slot
        const char* slot;
        const char* taken;  // what the slot would show
    };
    const Case cases[] = {
        {"door 1", "", "joeSword", "DoorSlot1", "doorSword1"},
        {"door 2", "drag joeSword DoorSlot1 0.5\n", "doorSword1", "DoorSlot2", "DoorSword2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(19);
        Play(c.moves);
        ASSERT_TRUE(Lost(6.0f));
        h.Step();
        h.Get(c.sword).transform()->SetPosition(h.Get(c.slot).transform()->position());
        h.Steps(3);
        EXPECT_TRUE(Shown(c.sword));
        EXPECT_FALSE(Shown(c.taken));
    }
}

// Left for the start screen with the doors' steps waiting: none goes on.
TEST_F(Level19Test, TheDoorsStepsEndWhenTheLevelIsLeft) {
    Open(19);
    Play("drag joeSword DoorSlot1 0.3\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("Handle1Pulled"); }, 2.5f));
    h.Advance(0.5f);
    LeaveAndListen(h, {"bigzorbel_slide_in", "bigzorbel_lever", "bigzorbel_lightning"});
}

// ---- SmithJoeBigzorbel20: the press

class Level20Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel20& Level() { return LevelOf<game::SmithJoeBigzorbel20>(); }
    void Swipe() { Level().joe->swipeOptions[0].onSwiped.Invoke(); }
    // Joe's turn over one frame, in degrees a second (a frame turns him less than a half turn).
    float TurnRate() {
        const engine::Quaternion before = Level().joeRotate->transform()->localRotation();
        const float t0 = engine::Time::time();
        h.Step();
        return engine::Quaternion::Angle(before, Level().joeRotate->transform()->localRotation()) / (engine::Time::time() - t0);
    }
};

TEST_F(Level20Test, ThreeSwipesDrillThroughBeforeThePress) {
    Open(20);
    auto& level = Level();
    h.Advance(0.45f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_land"), 0) << "Smith lands half a second in";
    h.Advance(0.1f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_land"), 1);
    Solve();
    EXPECT_EQ(level.swipeCnt, 3);
    ASSERT_TRUE(h.RunUntil([] { return Shown("JoeDrill"); }, 1.2f));
    EXPECT_FALSE(Shown("Joe"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("Hole"); }, 0.3f));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_drill"), 1);
    ASSERT_TRUE(h.RunUntil([] { return Shown("Joe"); }, 0.7f));
    EXPECT_FALSE(Shown("JoeDrill"));
    EXPECT_EQ(h.Get("Joe").transform()->position(), level.joePos->transform()->position());
    EXPECT_EQ(level.joeRotate->transform()->rotation(), engine::Quaternion::identity());
    h.Advance(0.55f);
    EXPECT_EQ(level.smith->transform()->position().x, level.smithPos->transform()->position().x);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_land"), 1);
    EXPECT_TRUE(Passed());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fight"), 0) << "the press found the hole";
}

// Each of the first three swipes spins Joe faster (a 60 degree step in 0.1 s, then 0.05, then
// 0.033); a fourth changes nothing.
TEST_F(Level20Test, EachSwipeSpinsJoeFaster) {
    Open(20);
    h.Step();
    const float steps[] = {0.1f, 0.05f, 0.1f / 3.0f, 0.1f / 3.0f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        Swipe();
        h.Step();
        EXPECT_NEAR(TurnRate(), 60.0f / steps[i], 30.0f);
    }
    EXPECT_EQ(Level().swipeCnt, 4);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_swish"), 3);
    const engine::Vector3 up = Level().joeRotate->transform()->up();
    EXPECT_NEAR(up.y, 1.0f, 0.001f) << "he spins about his upright axis";
}

// Two swipes, or a third swipe too late (the hole needs 1.2 s and the press arrives at 5 s):
// the press crushes them. The reloaded level can still be won.
TEST_F(Level20Test, ThePressWinsUnlessTheHoleIsThereInTime) {
    struct Case {
        const char* what;
        float third;  // when the third swipe comes; 0: none
        bool wins;
    };
    const Case cases[] = {{"two swipes", 0.0f, false}, {"third at 4.2 s", 4.2f, false}, {"third at 3.5 s", 3.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(20);
        Audio(h).ClearJournal();
        const float start = engine::Time::time();
        h.Step();
        Swipe();
        Swipe();
        if (c.third > 0.0f) {
            ASSERT_TRUE(h.RunUntil([&] { return engine::Time::time() - start >= c.third; }, 5.0f));
            Swipe();
        }
        ASSERT_TRUE(h.RunUntil([&] { return engine::Time::time() - start >= 5.1f; }, 6.0f));
        EXPECT_EQ(AttemptOutcome(), c.wins ? Outcome::Open : Outcome::Failed) << "the press is down";
        EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fight"), c.wins ? 0 : 1);
        if (c.wins) {
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(Restarted());
            Solve();
            EXPECT_TRUE(Passed());
        }
    }
}

// Left while the drill waits: it neither opens the hole nor comes out again.
TEST_F(Level20Test, TheDrillEndsWhenTheLevelIsLeft) {
    Open(20);
    Solve();
    LeaveAndListen(h, {"bigzorbel_drill", "bigzorbel_fight"});
}

// ---- SmithJoeBigzorbel21: the zombies on the lines

class Level21Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel21& Level() { return LevelOf<game::SmithJoeBigzorbel21>(); }
    const std::string& LineSprite(int i) { return Level().lines[i]->GetComponent<engine::Image>()->sprite().name(); }
    static constexpr const char* kOpen = "drag Lid 900,120\ntap Hole\ntap Hole\ntap Hole\n";
};

TEST_F(Level21Test, AZombieOnEachLineBreaksTheSpell) {
    Open(21);
    auto& level = Level();
    h.Step();
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_electric"), 1);
    Solve();
    EXPECT_EQ(level.conCnt, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(LineSprite(i), level.lineSprites[i].name());
        EXPECT_FALSE(level.lines[i]->enabled());
        EXPECT_FALSE(level.zombis[i]->enabled());
    }
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_stone"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_climb_out"), 3);
    h.Advance(0.55f);
    EXPECT_FALSE(Shown("Magic"));
    EXPECT_TRUE(Shown("Human1Spellbound"));
    h.Advance(0.5f);
    for (const char* free : {"Human1Free", "Human2Free", "Human3Free"}) EXPECT_TRUE(Shown(free)) << free;
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_cheer"), 1);
    const float x = level.bigzorbel->transform()->position().x;
    h.Advance(0.5f);
    EXPECT_EQ(level.bigzorbel->transform()->localScale(), (engine::Vector3{-0.8f, 0.8f, 0.0f}));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_disappear"), 1);
    h.Advance(1.05f);
    EXPECT_NEAR(level.bigzorbel->transform()->position().x, x + 500.0f, 0.5f) << "he walks off";
    EXPECT_TRUE(Passed());
}

// A fourth press lets out nothing; zombies come out in their order.
TEST_F(Level21Test, TheHoleLetsOutThreeZombiesInTurn) {
    Open(21);
    auto& level = Level();
    Play("drag Lid 900,120\n");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Play("tap Hole\n");
        for (int z = 0; z < 3; ++z) EXPECT_EQ(level.zombis[z]->gameObject()->activeSelf(), z <= i);
    }
    EXPECT_EQ(level.cnt, 3);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_climb_out"), 3);
}

// The spell breaks only with three lines taken: a line already taken ignores a second zombie,
// and a zombie stays where it was put.
TEST_F(Level21Test, ThreeLinesMustBeTaken) {
    struct Case {
        const char* what;
        std::string moves;
        int lines;
    };
    const Case cases[] = {
        {"two lines", "drag zombi1 Line1\ndrag zombi2 Line2\n", 2},
        {"two on one line", "drag zombi1 Line1\ndrag zombi2 Line1\ndrag zombi3 Line3\n", 2},
        {"all on one line", "drag zombi1 Line2\ndrag zombi2 Line2\ndrag zombi3 Line2\n", 1},
        {"in another order", "drag zombi1 Line3\ndrag zombi2 Line1\ndrag zombi3 Line2\n", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(21);
        Play(std::string(kOpen) + c.moves);
        EXPECT_EQ(Level().conCnt, c.lines);
        if (c.lines == 3) {
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(StillUndecided(2.5f));
            EXPECT_TRUE(Shown("Magic"));
        }
    }
    // A zombie on a line is stuck there.
    Open(21);
    Play(std::string(kOpen) + "drag zombi1 Line1\n");
    const engine::Vector3 at = h.Get("zombi1").transform()->position();
    Play("drag zombi1 540,960\n");
    EXPECT_EQ(h.Get("zombi1").transform()->position(), at);
}

// A zombie carried across a free line takes it on the way.
TEST_F(Level21Test, AZombieCarriedOverAFreeLineTakesIt) {
    Open(21);
    Play(std::string(kOpen) + "drag zombi1 Line1\n");
    // The second zombie carried up the screen, straight across the middle line.
    Play("drag zombi2 540,1500 0.5\n");
    EXPECT_EQ(Level().conCnt, 2);
    EXPECT_EQ(LineSprite(1), Level().lineSprites[1].name());
    EXPECT_TRUE(StillUndecided(2.0f));
}

// ---- SmithJoeBigzorbel22: the fireballs

class Level22Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel22& Level() { return LevelOf<game::SmithJoeBigzorbel22>(); }
    // Three fireballs dodged: three blobs on the floor, a fourth fireball on its way.
    void ThreeBlobs() {
        Play("waitfor fireball\ndrag Smith 240,360 0.3\nwaitfor fb1\ndrag Smith 840,360 0.3\n"
             "waitfor fb2\ndrag Smith 540,710 0.3\nwaitfor fb3\ndrag Smith 240,760 0.3\n");
    }
};

TEST_F(Level22Test, ThreeBlobsMergedAndThrownBeatBigzorbel) {
    Open(22);
    auto& level = Level();
    h.Step();
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_electric"), 1);
    Solve();
    EXPECT_TRUE(level.over);
    EXPECT_FALSE(Shown("fb1"));
    EXPECT_FALSE(Shown("fb2"));
    EXPECT_FALSE(Shown("fb3"));
    EXPECT_TRUE(Shown("Explosion"));
    EXPECT_TRUE(Shown("BigzorbelHeadBurnt"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_merge"), 2);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_bomb"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fight"), 0);
    const float x = level.bigzorbel->transform()->position().x;
    h.Advance(0.55f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_evil_no"), 1);
    EXPECT_EQ(level.bigzorbel->transform()->localScale(), (engine::Vector3{-0.8f, 0.8f, 0.0f}));
    h.Advance(2.0f);
    EXPECT_NEAR(level.bigzorbel->transform()->position().x, x + 1000.0f, 0.5f) << "he runs off";
    EXPECT_TRUE(Passed());
}

// Standing still, Smith is hit by the first fireball: the level is lost, and then won.
TEST_F(Level22Test, AFireballOnSmithLoses) {
    Open(22);
    ASSERT_TRUE(Lost(4.5f));
    EXPECT_TRUE(Shown("Explosion"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fight"), 1);
    h.Advance(0.9f);
    EXPECT_NEAR(game::ExtensionMethods::ClampAngle_180(Level().smith->transform()->eulerAngles().z), 80.0f, 1.0f);
    h.Advance(1.2f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fireball"), 1) << "no throw after the hit";
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// A fireball leaves pointing from Smith to Bigzorbel's side and lands where Smith stood at the
// throw: the blob it leaves lies there, though Smith has stepped away.
TEST_F(Level22Test, AFireballFliesToWhereSmithStoodAtTheThrow) {
    Open(22);
    auto& level = Level();
    ASSERT_TRUE(h.RunUntil([] { return Shown("fireball"); }, 2.5f));
    const engine::Vector3 stood = level.smith->transform()->position();
    const engine::Vector3 along = level.transform()->position() - stood;
    const engine::Vector3 x = level.fireball->transform()->right();
    EXPECT_NEAR(std::atan2(x.y, x.x), std::atan2(along.y, along.x), 0.01f);
    Play("drag Smith 240,360 0.3\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("fb1"); }, 2.0f));
    EXPECT_LT((level.fbs[0]->transform()->position() - stood).magnitude(), 1.0f);
}

// Only a blob larger than 2.5 beats Bigzorbel: one blob, or two merged, do nothing.
TEST_F(Level22Test, TheBlobMustBeBigEnough) {
    struct Case {
        const char* what;
        const char* moves;
        float scale;  // set by hand when not 0: the rule's edge
        bool wins;
    };
    const Case cases[] = {
        {"one blob", "drag fb1 Bigzorbel 0.4\n", 0.0f, false},
        {"two merged", "drag fb2 fb1 0.3\ndrag fb1 Bigzorbel 0.4\n", 0.0f, false},
        {"a blob of 2.5", "drag fb1 Bigzorbel 0.4\n", 2.5f, false},
        {"a blob of 2.6", "drag fb1 Bigzorbel 0.4\n", 2.6f, true},
        {"three merged", "drag fb2 fb1 0.3\ndrag fb3 fb1 0.3\ndrag fb1 Bigzorbel 0.4\n", 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(22);
        ThreeBlobs();
        if (c.scale > 0.0f) h.Get("fb1").transform()->SetLocalScale({c.scale, c.scale, 1.0f});
        Play(c.moves);
        EXPECT_EQ(Level().over, c.wins);
        EXPECT_EQ(Shown("BigzorbelHeadBurnt"), c.wins);
    }
}

// Merging adds the scales; a blob merged away ignores further contacts; throws go on meanwhile
// and leave no fourth blob.
TEST_F(Level22Test, BlobsMergeAndThrowsGoOn) {
    Open(22);
    auto& level = Level();
    ThreeBlobs();
    Play("drag fb2 fb1 0.3\n");
    EXPECT_EQ(level.fbs[0]->transform()->localScale().x, 2.0f);
    EXPECT_FALSE(Shown("fb2"));
    Play("wait 0.3\ndrag fb1 fb3 0.3\n");  // once its hop is over
    // One of the two is left, holding all three.
    ASSERT_NE(Shown("fb1"), Shown("fb3"));
    EXPECT_EQ(level.fbs[Shown("fb1") ? 0 : 2]->transform()->localScale().x, 3.0f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_merge"), 2);
    const int thrown = level.cnt;
    ASSERT_TRUE(h.RunUntil([&] { return level.cnt == thrown + 1; }, 2.5f));
    EXPECT_FALSE(level.over);
    EXPECT_EQ(level.fbs.size(), 3u);
}

// Left with a throw under way and the blast's wait pending: neither goes on.
TEST_F(Level22Test, TheThrowsEndWhenTheLevelIsLeft) {
    Open(22);
    Solve();
    LeaveAndListen(h, {"bigzorbel_fireball", "bigzorbel_evil_no", "bigzorbel_disappear"});
}

}  // namespace
