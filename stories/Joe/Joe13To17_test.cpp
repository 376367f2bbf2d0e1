#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Joe/JoeLevelTest.h"

namespace {

using engine::GameObject;
using joetest::JoeLevelTest;

using JoeLevel13To17Test = JoeLevelTest;

TEST_F(JoeLevel13To17Test, EveryLevelIsPassedByItsSolution) {
    for (int level : {13, 14, 15, 16, 17}) {
        SCOPED_TRACE(level);
        Open(level);
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// Joe13: both swipes are needed, in either order, and a swipe counts after its finger lifts.
TEST_F(JoeLevel13To17Test, Joe13NeedsBothSwipesInEitherOrder) {
    struct Case {
        const char* first;
        const char* second;
    } cases[] = {{"swipe Woman left\n", "swipe Wolf right\n"}, {"swipe Wolf right\n", "swipe Woman left\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Open(13);
        Play(std::string(c.first) + c.first);
        EXPECT_TRUE(StillUndecided(2.5f)) << "one swipe alone won";
        EXPECT_NEAR(At("Woman").x, -130.0f, 1.0f);
        Play(c.second);
        EXPECT_TRUE(Passed());
    }
}

TEST_F(JoeLevel13To17Test, Joe13TwoFingersAtOnceWin) {
    Open(13);
    auto& input = h.input();
    int woman = input.Press("Woman");
    int wolf = input.Press("Wolf");
    engine::Vector2 w = input.ScreenPositionOf("Woman"), f = input.ScreenPositionOf("Wolf");
    input.MoveTo(woman, w + engine::Vector2(-250, 0), 0.15f);
    input.MoveTo(wolf, f + engine::Vector2(250, 0), 0.15f);
    input.Release(woman);
    input.Release(wolf);
    EXPECT_TRUE(Passed());
}

// Joe14: shooting the wolf or not shooting at all lets the clock run out: cross, reload, and the
// level is still there to win.
TEST_F(JoeLevel13To17Test, Joe14LostWhenTheClockRunsOut) {
    struct Case {
        const char* what;
        const char* script;
        bool wolfShot;
    } cases[] = {{"no shot", "", false},
                 {"the wolf shot", "tap Shoot\n", true},
                 {"the hearts hit too late", "drag Joe Branch\nat 2.8\ntap Shoot\n", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(14);
        if (*c.script) Play(c.script);
        if (c.wolfShot) {
            ASSERT_TRUE(h.RunUntil([&] { return !GameObject::Find("Arrow"); }, 2.0f)) << "the arrow missed";
            EXPECT_EQ(h.Get("JoeHeart").GetComponent<engine::Image>()->color(), engine::Color(0, 0, 0, 1));
        }
        ASSERT_TRUE(EffectCame(4.0f));
        EXPECT_TRUE(Restarted());
        EXPECT_NE(h.ActiveSceneName(), "NextLevel");
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// Joe15: the arrow glances off until the spin has ended.
TEST_F(JoeLevel13To17Test, Joe15ArrowReturnsUntilTheMummyIsUnwrapped) {
    Open(15);
    const engine::Vector2 start = At("Arrow");
    for (const char* script : {"tap Shoot\n", "drag BandageEnd Winch\ntap Shoot\n"}) {
        SCOPED_TRACE(script);
        Play(script);
        h.Advance(0.6f);
        EXPECT_EQ(At("Arrow"), start);
        EXPECT_TRUE(h.Get("Shoot").GetComponent<game::ButtonExtended>()->interactable);
        EXPECT_FALSE(h.Get("MummyBare").activeSelf());
        EXPECT_FALSE(Effect());
    }
    Play("waitfor MummyBare\ntap Shoot\n");
    EXPECT_TRUE(Passed());
}

// Joe16: a cat loses, also once every alien in sight is down; the cross comes where the cat is.
TEST_F(JoeLevel13To17Test, Joe16HittingACatLoses) {
    struct Case {
        const char* what;
        const char* script;
        const char* cat;
    } cases[] = {{"a cat first", "tap Cat1\n", "Cat1"},
                 {"every alien in sight down", "tap Alien1\ntap Alien2\ntap Alien3\ntap Cat3\n", "Cat3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(16);
        Play(c.script);
        game::AutoDestroySelf* cross = Effect();
        ASSERT_TRUE(cross) << "no cross";
        engine::Vector3 at = cross->transform()->position(), cat = h.Get(c.cat).transform()->position();
        EXPECT_FLOAT_EQ(at.x, cat.x);
        EXPECT_NEAR(at.y, cat.y, 0.5f) << "the cat only moves up and down";
        EXPECT_FLOAT_EQ(at.z, 0.0f);
        EXPECT_EQ(cross->transform()->parent(), h.Get("Level").transform());
        EXPECT_FLOAT_EQ(h.Get("Hammer").transform()->position().x, cat.x);
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

TEST_F(JoeLevel13To17Test, Joe16TheCrateBreaksAtTheThirdPressAndACatAfterTheWinIsHarmless) {
    Open(16);
    Play("tap Box\ntap Box\n");
    h.Advance(1.0f);
    EXPECT_TRUE(h.Get("Box").activeSelf());
    Play("tap BoxAlien\n");  // still the crate in front: its third press
    h.Advance(1.0f);
    EXPECT_FALSE(h.Get("Box").activeSelf());
    EXPECT_TRUE(h.Get("BoxAlien").activeSelf());
    Play("tap BoxAlien\ntap Alien1\ntap Alien2\ntap Alien3\n");
    ASSERT_TRUE(Effect()) << "no tick after every alien";
    Play("tap Cat2\n");
    EXPECT_TRUE(Passed());
}

// Joe17: the only shake must come while the troll is under the piano; otherwise he gets past.
TEST_F(JoeLevel13To17Test, Joe17LostWhenTheTrollGetsPast) {
    struct Case {
        const char* what;
        const char* script;
    } cases[] = {{"no shake", ""},
                 {"a shake too early", "shake\n"},
                 {"a shake too late", "waitfor Shadow\nwait 0.6\nshake\n"},
                 {"a second shake in time", "shake\nwaitfor Shadow\nshake\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(17);
        if (*c.script) Play(c.script);
        ASSERT_TRUE(EffectCame(6.0f));
        EXPECT_LT(At("Troll").x, -152.0f);
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

TEST_F(JoeLevel13To17Test, Joe17ArrowBouncesOffTheTroll) {
    Open(17);
    const engine::Vector2 start = At("Arrow");
    auto* joe = h.Get("Joe").GetComponent<game::ButtonExtended>();
    Play("tap Joe\n");
    EXPECT_FALSE(joe->interactable);
    ASSERT_TRUE(h.RunUntil([&] { return joe->interactable; }, 3.0f)) << "the arrow did not come back";
    EXPECT_EQ(At("Arrow"), start);
    EXPECT_FALSE(Effect());
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace
