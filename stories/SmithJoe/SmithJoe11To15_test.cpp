#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "stories/SmithJoe/SmithJoe11.h"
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

}  // namespace
