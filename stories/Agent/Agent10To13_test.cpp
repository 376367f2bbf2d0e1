#include <string>

#include "engine/core/GameObject.h"
#include "testkit/core/ScriptRunner.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/kit/TriggerEmitter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/core/LevelBase.h"
#include "stories/Agent/Agent10.h"
#include "stories/Agent/Agent11.h"
#include "stories/Agent/Agent12.h"
#include "stories/Agent/Agent13.h"
#include "game/kit/RotateableItem.h"
#include "stories/Agent/AgentLevelTest.h"

namespace {

using agenttest::AgentLevelTest;

// ---- Agent10: the row spells EDDIE

TEST_F(AgentLevelTest, Agent10TheRowSpellsTheAnswer) {
    Open(10);
    Solve();
    EXPECT_TRUE(LevelOf<game::Agent10>().isWin());
    EXPECT_FALSE(h.Get("Check").GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(h.Get("LetterE1").GetComponent<game::TriggerEmitter>()->enabled()) << "the tiles report nothing more";
    EXPECT_TRUE(Passed());
}

// Wrong words a careless player checks: each shows a cross, nothing is reset and no reload
// comes; the row can then be put right and checked again.
TEST_F(AgentLevelTest, Agent10AWrongWordShowsOnlyTheCross) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"an empty row", ""},
        {"a slot left empty", "drag LetterE1 place1\ndrag LetterD1 place2\ndrag LetterD2 place3\ndrag LetterI place4\n"},
        {"the wrong order", "drag LetterD1 place1\ndrag LetterE1 place2\ndrag LetterD2 place3\ndrag LetterI place4\n"
                            "drag LetterE2 place5\n"},
        {"another letter", "drag LetterE1 place1\ndrag LetterD1 place2\ndrag LetterD2 place3\ndrag LetterY place4\n"
                           "drag LetterE2 place5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(10);
        Play(c.moves);
        EXPECT_FALSE(LevelOf<game::Agent10>().isWin());
        Play("tap Check\n");
        ASSERT_TRUE(EffectCame(0.5f));
        EXPECT_NE(AttemptOutcome(), Outcome::Failed);
        ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 5.0f));
        EXPECT_TRUE(StillUndecided(1.0f)) << "no reload, no pass";
        Play("tap Check\n");
        EXPECT_TRUE(EffectCame(0.5f)) << "another cross";
    }
    // The last row, put right: E D D in place, the Y swapped for the I.
    Play("drag LetterY 540,300\ndrag LetterI place4\ntap Check\n");
    EXPECT_TRUE(Passed());
}

// Two tiles over one slot keep the first; a tile leaving a slot it did not fill changes nothing,
// and the first tile's leaving frees it.
TEST_F(AgentLevelTest, Agent10ASlotHoldsTheFirstTile) {
    Open(10);
    // The second tile lies over the first (it is drawn above it), so the finger takes it.
    auto& level = LevelOf<game::Agent10>();
    Play("drag LetterE1 place1\ndrag LetterI place1\n");
    ASSERT_TRUE(level.placeds[0]);
    EXPECT_EQ(level.placeds[0]->text(), "E");
    Play("drag LetterI 540,300\n");
    ASSERT_TRUE(level.placeds[0]);
    EXPECT_EQ(level.placeds[0]->text(), "E");
    EXPECT_EQ(h.Get("LetterE1Text").transform()->position(), h.Get("place1").transform()->position());
    Play("drag LetterE1 300,300\n");
    EXPECT_FALSE(level.placeds[0]);
    EXPECT_EQ(h.Get("LetterE1Text").transform()->localPosition(), engine::Vector3(0, 0, 0));
    Play("drag LetterI place1\n");
    ASSERT_TRUE(level.placeds[0]);
    EXPECT_EQ(level.placeds[0]->text(), "I");
}

// ---- Agent12: past the searchlights, hidden in a barrel

TEST_F(AgentLevelTest, Agent12HiddenInTheBarrelHePassesTheLights) {
    Open(12);
    Solve();
    EXPECT_GE(Played("agent12_barrel"), 1);
    EXPECT_EQ(Played("agent12_door"), 1);
    EXPECT_FALSE(Shown("Agent"));
    EXPECT_TRUE(Passed());
    EXPECT_NE(AttemptOutcome(), Outcome::Failed);
}

