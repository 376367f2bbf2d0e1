#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary18.h"
#include "stories/CaptainMary/CaptainMary19.h"
#include "stories/CaptainMary/CaptainMary20.h"
#include "stories/CaptainMary/CaptainMaryLevelTest.h"

namespace {

using marytest::CaptainMaryLevelTest;

// ---- CaptainMary18: dressed for the dive

bool Playing18(const char* state) {
    return testkit::LevelOf<game::CaptainMary18>().anim->GetCurrentAnimatorStateInfo(0).IsName(state);
}

TEST_F(CaptainMaryLevelTest, Mary18TheHelmetAndTheFlippersTakeHerDownToTheTreasure) {
    Open(18);
    Play("drag DivingHelmet HeadSpot\ndrag Flippers FeetSpot\n");
    EXPECT_TRUE(Drawn("HelmetOn"));
    EXPECT_TRUE(Drawn("FlippersOn"));
    EXPECT_FALSE(Shown("TricornOn")) << "the head is taken";
    EXPECT_FALSE(Shown("BootsOn"));
    EXPECT_FALSE(Shown("DivingHelmet"));
    Play("tap Mary\n");
    EXPECT_TRUE(Playing18("win"));
    EXPECT_TRUE(Playing("captainmary18_drumroll"));
    EXPECT_TRUE(h.RunUntil([&] { return Played("captainmary18_splash") == 1; }, 1.5f));
    EXPECT_FALSE(Playing("captainmary18_drumroll")) << "the jump's sound stops the drum";
    EXPECT_TRUE(Passed());
}

// What she wears decides the jump; any wrong or missing piece ends in the level's reset once
// the jump is over.
TEST_F(CaptainMaryLevelTest, Mary18TheJumpShowsWhatSheChose) {
    struct Case {
        const char* moves;
        const char* state;
        const char* sound;
    };
    const Case cases[] = {
        {"", "lose1", "captainmary18_splash"},
        {"drag Tricorn HeadSpot\ndrag Flippers FeetSpot\n", "lose1", "captainmary18_splash"},
        {"drag DivingHelmet HeadSpot\ndrag Boots FeetSpot\n", "lose2", "captainmary18_thud"},
        {"drag DivingHelmet HeadSpot\n", "lose2", "captainmary18_thud"},
        {"drag Flippers FeetSpot\n", "lose1", "captainmary18_splash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        Open(18);
        const int before = Played(c.sound);
        Play(std::string(c.moves) + "tap Mary\n");
        EXPECT_TRUE(Playing18(c.state));
        EXPECT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Failed; }, 2.5f));
        EXPECT_EQ(Played(c.sound), before + 1);
        EXPECT_FALSE(Playing("captainmary18_drumroll")) << "the fall's sound stops the drum too";
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed());
}

// Each place takes the first of its two pieces; after the tap nothing moves and a second tap
// changes nothing.
TEST_F(CaptainMaryLevelTest, Mary18APlaceTakesOnePieceAndTheTapFixesTheOutcome) {
    Open(18);
    Play("drag Tricorn HeadSpot\ndrag DivingHelmet HeadSpot\n");
    EXPECT_TRUE(Shown("DivingHelmet")) << "the hat is on";
    EXPECT_FALSE(Shown("HelmetOn"));
    EXPECT_TRUE(Drawn("TricornOn"));
    Play("drag Boots FeetSpot\ndrag Flippers FeetSpot\n");
    EXPECT_TRUE(Shown("Flippers"));
    EXPECT_FALSE(Shown("FlippersOn"));
    Play("tap Mary\n");
    EXPECT_TRUE(Playing18("lose1"));
    for (const auto& item : testkit::LevelOf<game::CaptainMary18>().items) {
        EXPECT_FALSE(item->enabled());
    }
    const int drums = Played("captainmary18_drumroll");
    Play("tap Mary\n");
    EXPECT_TRUE(Playing18("lose1"));
    EXPECT_EQ(Played("captainmary18_drumroll"), drums) << "the second tap starts nothing";
    EXPECT_TRUE(Restarted(4.0f));
}

// The jump's clips end the level: the tick 1.5 s after the win, the cross at once.
TEST_F(CaptainMaryLevelTest, Mary18TheClipsEndTheLevel) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win);
        Open(18);
        auto& level = testkit::LevelOf<game::CaptainMary18>();
        if (win) {
            level.WinGame();
        } else {
            level.ResetGame();
        }
        EXPECT_EQ(AttemptOutcome(), win ? Outcome::Won : Outcome::Failed);
        EXPECT_TRUE(EffectAfterDecision(win ? 1.5f : 0.0f));
    }
}

// ---- CaptainMary19: the painted floor

