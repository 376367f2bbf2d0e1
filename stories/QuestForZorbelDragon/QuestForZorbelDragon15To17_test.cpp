#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon15_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon15_HelmetActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon15_HelmetBoatActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon15_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_BallActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_HandleActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_HolesActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_ShootHoleActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_VikingActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_BrantActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_CharcoalActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_HornsActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_WaterDragonActor.h"

namespace {

using QuestLevelTest = agentbubbatest::ActorLevelTest<game::Story::QuestForZorbelDragon>;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(QuestLevelTest, QuestForZorbelDragon15EveryActorHasItsReferences) {
    Open(15);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon15_HelmetActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon15_HelmetBoatActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon15_AryaActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon15_NedActor>());
    EXPECT_THAT(TaskList(), ElementsAre("getInBoat"));
    EXPECT_TRUE(Playing("quest15_lava_bubbles"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon15TheRegisteredSolutionWins) {
    Open(15);
    Solve();
    EXPECT_TRUE(Passed());
}

// The boat follows the pinch until it is big enough: a small spread grows it only so far and it
// shrinks back when the fingers lift, closing fingers keep it at its smallest (its height never
// under 0.32), and only a spread past 0.75 of its width makes it a boat.
TEST_F(QuestLevelTest, QuestForZorbelDragon15ThePinchGrowsTheBoatOnlyWhileTheFingersSpread) {
    struct Case {
        int from, to;
        bool boat;
    } cases[] = {{100, 250, false}, {600, 100, false}, {100, 300, false}, {100, 330, true}, {100, 600, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Open(15);
        const int enlarged = Played("quest15_enlarge");
        Play("tap Helmet\nwaitfor HelmetBoat\n");
        EXPECT_FALSE(Shown("HelmetPicture"));
        Play("pinch HelmetBoat " + std::to_string(c.from) + " " + std::to_string(c.to) + " 0.4\n");
        auto& boat = LevelOf<game::QuestForZorbelDragon15_HelmetBoatActor>();
        EXPECT_EQ(boat.enoughBig, c.boat);
        h.Advance(0.15f);
        if (!c.boat) {
            EXPECT_NEAR(Scale("HelmetBoatVisual").x, 0.34f, 0.001f) << "back to the small boat";
            EXPECT_NEAR(Scale("HelmetBoatVisual").y, 0.32f, 0.001f);
            EXPECT_FALSE(Playing("quest15_enlarge")) << "the sound stops with the fingers";
            EXPECT_EQ(Played("quest15_enlarge"), enlarged + 1);
            EXPECT_TRUE(StillUndecided(2.0f));
        } else {
            EXPECT_TRUE(Passed());
        }
    }
}

// The helmet falls for its 0.6 s and only on landing thuds and turns into the boat.
TEST_F(QuestLevelTest, QuestForZorbelDragon15TheHelmetTurnsIntoTheBoatOnLanding) {
    Open(15);
    Play("tap Helmet\n");
    h.Advance(0.4f);
    EXPECT_TRUE(Shown("HelmetPicture")) << "still falling";
    EXPECT_FALSE(Shown("HelmetBoat"));
    EXPECT_EQ(Played("quest15_helmet_land"), 0);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("HelmetBoat"); }, 1.0f));
    EXPECT_FALSE(Shown("HelmetPicture"));
    EXPECT_EQ(Played("quest15_helmet_land"), 1);
    EXPECT_LT(Apart("Helmet", "HelmetFallRef"), 0.5f);
}