// Round the barrels, slowly: a light finds him, the patrol and his drag stop, the cross comes
// and the yard starts again; then he can still get through.
TEST_F(AgentLevelTest, Agent12SeenInTheOpenHeIsCaught) {
    Open(12);
    Play("drag Agent 340,300 0.3\n");
    EXPECT_EQ(h.Get("Agent").GetComponent<engine::Image>()->color().a, 1.0f);
    // Caught on the way: the cross and the reload may come while the finger still moves.
    int failed = 0;
    bool dragEnded = false;
    bool patrolStopped = false;
    game::LevelBase::OnLevelFailed().AddListener([&](int) {
        ++failed;
        dragEnded = !h.Get("Agent").GetComponent<game::DraggableItem>()->enabled();
        patrolStopped = !engine::Tweens::IsTweening(&LevelOf<game::Agent12>());
    });
    std::string error;
    testkit::PlayScript(h, "drag Agent 340,1700 6\n", 8.0f, &error);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(dragEnded);
    EXPECT_TRUE(patrolStopped);
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveSceneName() == "Agent12" && Effect() == nullptr; }, 4.0f));
    h.Steps(2);
    Solve();
    EXPECT_TRUE(Passed());
}

// Inside a barrel he is invisible; the next drag shows him again, and the next light that
// touches him then catches him.
TEST_F(AgentLevelTest, Agent12TheNextDragShowsHimAgain) {
    Open(12);
    Play("drag Agent 540,440 0.3\n");
    EXPECT_EQ(h.Get("Agent").GetComponent<engine::Image>()->color().a, 0.0f);
    // Left standing where the first light sweeps: hidden, nothing happens.
    Play("wait 0.5\n");
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_FALSE(Lost(0.0f));
    Play("drag Agent 340,740 0.3\n");
    EXPECT_EQ(h.Get("Agent").GetComponent<engine::Image>()->color().a, 1.0f);
    EXPECT_TRUE(Lost(3.0f));
}

// ---- Agent13: the candlestick, the safe, the card to the scanner

TEST_F(AgentLevelTest, Agent13TheCardAtTheScannerWins) {
    Open(13);
    Play("drag 210,820 0,500 0.6\n");
    EXPECT_NEAR(Rect("Samdan").localEulerAngles().z, 90.0f, 0.01f) << "snapped over";
    EXPECT_FALSE(h.Get("Samdan").GetComponent<game::RotateableItem>()->enabled());
    EXPECT_EQ(Played("agent13_slide"), 1);
    h.Advance(1.1f);
    EXPECT_NEAR(At("Books").x, At("BooksTarget").x, 0.5f);
    Play("tap SafeClosed\n");
    EXPECT_TRUE(Shown("IdCard"));
    Play("drag IdCard Screen\n");
    EXPECT_FALSE(Shown("IdCard"));
    EXPECT_TRUE(h.Get("Screen").GetComponent<engine::Image>()->enabled());
    EXPECT_EQ(Played("agent13_scan"), 1);
    EXPECT_TRUE(Passed());
    // The registered answer waits for the bookcase on its own.
    Open(13);
    Solve();
    EXPECT_TRUE(Passed());
}

