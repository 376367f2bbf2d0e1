#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/SmithJoe/SmithJoe11.h"
#include "stories/SmithJoe/SmithJoe12.h"
#include "stories/SmithJoe/SmithJoeLevelTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using smithjoetest::SmithJoeLevelTest;

// ---- SmithJoe11: the shark and the helicopter

TEST_F(SmithJoeLevelTest, SmithJoe11BloodInTheWaterSendsTheSharkUp) {
    Open(11);
    auto& level = LevelOf<game::SmithJoe11>();
    Solve();
    EXPECT_FALSE(h.Get("bloodTrig").GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(Shown("SharkWater"));
    EXPECT_FALSE(engine::Tweens::IsTweening("shark"));
    ASSERT_TRUE(h.RunUntil([&] { return level.shark->transform()->parent() == level.copterLeg->transform(); }, 1.2f));
    EXPECT_NEAR(Vector2::Distance(Vector2(level.shark->transform()->position()), Vector2(level.copterLeg->transform()->position())), 0.0f, 0.5f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Passed());
}

// The blood comes only once Smith is left of -266; until then there is nothing to drop.
TEST_F(SmithJoeLevelTest, SmithJoe11TheBloodComesPastTheRocksOnly) {
    struct Case {
        float x;
        bool blood;
    } cases[] = {{0.0f, false}, {-266.0f, false}, {-266.5f, true}, {-400.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Open(11);
        h.Steps(2);
        auto& level = LevelOf<game::SmithJoe11>();
        level.smith->SetAnchoredPosition({c.x, 200});
        h.Steps(2);
        EXPECT_EQ(Shown("Blood"), c.blood);
    }
    ASSERT_TRUE(h.RunUntil([&] { return Rect("Blood").localScale().x >= 1.0f; }, 1.0f)) << "it grows";
    Play("drag Blood 540,1500\n");  // up in the air
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_TRUE(engine::Tweens::IsTweening("shark"));
    Play("drag Blood bloodTrig\n");
    EXPECT_TRUE(Passed());
}

TEST_F(SmithJoeLevelTest, SmithJoe11SmithSwingsSidewaysAndTheSeaScrolls) {
    Open(11);
    PlayMissing("drag Blood bloodTrig\n", "Blood");
    const float y = At("Smith").y;
    const float sea = h.Get("Sea").GetComponent<engine::RawImage>()->uvRect().x;
    Play("drag Smith 300,300\n");
    EXPECT_EQ(At("Smith").y, y);
    EXPECT_GT(h.Get("Sea").GetComponent<engine::RawImage>()->uvRect().x, sea);
}

// ---- SmithJoe12: the hat boat

TEST_F(SmithJoeLevelTest, SmithJoe12TheHatTurnedOverCarriesJoeOff) {
    Open(12);
    Solve();
    EXPECT_TRUE(Shown("HatBoat"));
    EXPECT_FALSE(Shown("Hat"));
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("Joe").transform()->parent() == h.Get("HatSeat").transform(); }, 2.0f));
    EXPECT_TRUE(Shown("JoeFaceHappy"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "won when the boat is far off";
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 4.0f));
    EXPECT_NEAR(Rect("HatBoat").localScale().x, 0.4f, 1e-4f);
    EXPECT_EQ(At("HatBoat"), At("Upstream"));
    EXPECT_TRUE(Passed());
}

// The hat locks upside down once turned beyond 175 degrees either way, and only then moves; the
// turn is read as a half turn either way, so a hat turned back a little (an angle of 300 or 355
// after a new press) is not upside down.
TEST_F(SmithJoeLevelTest, SmithJoe12TheHatLocksPast175Degrees) {
    struct Case {
        float angle;
        bool locks;
    } cases[] = {{170.0f, false}, {175.0f, false}, {175.5f, true}, {-175.0f, false}, {-175.5f, true}, {181.0f, true}, {300.0f, false}, {355.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Open(12);
        h.Steps(2);
        auto& level = LevelOf<game::SmithJoe12>();
        level.hat->SetAngle(c.angle);
        h.Steps(2);
        EXPECT_EQ(!level.hat->enabled(), c.locks);
        EXPECT_EQ(h.Get("Hat").GetComponent<game::DraggableItem>()->enabled(), c.locks);
        if (c.locks) {
            EXPECT_NEAR(h.Get("Hat").transform()->eulerAngles().z, 180.0f, 0.01f);
        }
    }
}

// A hat turned back a little and pressed again stays free.
TEST_F(SmithJoeLevelTest, SmithJoe12AHatTurnedBackALittleIsNotOver) {
    Open(12);
    Play("drag HatBrim 880,1060\ntap Hat\n");
    EXPECT_TRUE(h.Get("Hat").GetComponent<game::RotateableItem>()->enabled());
    EXPECT_FALSE(h.Get("Hat").GetComponent<game::DraggableItem>()->enabled());
    Solve();
    EXPECT_TRUE(Passed(12.0f));
}

TEST_F(SmithJoeLevelTest, SmithJoe12TheHatRightSideUpStaysOnTheBank) {
    Open(12);
    const Vector2 hat = At("Hat");
    Play("drag Hat hatTrig\n");
    EXPECT_EQ(At("Hat"), hat);
    Play("drag HatBrim 540,1200\n");  // most of the way over
    EXPECT_TRUE(h.Get("Hat").GetComponent<game::RotateableItem>()->enabled());
    Play("drag Hat hatTrig\n");
    EXPECT_EQ(At("Hat"), hat);
    EXPECT_TRUE(StillUndecided(1.0f));
    Open(12);
    Solve();
    EXPECT_TRUE(Passed(12.0f));
}

}  // namespace