// Big enough, the boat sails to its place, Ned and Arya climb in and cheer; "getInBoat" comes
// 0.3 s after Arya's smile, and later pinches change nothing.
TEST_F(QuestLevelTest, QuestForZorbelDragon15TheBigBoatCarriesThemBoth) {
    Open(15);
    Play("tap Helmet\nwaitfor HelmetBoat\npinch HelmetBoat 100 600 0.3\n");
    ASSERT_TRUE(LevelOf<game::QuestForZorbelDragon15_HelmetBoatActor>().enoughBig);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("LavaPiece"); }, 2.0f));
    const float floating = engine::Time::time();
    EXPECT_EQ(Played("quest15_boat_place"), 1);
    EXPECT_EQ(h.Get("HelmetBoat").transform()->parent(), h.Get("HelmetBoatRef").transform()) << "it floats with its place";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("AryaMouth2"); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - floating, 0.3f + 0.5f + 0.2f, 0.05f);
    const float glad = engine::Time::time();
    EXPECT_TRUE(Shown("NedMouth2"));
    EXPECT_TRUE(Shown("NedEyeBrow2"));
    EXPECT_EQ(Played("quest15_ned_wow"), 1);
    EXPECT_THAT(TaskList(), ElementsAre("getInBoat"));
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - glad, 0.3f, 0.05f);
    Play("pinch HelmetBoat 600 100 0.2\n");
    EXPECT_NEAR(Scale("HelmetBoatVisual").x, 1.0f, 0.001f) << "the boat keeps its size";
    EXPECT_EQ(h.Get("Arya").transform()->parent(), h.Get("AryaSeat").transform());
    for (const char* who : {"Arya", "Ned"})
        EXPECT_NEAR(h.Get(who).transform()->lossyScale().x,
                    h.Get((std::string(who) + "Seat").c_str()).transform()->lossyScale().x, 0.01f)
            << who << " shrunk to the seat's size on screen, not twice";
    // Pinches over, the boat still rocks and drifts, round after round, and the fingers lifting
    // still silence the stretch.
    h.Advance(0.1f);
    EXPECT_FALSE(Playing("quest15_enlarge"));
    auto& boat = LevelOf<game::QuestForZorbelDragon15_HelmetBoatActor>();
    h.Advance(2.5f - (engine::Time::time() - floating));
    EXPECT_GE(boat.floatRotateSequence.CompletedLoops(), 1);
    EXPECT_TRUE(boat.floatRotateSequence.IsActive());
    h.Advance(4.5f - (engine::Time::time() - floating));
    EXPECT_GE(boat.floatSequence.CompletedLoops(), 1);
    EXPECT_TRUE(boat.floatSequence.IsActive());
    EXPECT_TRUE(Passed());
}

// Level 16: the moves of a shot with the ball, at the muzzle's current aim.
std::string Shot(const char* ball) {
    return std::string("drag ") + ball + " CannonHole\nwaitfor HandleOff\ntap Handle\nwait 0.1\n";
}
const char* kAimHigh = "drag ShootHole 330,1900\nwait 0.3\n";