TEST_F(CaptainMaryLevelTest, Mary19TheRedRingTakesHerThroughTheRedTileToTheDoor) {
    Open(19);
    auto& level = testkit::LevelOf<game::CaptainMary19>();
    Solve();
    h.Advance(0.6f);
    EXPECT_EQ(level.maryPos, (game::CaptainMary19::Vector2Int{3, 3}));
    EXPECT_EQ(level.maryI->sprite(), level.red);
    EXPECT_EQ(Played("captainmary19_splash"), 1);
    EXPECT_EQ(Played("captainmary19_door"), 1);
    EXPECT_FALSE(level.mary->enabled()) << "no more moves after the door";
    EXPECT_TRUE(Passed());
}

// The first ways a player tries: along the top into the blue tile, straight down onto the blue
// ring of a red tile, or across into the brown tile; each blows her off the floor, a brown tile
// with its cross after 2 s, the others at once.
TEST_F(CaptainMaryLevelTest, Mary19ATileOfAnotherColourThrowsHerOut) {
    struct Case {
        std::vector<const char*> swipes;
        float crossAfter;
    };
    const Case cases[] = {
        {{"right", "right", "right"}, 0.0f},
        {{"down"}, 0.0f},
        {{"right", "down"}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swipes.size());
        Open(19);
        const int blasts = Played("captainmary19_blast");
        for (const char* d : c.swipes) Play(std::string("swipe Mary ") + d + "\nwait 0.7\n");
        EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
        EXPECT_EQ(Played("captainmary19_blast"), blasts + 1);
        EXPECT_FALSE(testkit::LevelOf<game::CaptainMary19>().mary->enabled());
        if (c.crossAfter > 0.0f) {
            EXPECT_FALSE(EffectCame(c.crossAfter - 0.9f));
        }
        EXPECT_TRUE(EffectCame(c.crossAfter > 0.0f ? 1.0f : 0.05f));
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed());
}

// A swipe against the border costs nothing; two swipes the same way make two moves.
TEST_F(CaptainMaryLevelTest, Mary19TheBorderStopsNothingButTheMove) {
    Open(19);
    auto& level = testkit::LevelOf<game::CaptainMary19>();
    Play("swipe Mary up\nwait 0.7\nswipe Mary left\nwait 0.7\n");
    EXPECT_EQ(level.maryPos, (game::CaptainMary19::Vector2Int{0, 0}));
    EXPECT_EQ(Played("captainmary19_slide"), 0);
    EXPECT_TRUE(level.mary->enabled());
    level.Move(game::CaptainMary19::Dir::right);
    h.Advance(0.45f);
    EXPECT_FALSE(level.mary->enabled()) << "no swipe while she slides";
    h.Advance(0.1f);
    EXPECT_TRUE(level.mary->enabled());
    Play("swipe Mary right\nwait 0.7\n");
    EXPECT_EQ(level.maryPos, (game::CaptainMary19::Vector2Int{2, 0}));
    EXPECT_EQ(Played("captainmary19_slide"), 2);
    EXPECT_TRUE(StillUndecided(1.0f));
}

// A ring that changes her colour spares her its tile's colour test: red, she takes the blue ring
// on the red tile and walks on.
TEST_F(CaptainMaryLevelTest, Mary19ARingThatChangesHerSparesHerTheTile) {
    Open(19);
    auto& level = testkit::LevelOf<game::CaptainMary19>();
    for (const char* d : {"right", "right", "left", "left", "down"}) Play(std::string("swipe Mary ") + d + "\nwait 0.7\n");
    EXPECT_EQ(level.maryPos, (game::CaptainMary19::Vector2Int{0, 1}));
    EXPECT_EQ(level.maryI->sprite(), level.blue);
    EXPECT_EQ(Played("captainmary19_splash"), 2);
    int puffs = 0;
    for (engine::Transform* t : h.Get("Level").transform()->children())
        puffs += t->gameObject()->name() == "PaintPuff(Clone)" ? 1 : 0;
    EXPECT_EQ(puffs, 2) << "a puff at each change";
    EXPECT_TRUE(StillUndecided(1.0f));
}

// The door wins even when a ring there changes her colour first.
TEST_F(CaptainMaryLevelTest, Mary19TheDoorWinsThroughAColourChange) {
    Open(19);
    auto& level = testkit::LevelOf<game::CaptainMary19>();
    level.brownCircles.push_back({3, 3});
    Solve();
    h.Advance(0.6f);
    EXPECT_EQ(level.maryI->sprite(), level.brown);
    EXPECT_TRUE(Passed());
}

