#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "stories/CaptainMary/CaptainMaryLevelTest.h"

namespace {

using marytest::CaptainMaryLevelTest;

TEST_F(CaptainMaryLevelTest, Mary18Smoke) {
    Open(18);
    Solve();
    EXPECT_TRUE(Passed());
}
TEST_F(CaptainMaryLevelTest, Mary19Smoke) {
    Open(19);
    Solve();
    EXPECT_TRUE(Passed());
}
TEST_F(CaptainMaryLevelTest, Mary20Smoke) {
    Open(20);
    Solve();
    EXPECT_TRUE(Passed());
    EXPECT_EQ(SentCount("c_complete_story_mary"), 1);
}

}  // namespace
#include <cstdio>
#include "stories/CaptainMary/CaptainMary19.h"
#include "game/kit/SwipeableItem.h"
namespace {
TEST_F(CaptainMaryLevelTest, Dbg19) {
    Open(19);
    auto& l = testkit::LevelOf<game::CaptainMary19>();
    for (const char* d : {"right", "right", "down", "right", "down", "down"}) {
        Play(std::string("swipe Mary ") + d + "\nwait 0.7\n");
        auto at = h.input().ScreenPositionOf("Mary");
        std::printf("%s -> %d %d over %d sprite %s en %d at %f %f\n", d, l.maryPos.x, l.maryPos.y, l.over, l.maryI->sprite().name().c_str(), l.mary->enabled(), at.x, at.y);
    }
}
}
