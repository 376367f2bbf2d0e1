#include <string>
#include <vector>

#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel15.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelLevelTest.h"

namespace {

using bigzorbeltest::Audio;
using bigzorbeltest::BigzorbelLevelTest;

// ---- SmithJoeBigzorbel15: the web fight

class Level15Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel15& Level() { return LevelOf<game::SmithJoeBigzorbel15>(); }
    // Puts a draggable on Joe by hand, so the contact's moment is known to the frame.
    void OnJoe(const char* name) {
        h.Get(name).transform()->SetPosition(Level().joe->transform()->position());
        h.Steps(2);
    }
};

TEST_F(Level15Test, TheShieldHoldsAndTheSwordTakenInTheRestWins) {
    Open(15);
    auto& level = Level();
    h.Advance(1.1f);
    EXPECT_EQ(level.joe->transform()->position(), level.joePos->transform()->position());
    EXPECT_EQ(level.smith->transform()->position(), level.smithPos->transform()->position());
    h.Advance(1.0f);
    EXPECT_EQ(level.handle->transform()->localScale().y, -1.0f);
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("TubeBroken"));
    EXPECT_FALSE(level.lab->isPlaying());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_lab_explode"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("SmithWeb"); }, 3.0f));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_web_throw"), 1);
    Solve();
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(Shown("JoeSword"));
    EXPECT_FALSE(Shown("JoeShield"));
    EXPECT_FALSE(Shown("draggableSword"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_web_throw"), 4) << "a round of three webs, all stopped";
    h.Advance(1.0f);
    EXPECT_EQ(level.arachno->transform()->position(), level.arachnoPos->transform()->position());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_sword_blow"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_monster_no"), 1);
    EXPECT_TRUE(Passed());
}

// Without the lid the first web to land loses; so does the sword taken while the arachno
// attacks, which puts the shield down. Either way the reloaded level can still be won.
TEST_F(Level15Test, AWebLandingOnJoeWithoutTheShieldLoses) {
    struct Case {
        const char* what;
        std::string moves;
        float lost;  // seconds after the arachno comes out by which the level is lost
    };
    const Case cases[] = {
        {"no shield", "", 6.1f},
        {"the sword while it attacks", "drag trashLid Joe\nwaitfor ArachnoAttacking\nwait 5.5\ndrag draggableSword Joe\n", 8.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(15);
        ASSERT_TRUE(h.RunUntil([] { return Shown("Arachno"); }, 4.0f));
        Play(c.moves);
        EXPECT_TRUE(Lost(c.lost));
        h.Advance(0.5f);
        EXPECT_NEAR(game::ExtensionMethods::ClampAngle_180(Level().joe->transform()->eulerAngles().z), 80.0f, 1.0f);
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// A web lands at the end of its flight: the lid taken while a web flies still saves Joe.
TEST_F(Level15Test, TheShieldCountsWhenTheWebLands) {
    Open(15);
    auto& level = Level();
    ASSERT_TRUE(h.RunUntil([&] { return level.websThrown == 1; }, 10.0f));
    h.Advance(0.9f);
    OnJoe("trashLid");
    EXPECT_TRUE(Shown("JoeShield"));
    EXPECT_TRUE(Shown("draggableSword"));
    EXPECT_FALSE(Shown("JoeSword"));
    EXPECT_FALSE(Shown("trashLid"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("ArachnoResting"); }, 3.0f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_FALSE(level.over);
    // The rest lasts three seconds, then the next round starts; the shield holds through it.
    h.Advance(2.9f);
    EXPECT_TRUE(Shown("ArachnoResting"));
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("ArachnoAttacking"));
    EXPECT_TRUE(StillUndecided(3.5f));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_web_throw"), 7);
}

}  // namespace