// The candlestick snaps over from 85 degrees on, never below; short of that the bookcase stays
// and the safe behind it cannot be reached.
TEST_F(AgentLevelTest, Agent13TheCandlestickSnapsFrom85Degrees) {
    struct Case {
        float angle;
        bool snaps;
    };
    const Case cases[] = {{40.0f, false}, {84.5f, false}, {85.0f, true}, {120.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Open(13);
        const int slides = Played("agent13_slide");
        auto* turn = h.Get("Samdan").GetComponent<game::RotateableItem>();
        turn->SetAngle(c.angle);
        h.Steps(2);
        EXPECT_EQ(!turn->enabled(), c.snaps);
        EXPECT_EQ(Played("agent13_slide") - slides, c.snaps ? 1 : 0);
        if (!c.snaps) {
            Play("tap SafeClosed\n");
            EXPECT_FALSE(Shown("SafeOpen")) << "the bookcase is in the way";
            EXPECT_TRUE(StillUndecided(1.0f));
        }
    }
    // A small turn by the finger does not open it either.
    Open(13);
    const int slides = Played("agent13_slide");
    Play("drag 210,820 130,810 0.3\n");
    EXPECT_TRUE(h.Get("Samdan").GetComponent<game::RotateableItem>()->enabled());
    EXPECT_EQ(Played("agent13_slide"), slides);
}

// ---- Agent11: the shoe off, the sole tickled for more than two seconds

class Agent11Test : public AgentLevelTest {
protected:
    // Strokes of the brush across the sole, each `secs` long, the finger lifted between them.
    void Scrub(int strokes, float secs) {
        std::string moves;
        for (int i = 0; i < strokes; ++i, ++stroke_)
            moves += std::string("drag Brush ") + (stroke_ % 2 ? "910,1040 " : "770,1040 ") + std::to_string(secs) + "\n";
        Play(moves);
    }
    int stroke_ = 0;
    // Strokes until the face shows `sprite`; how many it took (0: it never did in 20).
    int ScrubUntil(const char* sprite) {
        for (int strokes = 1; strokes <= 20; ++strokes) {
            Scrub(1, 0.3f);
            if (!Shown("GuyFace") || SpriteOf("GuyFace") == sprite) return strokes;
        }
        return 0;
    }
    bool Tickled() { return LevelOf<game::Agent11>().isTouching; }
};

TEST_F(Agent11Test, TicklingTheBareSoleMakesHimLaugh) {
    Open(11);
    EXPECT_FALSE(Shown("tickleTrig"));
    Play("drag Shoe 840,300\ndrag Brush tickleTrig\n");
    EXPECT_TRUE(Shown("tickleTrig"));
    EXPECT_TRUE(Tickled());
    Scrub(1, 0.3f);
    EXPECT_EQ(SpriteOf("GuyFace"), "GuyFace") << "not yet a second of tickling";
    EXPECT_TRUE(Played("agent11_giggle") > 0);
    const int red = ScrubUntil("GuyFaceRed");
    ASSERT_GT(red, 0);
    const int laugh = ScrubUntil("GuyFaceLaugh");
    ASSERT_GT(laugh, 0);
    // The red face halfway: about as many strokes again to the laugh.
    EXPECT_GE(laugh + 1, red);
    EXPECT_TRUE(Shown("AgentHappy"));
    EXPECT_EQ(Played("agent11_laugh"), 1);
    EXPECT_FALSE(Sounding("agent11_giggle"));
    EXPECT_TRUE(Passed());
}

// What does not count: the shoe left on (the sole cannot be reached), slow strokes, and strokes
// that leave the sole, which start the count again.
TEST_F(Agent11Test, OnlyQuickStrokesOnTheBareSoleCount) {
    Open(11);
    Play("drag Brush 840,1040\n");
    Scrub(10, 0.3f);
    EXPECT_FALSE(Tickled()) << "the shoe covers the sole";
    EXPECT_TRUE(StillUndecided(1.0f));

    Open(11);
    Play("drag Shoe 840,300\ndrag Brush tickleTrig\n");
    // 140 canvas units in 3 s: under the 3 a frame that counts.
    Scrub(3, 3.0f);
    EXPECT_EQ(SpriteOf("GuyFace"), "GuyFace");
    EXPECT_FALSE(Sounding("agent11_giggle"));
    EXPECT_TRUE(StillUndecided(1.0f));

    Open(11);
    Play("drag Shoe 840,300\ndrag Brush tickleTrig\n");
    ASSERT_GT(ScrubUntil("GuyFaceRed"), 0);
    Play("drag Brush 540,300 0.2\ndrag Brush tickleTrig 0.2\n");
    EXPECT_EQ(SpriteOf("GuyFace"), "GuyFace") << "off the sole: from the start";
    Scrub(1, 0.3f);
    EXPECT_EQ(SpriteOf("GuyFace"), "GuyFace");
    EXPECT_FALSE(Shown("AgentHappy"));
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace
