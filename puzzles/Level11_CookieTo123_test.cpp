// The levels from Level11_Cookie to Level123: the cookie, the mouse holes, the cutter, rock paper
// scissors and the cannon that fixes a sum.
#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/Strings.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::TextOf;

std::string Sum() { return TextOf("Sum"); }

TEST_F(PuzzleTest, Level11_CookieStaysInItsFrameAndTheDogSendsItBack) {
    OpenScene("Level11_Cookie");
    // The drop point lies beyond both the right and the lower limit, so one drag shows both
    // clamps.
    Play("drag Cookie 1070,10\n");
    EXPECT_FLOAT_EQ(At("Cookie").x, 400.0f);
    EXPECT_FLOAT_EQ(At("Cookie").y, -40.0f);
    // World coordinates, unlike the anchored ones above: the cookie sits at the centre of
    // CookieArea, 500 below the screen's centre, and 960 - 500 = 460.
    const engine::Vector3 start{540, 460, 0};
    Play("drag Cookie DogBowlZone\n");
    EXPECT_FALSE(h.Get("Cookie").GetComponent<game::DraggableItem>()->dragging);
    EXPECT_NEAR(h.Get("Cookie").transform()->position().x, start.x, 0.5f);
    EXPECT_NEAR(h.Get("Cookie").transform()->position().y, start.y, 0.5f);
    EXPECT_TRUE(StillUndecided(1.0f));
    Solve();
    ASSERT_TRUE(Shown("Yum(Clone)"));
    // The effect belongs at lv11, which the scene sets to the level's own transform, and not where
    // the cookie was dropped.
    EXPECT_EQ(h.Get("Yum(Clone)").transform()->position(), h.Get("Level").transform()->position());
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level120AMouseComesUpElsewhereUntilEveryHoleIsShut) {
    OpenScene("Level120");
    Play("tap Valve1\n");
    EXPECT_FALSE(Shown("Lid1")) << "its mouse is out: the valve does nothing";
    Play("tap Mouse1\n");
    EXPECT_FALSE(Shown("Mouse1"));
    // Just past the 0.5 s a mouse spends underground. The search from index 0 tries (0 + 1) % 3 =
    // 1 first, which is hole 2.
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("Mouse2")) << "it came up in hole 2";
    Play("tap Valve1\ntap Valve1\n");  // shut and open again
    EXPECT_FALSE(Shown("Lid1"));
    // Hole 1 is open again too, but from index 1 the search reaches (1 + 1) % 3 = 2 first, so the
    // mouse moves on to hole 3.
    Play("tap Mouse2\n");
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("Mouse3"));
    EXPECT_TRUE(StillUndecided(0.5f));
    OpenScene("Level120");
    Solve();
    // The win effect is due 0.5 s underground plus 1.0 s of delay after the last mouse was tapped,
    // so at 1.2 s it must still be absent.
    h.Advance(1.2f);
    EXPECT_EQ(Effect(), nullptr) << "a second after the last mouse stayed down";
    EXPECT_TRUE(Shown("Lid1") && Shown("Lid2") && Shown("Lid3"));
    EXPECT_FALSE(Shown("Mouse1") || Shown("Mouse2") || Shown("Mouse3")) << "nobody came up";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level121TheCardSplitsWhereTheBladeStands) {
    OpenScene("Level121");
    Play("drag StarCard 200,1500\n");
    EXPECT_FALSE(Shown("StarCardLeft"));
    EXPECT_TRUE(StillUndecided(0.5f));
    // The blade at a quarter of the card: its left edge 90 px left of the blade.
    const float bladeX = h.Get("Cutter").transform()->position().x;
    const float y = h.Get("Cutter").transform()->position().y;
    // The card's centre lands 90 px right of the blade and its left edge 90 px left of it, so half
    // the card is 180 px and the cut falls at 90 / 360 = 0.25.
    Play("drag StarCard " + std::to_string(static_cast<int>(bladeX + 90)) + "," + std::to_string(static_cast<int>(y)) + "\n");
    ASSERT_TRUE(Shown("StarCardLeft"));
    // Both halves meet at the same fraction: the left one ends where the right one begins.
    EXPECT_NEAR(Rect("StarCardLeft").anchorMax().x, 0.25f, 0.01f);
    EXPECT_NEAR(Rect("StarCardRight").anchorMin().x, 0.25f, 0.01f);
    EXPECT_FALSE(h.Get("StarCard").GetComponent<engine::Image>()->enabled());
    h.Advance(1.2f);
    EXPECT_NEAR(At("StarCardRight").x - At("StarCardLeft").x, 100.0f, 0.5f) << "the halves part";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level121ACardThatLeftTheBladeBeforeTheDropStaysWhole) {
    OpenScene("Level121");
    // The path crosses the blade but ends away from it, which shows that the place of the drop
    // counts and not a touch on the way.
    h.input().DragAlong("StarCard", {h.input().ScreenPositionOf("Cutter"), {200, 1500}});
    EXPECT_FALSE(Shown("StarCardLeft"));
    EXPECT_TRUE(StillUndecided(2.0f));
}

TEST_F(PuzzleTest, Level122ScissorsOnARockLoseAndAPaperCutTooEarlyCannotWin) {
    OpenScene("Level122");
    // Paper takes a rock away and scissors take a paper away. A win needs a paper cut when no rock
    // is left, so this first round removes one of each and must leave the level open.
    Play("drag paper1 rock1\n");
    EXPECT_FALSE(Shown("rock1"));
    Play("drag scissors paper1\n");  // cut while the other rock lies there: no win yet
    EXPECT_FALSE(Shown("paper1"));
    EXPECT_TRUE(StillUndecided(1.5f));
    Play("drag paper2 rock2\ndrag scissors paper2\n");
    EXPECT_TRUE(Shown("scissors"));
    ASSERT_TRUE(EffectCame(1.5f)) << "the last paper cut with both rocks gone wins";
    EXPECT_TRUE(PassedOnce());
    OpenScene("Level122");
    Play("drag scissors rock1\n");
    EXPECT_FALSE(Shown("scissors"));
    // The failure effect is not there at once but has to come within 0.7 s.
    EXPECT_EQ(Effect(), nullptr);
    ASSERT_TRUE(EffectCame(0.7f));
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 3.5f));
    // One more step after the effect has gone, before checking that the lost scissors are back
    // beside the rock.
    h.Steps(1);
    EXPECT_TRUE(Shown("scissors") && Shown("rock1"));
    // After the failure the level must still judge a cut by the rocks lying there, so this one
    // does not win either.
    Play("drag scissors paper1\n");  // a paper cut while the rocks lie there
    EXPECT_TRUE(StillUndecided(1.5f));
}

TEST_F(PuzzleTest, Level122InChineseThePapersAreCloth) {
    for (auto language : {game::Strings::Language::CNS, game::Strings::Language::CNT}) {
        SCOPED_TRACE(std::string(game::Strings::Name(language)));
        // Each language gets a fresh boot, and it is set before the scene opens so that the scene
        // is built with it.
        h.Boot();
        game::Strings::SetCurLang(language);
        OpenScene("Level122");
        EXPECT_EQ(h.Get("paper1").GetComponent<engine::Image>()->sprite().name(), "Cloth");
        EXPECT_EQ(Rect("paper2").sizeDelta(), engine::Vector2(240, 240));
        Solve();
        EXPECT_TRUE(PassedOnce());
    }
}

TEST_F(PuzzleTest, Level123TheSignsFallInEitherOrderAndTheSumWinsOnce) {
    OpenScene("Level123");
    Play("tap CannonHead\n");
    EXPECT_TRUE(Shown("AimFirstSign"));
    EXPECT_FALSE(Shown("AimEquals"));
    Play("tap CannonHead\nwaitfor AimSecondSign\ntap Fuse\n");
    h.Advance(1.0f);
    // A hit turns its sign from x to +. With just the second one changed the left side is 15 x 15
    // + 15 = 240, not 45, so the level stays open; 15 + 15 + 15 is the reading that holds.
    EXPECT_EQ(Sum(), "15 x 15 + 15 = 45");
    h.Advance(0.6f);
    Play("tap Fuse\n");  // the same sign again
    h.Advance(1.6f);
    EXPECT_EQ(Sum(), "15 x 15 + 15 = 45");
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // One tap moves the aim from the first sign to the second, but it takes two to come round from
    // the second to the first.
    Play("tap CannonHead\ntap CannonHead\nwaitfor AimFirstSign\ntap Fuse\n");
    h.Advance(1.0f);
    EXPECT_EQ(Sum(), "15 + 15 + 15 = 45");
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    // Shots after the win re-run the hits: still one tick and one pass.
    h.Advance(0.6f);
    Play("tap Fuse\n");
    EXPECT_EQ(MostEffectsUntilPassed({}, 6.0f), 1);
    EXPECT_TRUE(PassedOnce());
}

// Either sign may fall first: the sum then reads as that hit leaves it, and the second hit makes
// it right and wins a second later.
TEST_F(PuzzleTest, Level123EitherSignFirstReadsItsOwnSum) {
    struct Order {
        const char* name;
        const char* first;
        const char* second;
        const char* between;
    };
    // The number of taps in the second shot depends on where the first left the aim: one from the
    // first sign, two from the second.
    const Order orders[] = {
        {"the first sign first", "tap CannonHead\nwaitfor AimFirstSign\ntap Fuse\n",
         "tap CannonHead\nwaitfor AimSecondSign\ntap Fuse\n", "15 + 15 x 15 = 45"},
        {"the second sign first", "tap CannonHead\ntap CannonHead\nwaitfor AimSecondSign\ntap Fuse\n",
         "tap CannonHead\ntap CannonHead\nwaitfor AimFirstSign\ntap Fuse\n", "15 x 15 + 15 = 45"},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.name);
        // Reopening the scene puts the sum and the aim back, so each order starts from the same
        // state.
        OpenScene("Level123");
        Play(o.first);
        h.Advance(1.0f);
        EXPECT_EQ(Sum(), o.between);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        h.Advance(0.6f);
        // Measured from the second shot alone, since the first must not start the win.
        EXPECT_NEAR(EffectDelay(o.second, 6.0f), 1.0f, 0.05f);
        EXPECT_EQ(Sum(), "15 + 15 + 15 = 45");
        EXPECT_TRUE(PassedOnce());
    }
}

}  // namespace