TEST_F(QuestLevelTest, QuestForZorbelDragon16EveryActorHasItsReferences) {
    Open(16);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon16_BallActor>(3));
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon16_HolesActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon16_HandleActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon16_ShootHoleActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon16_VikingActor>(2));
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon16_AryaActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon16_NedActor>());
    EXPECT_THAT(TaskList(), ElementsAre("VikingsAreDead"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon16TheRegisteredSolutionWins) {
    Open(16);
    Solve();
    EXPECT_TRUE(Passed());
}

// The handle does nothing without a ball; a loaded ball locks the others and readies the handle;
// after the shot every ball, the fired one too, can be taken again.
TEST_F(QuestLevelTest, QuestForZorbelDragon16TheHandleFiresOnlyALoadedBall) {
    Open(16);
    Play("tap Handle\n");
    EXPECT_FALSE(Shown("HandleOff"));
    Play("drag Ball1 CannonHole\nwaitfor HandleOff\n");
    auto& holes = LevelOf<game::QuestForZorbelDragon16_HolesActor>();
    EXPECT_TRUE(holes.loaded);
    EXPECT_TRUE(Object("Handle").interactable);
    for (const char* ball : {"Ball1", "Ball2", "Ball3"}) EXPECT_FALSE(Object(ball).interactable) << ball;
    Play("drag Ball2 CannonHole\n");
    EXPECT_EQ(Played("quest16_load"), 1) << "one ball at a time";
    Play("tap Handle\n");
    EXPECT_FALSE(holes.loaded);
    EXPECT_TRUE(Shown("HandleOn"));
    EXPECT_FALSE(Object("Handle").interactable);
    EXPECT_EQ(Played("quest16_fire"), 1);
    EXPECT_NEAR(h.Get("Ball1").transform()->position().y, h.Get("ShootHolePos").transform()->position().y, 1.0f)
        << "it leaves by the muzzle, straight along its aim";
    for (const char* ball : {"Ball1", "Ball2", "Ball3"}) EXPECT_TRUE(Object(ball).interactable) << ball;
}

// Two shots at the same Viking leave the other standing.
TEST_F(QuestLevelTest, QuestForZorbelDragon16TheSameVikingTwiceDoesNotWin) {
    Open(16);
    Play(Shot("Ball1") + "waitfor Viking1Dead\n" + Shot("Ball2"));
    h.Advance(1.0f);
    EXPECT_TRUE(LevelOf<game::QuestForZorbelDragon16_HolesActor>().shotBallCounter == 2);
    EXPECT_TRUE(Shown("Viking2Alive"));
    EXPECT_THAT(TaskList(), ElementsAre("VikingsAreDead"));
    EXPECT_EQ(Played("quest16_hit"), 2);
}

// Five shots without both Vikings lose the level (its cross 0.2 s after the fifth shot's check);
// after the reload the two aimed shots win.
TEST_F(QuestLevelTest, QuestForZorbelDragon16FiveShotsAndAVikingStandingLose) {
    Open(16);
    Play(Shot("Ball1") + Shot("Ball2") + Shot("Ball3") + Shot("Ball1"));
    h.Advance(1.0f);
    EXPECT_FALSE(Lost(0.0f)) << "four shots are not the end";
    Play(Shot("Ball2"));
    EXPECT_TRUE(LostWithCrossAfter(0.2f, 1.0f));
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// The fifth shot downing the second Viking within its second saves the level.
TEST_F(QuestLevelTest, QuestForZorbelDragon16AWinningFifthShotIsNoLoss) {
    Open(16);
    Play(Shot("Ball1") + Shot("Ball2") + Shot("Ball3") + Shot("Ball1") + kAimHigh + Shot("Ball2"));
    EXPECT_FALSE(Lost(0.5f));
    EXPECT_TRUE(Passed());
}

// The second Viking down reports; Arya cheers at once, Ned after his 0.4 s step out.
TEST_F(QuestLevelTest, QuestForZorbelDragon16BothVikingsDownWin) {
    Open(16);
    Play(Shot("Ball1") + "waitfor Viking1Dead\n");
    h.Step();
    EXPECT_TRUE(Shown("HitSign"));
    EXPECT_LT(Apart("HitSign", "Viking1HitPoint"), 200.0f) << "the flash where the ball struck";
    h.Advance(0.25f);
    EXPECT_FALSE(Shown("HitSign")) << "the flash lasts 0.2 s";
    EXPECT_THAT(TaskList(), ElementsAre("VikingsAreDead"));
    EXPECT_TRUE(Shown("Viking1Dead"));
    EXPECT_FALSE(Shown("Viking1Detector"));
    Play(std::string(kAimHigh) + Shot("Ball2") + "waitfor Viking2Dead\n");
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(LevelOf<game::QuestForZorbelDragon16_HolesActor>().levelSuccess);
    EXPECT_TRUE(Shown("AryaHappy"));
    EXPECT_FALSE(Shown("NedHappy"));
    h.Advance(0.45f);
    EXPECT_TRUE(Shown("NedHappy"));
    EXPECT_LT(Apart("Ned", "NedEndPosRef"), 0.5f);
    EXPECT_LT(Apart("Ball2", "HitEndPosRef"), 0.5f);
    EXPECT_TRUE(Passed());
}

// A ball hits only on its way: one that has been fired and landed, carried by the finger over the
// second Viking, knocks nobody down.
TEST_F(QuestLevelTest, QuestForZorbelDragon16AFiredBallCarriedOntoAVikingHitsNothing) {
    Open(16);
    Play(Shot("Ball1") + "waitfor Viking1Dead\n");
    h.Advance(0.5f);
    ASSERT_TRUE(h.Get("Ball1").GetComponent<game::QuestForZorbelDragon16_BallActor>()->gotFired);
    Play("drag Ball1 Viking2HitPoint 0.5\n");
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Viking2Alive"));
    EXPECT_FALSE(LevelOf<game::QuestForZorbelDragon16_VikingActor>().gameFinished);
    EXPECT_THAT(TaskList(), ElementsAre("VikingsAreDead"));
    EXPECT_TRUE(StillUndecided(1.0f));
}

// A ball that flew past both Vikings hits nothing afterwards: not lying on a hit point once its
// flight is over, nor carried onto one by a finger that caught it on its way.
TEST_F(QuestLevelTest, QuestForZorbelDragon16AMissedBallHitsNothingOnceItsFlightEnds) {
    const char* kAimBetween = "drag ShootHole 300,850\nwait 0.3\n";
    Open(16);
    Play(std::string(kAimBetween) + Shot("Ball1") + "wait 1.0\n");
    ASSERT_TRUE(Shown("Viking1Alive"));
    ASSERT_TRUE(Shown("Viking2Alive"));
    h.Get("Ball1").transform()->SetPosition(h.Get("Viking2HitPoint").transform()->position());
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Viking2Alive")) << "landed, it lies still";
    Play(std::string("drag Ball2 CannonHole\nwaitfor HandleOff\ntap Handle\n") + "drag Ball2 Viking2HitPoint 0.2\n");
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Viking2Alive")) << "caught on its way, it is in the hand, not in flight";
    EXPECT_TRUE(Shown("Viking1Alive"));
    EXPECT_EQ(Played("quest16_hit"), 0);
}

// The muzzle runs along its track: a slide up takes it to the top end and no further, a slide
// down back to the bottom; its sound stops with the finger.
TEST_F(QuestLevelTest, QuestForZorbelDragon16TheMuzzleKeepsToItsTrack) {
    Open(16);
    Play("drag ShootHole 300,100\nwait 0.3\n");
    EXPECT_LT(Apart("ShootHole", "ShootHoleBottomRef"), 0.5f);
    Play(kAimHigh);
    EXPECT_LT(Apart("ShootHole", "ShootHoleTopRef"), 0.5f);
    EXPECT_FALSE(Playing("quest16_hole_move"));
    EXPECT_EQ(Played("quest16_hole_move"), 2);
    Play("drag ShootHole 330,900\nwait 0.3\n");
    const engine::Vector2 mid = At("ShootHole");
    EXPECT_LT(mid.y, At("ShootHoleTopRef").y);
    EXPECT_GT(mid.y, At("ShootHoleBottomRef").y);
    EXPECT_GT(mid.x, At("ShootHoleBottomRef").x) << "on the slanted track";
    EXPECT_LT(mid.x, At("ShootHoleTopRef").x);
}

TEST_F(QuestLevelTest, QuestForZorbelDragon17EveryActorHasItsReferences) {
    Open(17);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon17_HornsActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon17_CharcoalActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon17_WaterDragonActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon17_BrantActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon17_AryaActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon17_NedActor>());
    EXPECT_THAT(TaskList(), ElementsAre("BrantWalled"));
    EXPECT_TRUE(Playing("quest17_brant_sinister"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon17TheRegisteredSolutionWins) {
    Open(17);
    Solve();
    EXPECT_TRUE(Passed(15.0f));
}

// The charcoal before the horns does nothing; Brant, the dragon and the wall stay as they are.
TEST_F(QuestLevelTest, QuestForZorbelDragon17TheCharcoalWaitsForTheHorns) {
    Open(17);
    const engine::Vector2 charcoal = At("Charcoal");
    Play("tap Charcoal\ntap Brant\ntap WaterDragon\n");
    h.Advance(1.0f);
    EXPECT_LT((At("Charcoal") - charcoal).magnitude(), 0.5f);
    EXPECT_FALSE(Shown("Dirt1"));
    EXPECT_EQ(Played("quest17_coal_smear"), 0);
    EXPECT_TRUE(StillUndecided(2.0f));
    Solve();
    EXPECT_TRUE(Passed(15.0f));
}

// The horns go and the dragon rises in 0.9 s; four smears of 1.2 to 1.3 s each, the charcoal home
// (5.5 s), the spray's turn (1 s), the water on Brant and, a second later, "BrantWalled".
TEST_F(QuestLevelTest, QuestForZorbelDragon17TheDirtyWallGetsBrantSprayed) {
    Open(17);
    Play("tap Horns\n");
    EXPECT_FALSE(Shown("Horns"));
    EXPECT_TRUE(Object("Charcoal").interactable);
    h.Advance(0.95f);
    EXPECT_LT(Apart("WaterDragon", "WaterDragonAppearRef"), 0.5f);
    EXPECT_EQ(Played("quest17_dragon_appear"), 1);
    const engine::Vector2 home = At("Charcoal");
    const float tapped = engine::Time::time();
    Play("tap Charcoal\n");
    h.Advance(1.25f);
    EXPECT_TRUE(Shown("Dirt1"));
    EXPECT_FALSE(Shown("Dirt2"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Dirt4"); }, 5.0f));
    EXPECT_NEAR(engine::Time::time() - tapped, 5.1f, 0.05f);
    EXPECT_FALSE(Playing("quest17_coal_smear"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Water"); }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - tapped, 6.5f, 0.05f);
    EXPECT_LT((At("Charcoal") - home).magnitude(), 0.5f);
    // The head turns to the second aim, the jaw opens in the head's own frame.
    auto degrees = [](float z) { return std::fmod(z + 720.0f, 360.0f); };
    EXPECT_NEAR(degrees(Z("WaterDragonHead")), 12.0f, 0.5f);
    EXPECT_NEAR(degrees(h.Get("WaterDragonMouth").transform()->localEulerAngles().z), 340.0f, 0.5f);
    EXPECT_TRUE(Shown("BrantOnWall"));
    EXPECT_FALSE(Shown("BrantNormal"));
    h.Advance(0.35f);
    EXPECT_LT(Apart("Zorbel", "ZorbelFallRef"), 0.5f);
    EXPECT_THAT(TaskList(), ElementsAre("BrantWalled"));
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - tapped, 7.5f, 0.05f);
    auto& dragon = LevelOf<game::QuestForZorbelDragon17_WaterDragonActor>();
    EXPECT_TRUE(dragon.waterSequence.IsActive()) << "the jet keeps pulsing";
    EXPECT_GE(dragon.waterSequence.CompletedLoops(), 2);
    for (const char* glad : {"AryaMouth2", "AryaEyeBrow2", "AryaEye2", "NedMouth2", "NedEyeBrow2"}) EXPECT_TRUE(Shown(glad)) << glad;
    EXPECT_TRUE(Passed());
}

}  // namespace