// A tile listed in two colours asks for the first of brown, red, blue: red on a brown-and-red
// tile is thrown out, with the brown tile's wait.
TEST_F(CaptainMaryLevelTest, Mary19BrownComesBeforeRed) {
    Open(19);
    testkit::LevelOf<game::CaptainMary19>().browns.push_back({3, 1});
    Play("swipe Mary right\nwait 0.7\nswipe Mary right\nwait 0.7\nswipe Mary down\nwait 0.7\nswipe Mary right\n");
    EXPECT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Failed; }, 1.0f));
    const engine::Vector2 at = Rect("Mary").anchoredPosition();
    EXPECT_TRUE(EffectAfterDecision(2.0f));
    const engine::Vector2 flung = Rect("Mary").anchoredPosition() - at;
    EXPECT_LT(flung.x, -300.0f) << "thrown off to the top left";
    EXPECT_GT(flung.y, 300.0f);
}

// The door's tick comes 2.5 s after she gets there.
TEST_F(CaptainMaryLevelTest, Mary19TheTickWaitsForTheWalkToTheDoor) {
    Open(19);
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 1.0f));
    EXPECT_TRUE(EffectAfterDecision(2.5f));
    EXPECT_NEAR((At("Mary") - At("DoorWay")).magnitude(), 0.0f, 1.0f) << "she walked out through the door";
}

TEST(CaptainMary19Cells, AnIndexCountsAlongTheRows) {
    using C = game::CaptainMary19::Vector2Int;
    EXPECT_EQ(game::CaptainMary19::ToVec(0), (C{0, 0}));
    EXPECT_EQ(game::CaptainMary19::ToVec(3), (C{3, 0}));
    EXPECT_EQ(game::CaptainMary19::ToVec(4), (C{0, 1}));
    EXPECT_EQ(game::CaptainMary19::ToVec(15), (C{3, 3}));
}

// ---- CaptainMary20: dressed as the old captain

TEST_F(CaptainMaryLevelTest, Mary20DressedAsTheOldCaptainTheGhostFliesOff) {
    Open(20);
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("ChestOpen"); }, 4.0f)) << "once the shot gets there";
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(EffectAfterDecision(2.5f));
    EXPECT_FALSE(Shown("ChestClosed"));
    EXPECT_TRUE(Shown("MaryProud"));
    for (const char* worn : {"hatSnapped", "eyePatchSnapped", "neckSnapped"}) EXPECT_TRUE(Drawn(worn)) << worn;
    EXPECT_EQ(SentCount("c_complete_story_mary"), 1);
    const float y = Rect("Ghost").anchoredPosition().y;
    h.Advance(0.5f);
    EXPECT_GT(Rect("Ghost").anchoredPosition().y, y) << "away";
    EXPECT_TRUE(Passed());
    EXPECT_EQ(h.ActiveSceneName(), "FinalLevel");
}

// The chest opened too early, with nothing on or only part of the costume: the ghost reaches
// her and the level starts again; the story's end is not announced.
TEST_F(CaptainMaryLevelTest, Mary20TheChestBeforeTheCostumeLoses) {
    const char* dressing[] = {
        "",
        "drag EyePatch eyePatchSnapped\n",
        "drag EyePatch eyePatchSnapped\nwaitfor AimHat\ntap FireButton\nwaitfor HatGlow\ndrag Hat hatSnapped\n",
        "drag EyePatch eyePatchSnapped\nwaitfor AimNeck\ntap FireButton\nwaitfor NeckScarfGlow\n"
        "drag NeckScarf neckSnapped\n",
        "waitfor AimHat\ntap FireButton\nwaitfor HatGlow\ndrag Hat hatSnapped\nwaitfor AimNeck\ntap FireButton\n"
        "waitfor NeckScarfGlow\ndrag NeckScarf neckSnapped\n",
    };
    for (const char* moves : dressing) {
        SCOPED_TRACE(moves);
        Open(20);
        Play(std::string(moves) + "waitfor AimChest\ntap FireButton\n");
        ASSERT_TRUE(h.RunUntil([&] { return Shown("ChestOpen"); }, 4.0f));
        EXPECT_TRUE(Shown("MaryScared"));
        EXPECT_FALSE(testkit::LevelOf<game::LevelBase>().resetted);
        EXPECT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Failed; }, 1.1f)) << "when the ghost is there";
        EXPECT_NEAR((Rect("Ghost").anchoredPosition() - Rect("Mary").anchoredPosition()).magnitude(), 0.0f, 1.0f);
        EXPECT_TRUE(EffectCame(0.05f)) << "the cross as the ghost gets her";
        EXPECT_TRUE(Restarted());
    }
    EXPECT_EQ(SentCount("c_complete_story_mary"), 0);
    Solve();
    EXPECT_TRUE(Passed(10.0f));
    EXPECT_EQ(SentCount("c_complete_story_mary"), 1);
}

