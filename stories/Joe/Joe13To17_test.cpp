#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Joe/Joe14.h"
#include "stories/Joe/Joe17.h"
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
        auto& audio = h.engine().GetSystem<engine::AudioSystem>();
        const int runs = audio.PlayCount("joe13_wolves_run");
        Play(std::string(c.second) + c.first);  // a swipe more once they run changes nothing
        EXPECT_EQ(audio.PlayCount("joe13_wolves_run"), runs + 1);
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

// Joe14: the wolf comes the moment the time is up; an arrow still flying then changes nothing.
TEST_F(JoeLevel13To17Test, Joe14AfterTheTimeIsUpTheArrowChangesNothing) {
    struct Case {
        const char* what;
        const char* shot;  // one arrow, just before the time is up
    } cases[] = {{"at the hearts", "drag Joe Branch\nat 2.8\ntap Shoot\n"}, {"at the wolf", "at 2.8\ntap Shoot\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(14);
        auto& level = LevelOf<game::Joe14>();
        auto* wolf = level.wolf->GetComponent<engine::Image>();
        const engine::Color heart = level.heart->color();
        Play(c.shot);
        EXPECT_FALSE(h.Get("Shoot").GetComponent<engine::Button>()->interactable()) << "one shot";
        ASSERT_TRUE(h.RunUntil([&] { return level.timer >= level.waitTime - 0.02f; }, 1.0f));
        EXPECT_FALSE(level.over);
        h.Steps(2);
        EXPECT_TRUE(level.over);
        h.Advance(1.2f);  // the arrow has crossed the screen
        EXPECT_EQ(level.heart->color(), heart);
        EXPECT_FALSE(engine::Tweens::IsTweening(wolf));
        EXPECT_NE(level.joeFace->sprite(), level.joeHappy);
        EXPECT_TRUE(Restarted());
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

// Joe16: the figures duck behind their mounds; only one that has popped up can be hit.
class Joe16Test : public JoeLevelTest {
protected:
    // Taps the figure once its middle is up over its mound.
    void Whack(const std::string& name) {
        const float rim = At((name + "Rim").c_str()).y;
        ASSERT_TRUE(h.RunUntil([&] { return At(name.c_str()).y > rim + 130.0f; }, 6.0f)) << name << " stays down";
        Play("tap " + name + "\n");
    }
};

TEST_F(Joe16Test, ADuckedFigureCannotBeHit) {
    Open(16);
    const engine::Vector3 hammer = h.Get("Hammer").transform()->position();
    Play("tap Alien1\ntap Cat1\n");  // each waits at least half a second before it pops up
    EXPECT_TRUE(Shown("Alien1"));
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_EQ(h.Get("Hammer").transform()->position(), hammer);
    Whack("Alien1");
    EXPECT_FALSE(Shown("Alien1"));
}

// A cat loses, also once every alien in sight is down; the cross comes where the cat is.
TEST_F(Joe16Test, HittingACatLoses) {
    struct Case {
        const char* what;
        std::vector<std::string> whacks;
    } cases[] = {{"a cat first", {"Cat1"}}, {"every alien in sight down", {"Alien1", "Alien2", "Alien3", "Cat3"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(16);
        for (const std::string& name : c.whacks) Whack(name);
        const std::string& cat = c.whacks.back();
        game::AutoDestroySelf* cross = Effect();
        ASSERT_TRUE(cross) << "no cross";
        engine::Vector3 at = cross->transform()->position(), catAt = h.Get(cat).transform()->position();
        EXPECT_FLOAT_EQ(at.x, catAt.x);
        EXPECT_NEAR(at.y, catAt.y, 0.5f) << "the cat only moves up and down";
        EXPECT_FLOAT_EQ(at.z, 0.0f);
        EXPECT_EQ(cross->transform()->parent(), h.Get("Level").transform());
        EXPECT_FLOAT_EQ(h.Get("Hammer").transform()->position().x, catAt.x);
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

TEST_F(Joe16Test, TheCrateBreaksAtTheThirdPressAndACatAfterTheWinIsHarmless) {
    Open(16);
    Play("tap Box\ntap Box\n");
    h.Advance(1.0f);
    EXPECT_TRUE(h.Get("Box").activeSelf());
    Play("tap BoxAlien\n");  // still the crate in front: its third press
    h.Advance(1.0f);
    EXPECT_FALSE(h.Get("Box").activeSelf());
    EXPECT_TRUE(h.Get("BoxAlien").activeSelf());
    Play("tap BoxAlien\n");
    for (const char* alien : {"Alien1", "Alien2", "Alien3"}) Whack(alien);
    ASSERT_TRUE(Effect()) << "no tick after every alien";
    const float hammer = h.Get("Hammer").transform()->position().x;
    Whack("Cat2");
    EXPECT_EQ(h.Get("Hammer").transform()->position().x, hammer) << "the hammer went for the cat";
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

// Where the troll stands decides: the piano hits him strictly inside its range, and he gets
// away only once he is past -152.
TEST_F(JoeLevel13To17Test, Joe17TheTrollsPlaceDecides) {
    enum class Then { Hit, Nothing, GotAway };
    struct Case {
        float x;
        bool shake;
        Then then;
    };
    const Case cases[] = {{50.0f, true, Then::Nothing},   {50.5f, true, Then::Hit},  {114.5f, true, Then::Hit},
                          {115.0f, true, Then::Nothing},  {-152.0f, false, Then::Nothing},
                          {-152.1f, false, Then::GotAway}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Open(17);
        auto& level = LevelOf<game::Joe17>();
        level.trollSpeed = 0.0f;
        Rect("Troll").SetAnchoredPosition({c.x, At("Troll").y});
        if (c.shake) Play("shake\n");
        h.Advance(0.5f);
        EXPECT_EQ(AttemptOutcome() == Outcome::Won, c.then == Then::Hit);
        EXPECT_EQ(level.resetted, c.then == Then::GotAway);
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
