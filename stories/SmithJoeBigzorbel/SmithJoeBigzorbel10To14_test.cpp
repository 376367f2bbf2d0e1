#include <string>
#include <vector>

#include "content/Solutions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel10.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelLevelTest.h"

namespace {

using bigzorbeltest::BigzorbelLevelTest;

engine::AudioSystem& Audio(testkit::GameHarness& h) { return h.engine().GetSystem<engine::AudioSystem>(); }

// ---- SmithJoeBigzorbel10: the zombie's zorbel and the poster

TEST_F(BigzorbelLevelTest, Level10TheZorbelPinchedBigGoesOnThePoster) {
    Open(10);
    auto& level = LevelOf<game::SmithJoeBigzorbel10>();
    h.Advance(1.0f);
    EXPECT_EQ(level.zombi->transform()->position(), level.zombiPos->transform()->position());
    EXPECT_EQ(level.zombi->transform()->localScale().x, 1.2f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_zombie_appear"), 1);
    Solve();
    EXPECT_FALSE(Shown("zorbel"));
    EXPECT_TRUE(Shown("PosterZorbel"));
    EXPECT_TRUE(Shown("SmithHappy"));
    EXPECT_FALSE(Shown("SmithGlum"));
    EXPECT_TRUE(level.pinchDone);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_cloud"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_blip"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_pickup"), 1);
    EXPECT_TRUE(Passed());
}

// Pulled out of his hand, the zorbel stays put until it has been pinched to full size.
TEST_F(BigzorbelLevelTest, Level10TheSmallZorbelCannotBeCarried) {
    Open(10);
    auto& level = LevelOf<game::SmithJoeBigzorbel10>();
    h.Advance(1.0f);
    Play("drag zorbel Poster\n");
    EXPECT_FALSE(level.firstDrag);
    EXPECT_EQ(level.zorbel->transform()->parent(), level.transform()) << "out of the zombie's hand";
    EXPECT_TRUE(level.zorbelPI->enabled());
    const engine::Vector3 at = level.zorbel->transform()->position();
    Play("drag zorbel Poster\n");
    EXPECT_EQ(level.zorbel->transform()->position(), at);
    EXPECT_FALSE(Shown("PosterZorbel"));
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("pinch zorbel 60 240\ndrag zorbel Poster\n");
    EXPECT_TRUE(Passed());
}

// How big the pinch makes it decides: the cloud past 0.6 of full size, the drag back past 0.9.
TEST_F(BigzorbelLevelTest, Level10ThePinchMustPass09) {
    struct Case {
        float scale;  // what the pinch makes of it
        bool cloud, carried;
    };
    const Case cases[] = {{0.55f, false, false}, {0.65f, true, false}, {0.88f, true, false}, {0.93f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Open(10);
        auto* level = &LevelOf<game::SmithJoeBigzorbel10>();
        Play("tap zorbel\n");
        const float from = level->zorbel->transform()->localScale().x;
        Play("pinch zorbel 60 " + std::to_string(60.0f * c.scale / from) + "\n");
        EXPECT_EQ(level->bulutPlayed, c.cloud);
        EXPECT_EQ(level->pinchDone, c.carried);
        EXPECT_EQ(level->zorbel->enabled(), c.carried);
    }
    // Pinched twice past 0.6: one cloud.
    Open(10);
    Audio(h).ClearJournal();
    Play("tap zorbel\npinch zorbel 60 130\npinch zorbel 60 70\n");
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_cloud"), 1);
}

}  // namespace