// A shot goes the muzzle's way at the press; the button rests a second after it.
TEST_F(CaptainMaryLevelTest, Mary20EachShotFollowsTheMuzzleAndTheButtonRests) {
    Open(20);
    h.Advance(0.4f);
    const engine::Vector3 aim = h.Get("Muzzle").transform()->right();
    Play("tap FireButton\ntap FireButton\n");
    std::vector<engine::Transform*> bullets;
    for (engine::Transform* t : h.Get("Level").transform()->children())
        if (t->gameObject()->name() == "Bullet(Clone)") bullets.push_back(t);
    ASSERT_EQ(bullets.size(), 1u) << "the second press came while the button rested";
    const engine::Vector2 from = bullets[0]->asRect()->anchoredPosition();
    h.Advance(0.5f);
    const engine::Vector2 way = bullets[0]->asRect()->anchoredPosition() - from;
    EXPECT_LT(engine::Vector2::Angle(way, {aim.x, aim.y}), 2.0f);
    EXPECT_GT(way.magnitude(), 100.0f);
    EXPECT_TRUE(h.RunUntil([&] { return h.Get("FireButton").GetComponent<game::ButtonExtended>()->interactable; }, 0.6f));
}

// A piece shot down falls to the floor, out of reach of further bullets until it lands, and
// only then can be taken.
TEST_F(CaptainMaryLevelTest, Mary20AShotPieceCanBeTakenOnceItHasLanded) {
    Open(20);
    auto* hat = h.Get("Hat").GetComponent<game::TriggerEmitter>();
    auto* drag = h.Get("Hat").GetComponent<game::DraggableItem>();
    EXPECT_FALSE(drag->enabled());
    Play("waitfor AimHat\ntap FireButton\n");
    ASSERT_TRUE(h.RunUntil([&] { return Played("captainmary20_falls") == 1; }, 4.0f));
    EXPECT_FALSE(hat->enabled());
    EXPECT_FALSE(drag->enabled());
    h.Advance(0.5f);
    EXPECT_FALSE(hat->enabled());
    EXPECT_TRUE(h.RunUntil([&] { return hat->enabled(); }, 0.6f));
    EXPECT_TRUE(drag->enabled());
    EXPECT_NEAR(Rect("Hat").anchoredPosition().y, -760.0f, 0.5f);
    EXPECT_TRUE(Shown("HatGlow"));
}

// The arm swings out and back: a quarter into its way back it is still high.
TEST_F(CaptainMaryLevelTest, Mary20TheArmSwingsToAndFro) {
    Open(20);
    auto& level = testkit::LevelOf<game::CaptainMary20>();
    h.Advance(level.armMoveDur * 0.98f);
    EXPECT_NEAR(AngleOf("Arm"), level.armZMax, 1.0f);
    h.Advance(level.armMoveDur * 0.27f);
    EXPECT_GT(AngleOf("Arm"), level.armZMax * 0.7f);
}

// The collider of a bullet in flight, or null.
engine::Collider2D* ABullet(engine::GameObject& level) {
    for (engine::Transform* t : level.transform()->children())
        if (t->gameObject()->name() == "Bullet(Clone)") return t->GetComponent<engine::Collider2D>();
    return nullptr;
}

// A bullet brings down only the hat and the neck piece; the eye patch stays where it lies.
TEST_F(CaptainMaryLevelTest, Mary20TheEyePatchIsNotShotDown) {
    Open(20);
    Play("tap FireButton\n");
    engine::Collider2D* bullet = ABullet(h.Get("Level"));
    ASSERT_NE(bullet, nullptr);
    auto* patch = h.Get("EyePatch").GetComponent<game::TriggerEmitter>();
    const engine::Vector2 at = Rect("EyePatch").anchoredPosition();
    patch->OnTriggerEnter2d.Invoke(*bullet);
    h.Advance(1.1f);
    EXPECT_TRUE(patch->enabled());
    EXPECT_EQ(Rect("EyePatch").anchoredPosition(), at);
    EXPECT_EQ(Played("captainmary20_falls"), 0);
}

// Once the ghost is out for her, the resting fire button does not wake again.
TEST_F(CaptainMaryLevelTest, Mary20NoMoreShotsOnceTheGhostComes) {
    Open(20);
    Play("tap FireButton\n");
    engine::Collider2D* bullet = ABullet(h.Get("Level"));
    ASSERT_NE(bullet, nullptr);
    h.Get("ChestClosed").GetComponent<game::TriggerEmitter>()->OnTriggerEnter2d.Invoke(*bullet);
    h.Advance(1.1f);
    EXPECT_FALSE(h.Get("FireButton").GetComponent<game::ButtonExtended>()->interactable);
}

}  // namespace
