// The first five levels of the story Prison, played through the game's own level flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "engine/core/RectTransform.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison1.h"
#include "stories/Prison/PrisonLevelTest.h"

namespace {

using prisontest::PrisonLevelTest;

int Count(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// ---- Prison1: the mugshots

TEST_F(PrisonLevelTest, Prison1TheFrontThenTheSidePhotoWins) {
    Open(1);
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_prison"), 1);
    Play("tap Camera\nswipe Guy1 left\nwaitfor Guy2\nwait 0.8\ntap Camera\n");
    EXPECT_FALSE(testkit::LevelOf<game::Prison1>().guy2->enabled()) << "no more turning once the side is taken";
    EXPECT_FALSE(Shown("Darkness2")) << "not before the flash has faded";
    EXPECT_EQ(Played("prison1_photo"), 2);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Darkness2"); }, 0.8f));
    // The photos grow in 1 s; the tick comes 1.5 s after the first has grown.
    ASSERT_TRUE(h.RunUntil([&] { return Rect("Photo").localScale().x >= 1.0f; }, 1.1f));
    EXPECT_LT(Rect("Photo2").localScale().x, 1.0f) << "the second grows 0.2 s later";
    h.Advance(1.3f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(0.4f));
    EXPECT_TRUE(Passed());
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_prison"), 1);

    Open(1);
    Solve();
    EXPECT_TRUE(Passed());
}

// The careless photos: the side first, or the front twice. The wrong photo is lost when its
// flash has faded; the reload sends the story's start again and the level can then be won.
TEST_F(PrisonLevelTest, Prison1APhotoOfTheWrongPoseIsLost) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"the side first", "swipe Guy1 left\nwaitfor Guy2\ntap Camera\n"},
        {"the front twice", "tap Camera\nwait 1\ntap Camera\n"},
        {"turned and back for the second", "tap Camera\nswipe Guy1 right\nwaitfor Guy2\nswipe Guy2 left\n"
                                           "waitfor Guy1\nwait 1\ntap Camera\n"},
    };
    int opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(1);
        ++opened;
        Play(c.moves);
        h.Advance(0.6f);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "not before the flash has faded";
        EXPECT_TRUE(Lost(0.3f));
        EXPECT_TRUE(EffectCame(0.1f)) << "the cross at once";
        EXPECT_FALSE(Shown("Darkness2"));
        EXPECT_TRUE(Restarted());
        ++opened;
        EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_prison"), opened);
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// The flash fades from white in 0.75 s; the camera takes no press meanwhile, and none at all
// after the second photo.
TEST_F(PrisonLevelTest, Prison1TheCameraRestsWhileItFlashes) {
    Open(1);
    auto& l = testkit::LevelOf<game::Prison1>();
    Play("tap Camera\n");
    EXPECT_FALSE(l.cam->interactable);
    EXPECT_GT(l.flash->color().a, 0.7f);
    Play("tap Camera\n");
    EXPECT_EQ(Played("prison1_photo"), 1);
    h.Advance(0.4f);
    EXPECT_FALSE(l.cam->interactable);
    h.Advance(0.3f);
    EXPECT_TRUE(l.cam->interactable);
    EXPECT_FLOAT_EQ(l.flash->color().a, 0.0f);
    Play("swipe Guy1 left\nwaitfor Guy2\ntap Camera\nwait 0.9\ntap Camera\n");
    EXPECT_EQ(Played("prison1_photo"), 2);
    EXPECT_TRUE(Passed());
}

// He turns back and forth with every sideways swipe, a swoosh each time.
TEST_F(PrisonLevelTest, Prison1SwipesTurnHimBackAndForth) {
    Open(1);
    const int swoosh = Played("prison1_swosh");
    Play("swipe Guy1 left\nwaitfor Guy2\nswipe Guy2 right\nwaitfor Guy1\nswipe Guy1 right\nwaitfor Guy2\n");
    EXPECT_TRUE(Shown("Guy2"));
    EXPECT_FALSE(Shown("Guy1"));
    EXPECT_EQ(Played("prison1_swosh"), swoosh + 3);
    Play("swipe Guy2 up\n");
    EXPECT_TRUE(Shown("Guy2")) << "an upward swipe is no turn";
}

// The hints: the camera after 5 s while he faces it and no photo is taken; the turn 5 s after
// the first photo while he still faces the camera.
TEST_F(PrisonLevelTest, Prison1HintHands) {
    Open(1);
    h.Advance(4.8f);
    EXPECT_FALSE(Shown("Hand1"));
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Hand1"));
    Play("tap Camera\n");
    EXPECT_FALSE(Shown("Hand1"));
    h.Advance(4.8f);
    EXPECT_FALSE(Shown("Hand2"));
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Hand2"));
    Play("swipe Guy1 left\nwaitfor Guy2\n");
    EXPECT_FALSE(Shown("Hand2"));

    // Turned away when the 5 s are up: no camera hint; turned after the photo: no turn hint.
    Open(1);
    Play("swipe Guy1 left\nwaitfor Guy2\n");
    h.Advance(5.5f);
    EXPECT_FALSE(Shown("Hand1"));
    Open(1);
    Play("tap Camera\nswipe Guy1 left\nwaitfor Guy2\n");
    h.Advance(5.5f);
    EXPECT_FALSE(Shown("Hand2"));
}

}  // namespace
