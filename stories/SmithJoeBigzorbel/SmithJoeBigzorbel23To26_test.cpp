#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel23.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelLevelTest.h"

namespace {

using bigzorbeltest::Audio;
using bigzorbeltest::BigzorbelLevelTest;

// ---- SmithJoeBigzorbel23: the pipe and the puddle

class Level23Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel23& Level() { return LevelOf<game::SmithJoeBigzorbel23>(); }
};

TEST_F(Level23Test, ThePuddleOnThePlatformMakesTheMonkemanSlip) {
    Open(23);
    auto& level = Level();
    Solve();
    EXPECT_FALSE(level.waterPile->enabled());
    EXPECT_EQ(level.waterPile->transform()->position(), level.platform->transform()->position());
    EXPECT_TRUE(Shown("ArachnosWet"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the jump comes 3.3 s after the break";
    ASSERT_TRUE(h.RunUntil([] { return Shown("MonkemanSlipping"); }, 3.0f));
    EXPECT_TRUE(Shown("FallingLines"));
    EXPECT_FALSE(Shown("Water"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fall_hit"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_jump"), 0);
    h.Advance(1.05f);
    EXPECT_EQ(level.monkemans[1]->transform()->position(), level.monkemanLastPos->transform()->position());
    EXPECT_TRUE(Passed());
}

// The careless try: the pipe broken and the puddle left where it is. The monkeman jumps at Joe
// 3.3 s after the break; the reloaded level can still be won.
TEST_F(Level23Test, WithoutThePuddleTheMonkemanGetsJoe) {
    // After the break: nothing, or the puddle carried elsewhere.
    for (const char* moves : {"", "waitfor waterPile\ndrag waterPile 540,960\n"}) {
        SCOPED_TRACE(moves);
        Open(23);
        auto& level = Level();
        Play("tap Pipe\n");
        Play("tap Pipe\n");
        const float broke = engine::Time::time();
        Play(moves);
        ASSERT_TRUE(Lost(4.5f));
        EXPECT_NEAR(engine::Time::time() - broke, 3.3f, 0.15f) << "lost as the monkeman jumps";
        EXPECT_EQ(Audio(h).PlayCount("bigzorbel_jump"), 1);
        EXPECT_FALSE(EffectCame(0.9f)) << "the cross a second on, when he lands";
        h.Advance(0.15f);
        EXPECT_EQ(level.monkemans[0]->transform()->position(), level.joe->transform()->position());
        EXPECT_TRUE(Restarted());
        Audio(h).ClearJournal();
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// One press only cracks the pipe; a third press does nothing more.
TEST_F(Level23Test, TheFirstPressOnlyCracksThePipe) {
    Open(23);
    Play("tap Pipe\n");
    EXPECT_TRUE(Shown("PipeCrack"));
    EXPECT_FALSE(Shown("PipeBroken"));
    EXPECT_TRUE(StillUndecided(5.0f));
    Play("tap Pipe\ntap Pipe\n");
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_pipe_crack"), 2);
}

}  // namespace
