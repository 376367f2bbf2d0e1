// What every level of the story relies on, one row per level.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "stories/Joe/Joe11.h"
#include "stories/Joe/Joe15.h"
#include "stories/Joe/Joe6.h"
#include "stories/Joe/Joe8.h"
#include "stories/Joe/JoeLevelTest.h"

namespace {

using joetest::JoeLevelTest;

// A flight under way stops when its level goes, before its landing could touch the level.
TEST_F(JoeLevelTest, ALevelsTweensDieWithIt) {
    struct Case {
        int level;
        const char* shot;
        const char* flier;
        void (*removeLevel)();
    };
    const Case cases[] = {
        {6, "tap Shoot\n", "ArrowWrong", [] { engine::Object::Destroy(&testkit::LevelOf<game::Joe6>()); }},
        {8, "tap ShootButton\n", "Arrow", [] { engine::Object::Destroy(&testkit::LevelOf<game::Joe8>()); }},
        {11, "tap Joe\n", "Arrow", [] { engine::Object::Destroy(&testkit::LevelOf<game::Joe11>()); }},
        {15, "tap Shoot\n", "Arrow", [] { engine::Object::Destroy(&testkit::LevelOf<game::Joe15>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        const engine::Vector3 start = h.Get(c.flier).transform()->position();
        Play(c.shot);
        h.Steps(2);
        ASSERT_NE(h.Get(c.flier).transform()->position(), start) << "not flying";
        c.removeLevel();
        h.Step();
        const engine::Vector3 left = h.Get(c.flier).transform()->position();
        h.Advance(2.0f);
        EXPECT_EQ(h.Get(c.flier).transform()->position(), left);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    }
}

}  // namespace
