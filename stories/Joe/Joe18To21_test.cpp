/*
 * Plays the story's last levels through scripted input and by moving objects directly, then checks
 * what is shown and how the attempt ended. A level test opens a level by number, acts on it with
 * `Play` or `Solve`, and lets time run before it looks. Tests that lose first wait for the restart
 * and then solve the level, which shows that the reloaded level still works. The fireball tests
 * use no level scene: their fixture builds a few zones around one fireball and counts its hits
 * through the callbacks given to `Init`.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/PopUpState.h"
#include "platform/standins/StandInAnalytics.h"
#include "stories/Joe/Joe18.h"
#include "stories/Joe/Joe19.h"
#include "stories/Joe/Joe21.h"
#include "stories/Joe/Joe21_Fireball.h"
#include "stories/Joe/JoeLevelTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using game::GameManager;
using joetest::JoeLevelTest;

using JoeLastLevelsTest = JoeLevelTest;

// ---- Joe18: the crosshair, the wolves, the zombie and the caged dog

TEST_F(JoeLastLevelsTest, Joe18TheDogGetsTheZombieAndArrowsTheWolves) {
    Open(18);
    Solve();
    h.Advance(0.3f);  // the last arrow lands
    EXPECT_TRUE(Shown("CageOpen"));
    EXPECT_TRUE(Shown("ZombieDead"));
    EXPECT_FALSE(Shown("Wolf1"));
    EXPECT_FALSE(Shown("Wolf2"));
    EXPECT_TRUE(Passed());
    EXPECT_EQ(h.ActiveSceneName(), "NextLevel");
}

TEST_F(JoeLastLevelsTest, Joe18AWolfReachingJoeRestartsTheLevel) {
    Open(18);
    // No shot is fired, so the wolves simply walk on; ten seconds is the limit for one of them to
    // reach Joe.
    ASSERT_TRUE(Lost(10.0f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLastLevelsTest, Joe18WhatTheArrowHitsIsFixedAtTheClick) {
    // The two rows mirror each other: the wolf is moved the opposite way after the click, so a hit
    // decided at the landing would fail both.
    struct Case {
        const char* what;
        const char* shot;   // at 2.5 s the crosshair is down on the wolves' path with the first wolf in it
        bool wolfInSightAtClick;
    };
    const Case cases[] = {
        {"a wolf that leaves the crosshair in flight is still hit", "wait 2.45\ntap Shoot\n", true},
        {"a wolf that comes into the crosshair in flight is not hit", "wait 1.95\ntap Shoot\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(18);
        Play(c.shot);
        // The arrow is still flying: move the wolf out of, or into, the crosshair.
        Rect("Wolf1").SetAnchoredPosition(c.wolfInSightAtClick ? Vector2(450, 600) : At("Crosshair"));
        // The arrow lands within this time. In the first row the wolf now stands at (450, 600) and
        // must still vanish; in the second it stands in the crosshair and must still be there.
        h.Advance(0.4f);
        EXPECT_EQ(Shown("Wolf1"), !c.wolfInSightAtClick);
    }
}

// Only the dog gets the zombie, and the level is won only with the zombie down too.
TEST_F(JoeLastLevelsTest, Joe18ArrowsCannotHarmTheZombie) {
    struct Case {
        const char* what;
        const char* inSight;
        const char* hidden;  // down already
    };
    const Case cases[] = {{"the zombie shot", "Zombie", nullptr}, {"both wolves down, the zombie up", "Wolf1", "Wolf2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(18);
        auto& level = LevelOf<game::Joe18>();
        // With the walkers stopped, the target stays under the crosshair and nobody reaches Joe,
        // so a loss cannot end the two-second wait below.
        level.wolfSpeed = level.zombieSpeed = 0.0f;
        // In the second row this leaves Wolf1 as the last wolf, so the shot takes down both wolves
        // while the zombie stands.
        if (c.hidden) h.Get(c.hidden).SetActive(false);
        Rect(c.inSight).SetAnchoredPosition(At("Crosshair"));
        // The level runs once with the target in its new place before the tap, because the aim is
        // taken at the click.
        h.Step();
        Play("tap Shoot\n");
        h.Advance(0.4f);
        EXPECT_TRUE(Shown("Zombie"));
        EXPECT_TRUE(StillUndecided(2.0f));
    }
}

// ---- Joe19: tilting the phone to drive

TEST_F(JoeLastLevelsTest, Joe19TurnedToLandscapeRightTheCarBowlsTheSkeletonsOver) {
    Open(19);
    Solve();
    EXPECT_TRUE(Passed());
    EXPECT_EQ(h.ActiveSceneName(), "NextLevel");
}

TEST_F(JoeLastLevelsTest, Joe19OnlyLandscapeRightStartsTheCar) {
    Open(19);
    const float start = At("Car").x;
    // Five orientations at 0.4 s each take about 2 s. At 100 units a second Skeleton1 walks from
    // 250 to about 50, still far from Joe at -430, so the level is not lost meanwhile.
    for (const char* orientation : {"Portrait", "PortraitUpsideDown", "LandscapeLeft", "FaceUp", "FaceDown"}) {
        Play(std::string("orientation ") + orientation + "\n");
        h.Advance(0.4f);
        // Exact equality is intended: only `Drive` starts the car's tween, so the position must
        // not change at all.
        EXPECT_EQ(At("Car").x, start) << orientation;
    }
    Play("orientation LandscapeRight\n");
    // At 400 units a second the car covers 200 in this time, from -200 to about 0. Its front edge
    // is then near 150, well into Skeleton1, which has come down to about 50.
    h.Advance(0.5f);
    EXPECT_GT(At("Car").x, start);
    auto* skeleton = h.Get("Skeleton1").GetComponent<engine::Image>();
    EXPECT_EQ(skeleton->sprite().name(), "joe19_skeleton_down");
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLastLevelsTest, Joe19ASkeletonReachingJoeBeforeTheCarStartsRestartsTheLevel) {
    Open(19);
    // Skeleton1 has 680 units to walk, from 250 to Joe at -430. At 100 a second that takes 6.8 s,
    // inside the limit.
    ASSERT_TRUE(Lost(10.0f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLastLevelsTest, Joe19ASkeletonReachingJoeAfterTheCarHasStartedDoesNoHarm) {
    Open(19);
    Play("orientation LandscapeRight\n");
    // Behind the car, past Joe: the car never meets it.
    Rect("Skeleton3").SetAnchoredPosition({At("Joe").x - 50, -300});
    // At x -480 the skeleton is already past Joe's -430, so the next `Update` would lose the level
    // if `carMoved` did not switch that check off.
    h.Advance(0.5f);
    EXPECT_NE(AttemptOutcome(), GameManager::AttemptOutcome::Failed);
    EXPECT_FALSE(LevelOf<game::Joe19>().resetted);
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLastLevelsTest, Joe19SomethingWithoutAPictureInTheCarsWayIsKnockedAsideToo) {
    Open(19);
    // The rock lies on the car's own line, y -420. The car's front starts at -50 and the rock's
    // near edge is at 70, so the 120 units between them take 0.3 s of the half second below.
    GameObject* rock = content::scene::Zone(h.Get("Level").transform(), "Rock", {100, -420}, {60, 60});
    h.Step();
    Play("orientation LandscapeRight\n");
    h.Advance(0.5f);
    EXPECT_FALSE(rock->GetComponent<engine::Collider2D>()->enabled());
    // Without an `Image` the sprite change is skipped, but the throw must still happen.
    EXPECT_NE(rock->rectTransform()->anchoredPosition(), Vector2(100, -420));
    EXPECT_TRUE(Passed());
}

// ---- Joe20: the shadow on the wall

TEST_F(JoeLastLevelsTest, Joe20TheFireCloseUnderJoeFrightensThePumpkinMan) {
    Open(20);
    Solve();
    EXPECT_TRUE(Passed());
    EXPECT_EQ(h.ActiveSceneName(), "NextLevel");
}

TEST_F(JoeLastLevelsTest, Joe20TheWoodMustBeLitBeforeTheFirePit) {
    Open(20);
    // The wood goes straight to the pit without passing the pump, so it arrives unlit. `Solve`
    // then carries on from this state, which shows that the early drag spoils nothing.
    Play("drag Wood firePit\n");
    EXPECT_FALSE(Shown("Fire"));
    EXPECT_FALSE(Shown("Shadow"));
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLastLevelsTest, Joe20TheShadowFollowsTheLineFromTheFireThroughJoe) {
    Open(20);
    Play("drag Wood pump\nwaitfor Flame\ndrag Wood firePit\nwaitfor Shadow\n");
    // Joe stands at (0, -150); the shadow's line is at y 350, 500 above him.
    struct Case {
        Vector2 fire;
        float x, scale;
    };
    // First row: from the fire up to Joe is 500 units with 200 to the left, and the wall is 500
    // farther up, so the shadow lands another 200 left, at -200. Third row: 100 right in 180 up
    // gives 500 / 180 * 100, about 278, which is held at 245. Last row: 60 left in 130 up gives
    // -230.77, and 130 lies halfway between the rows at 80 and 180, hence a scale halfway between
    // 1.2 and 0.5.
    const Case cases[] = {
        {{200, -650}, -200, 0.5f},   // far below: a small shadow across the line
        {{0, -230}, 0, 1.2f},        // 80 under Joe: as big as it gets
        {{-100, -330}, 245, 0.5f},   // past the wall's right edge: held at it
        {{300, -500}, -335, 0.5f},   // past its left edge
        {{60, -280}, -230.77f, 0.85f},  // in between
    };
    for (const Case& c : cases) {
        Rect("firePit").SetAnchoredPosition(c.fire);
        h.Step();
        // The tolerance covers the rounding of -230.77 in the table.
        EXPECT_NEAR(At("Shadow").x, c.x, 0.05f) << c.fire.x << "," << c.fire.y;
        EXPECT_NEAR(Rect("Shadow").localScale().x, c.scale, 0.001f) << c.fire.x << "," << c.fire.y;
    }
    // Level with Joe the line never meets the wall: the shadow keeps its place, no NaN.
    const float before = At("Shadow").x;
    Rect("firePit").SetAnchoredPosition(At("Joe"));
    h.Step();
    EXPECT_TRUE(std::isfinite(At("Shadow").x));
    EXPECT_EQ(At("Shadow").x, before);
    // The size still follows the distance, and zero is closer than the 80 that already gives the
    // full 1.2.
    EXPECT_FLOAT_EQ(Rect("Shadow").localScale().x, 1.2f);
}

TEST_F(JoeLastLevelsTest, Joe20ThePumpkinManMustBeFrightenedTwoSecondsWithoutABreak) {
    Open(20);
    Solve();  // the fire pit is on the hearth now
    h.Advance(1.5f);
    // A single step away from the hearth is enough to break the count.
    Rect("firePit").SetAnchoredPosition({330, -650});
    h.Step();
    Rect("firePit").SetAnchoredPosition(At("Hearth"));
    // If the earlier 1.5 s still counted, the total would now be 3.4 s and the level won. It is
    // still open, so the count began again; the next 0.2 s takes it to 2.1 s and over the mark.
    h.Advance(1.9f);
    EXPECT_EQ(AttemptOutcome(), GameManager::AttemptOutcome::Open);
    h.Advance(0.2f);
    EXPECT_EQ(AttemptOutcome(), GameManager::AttemptOutcome::Won);
    EXPECT_TRUE(Passed());
}

// ---- Joe21: the monster, the fireball and the air vent

TEST_F(JoeLastLevelsTest, Joe21TwoFireballsThroughTheVentKillTheMonsterAndCompleteTheStory) {
    Open(21);
    Solve();
    ASSERT_TRUE(h.RunUntil([] { return Shown("MonsterHurt"); }, 15.0f));
    // The first hit only hurts the monster, and the story must not be reported complete yet.
    EXPECT_FALSE(Sent("c_complete_story_joe"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("MonsterDead"); }, 15.0f));
    // Sent as the monster dies, before the tick comes.
    EXPECT_TRUE(Sent("c_complete_story_joe"));
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(Passed(12.0f));
    EXPECT_EQ(h.ActiveSceneName(), "FinalLevel");
}

TEST_F(JoeLastLevelsTest, Joe21AnythingThatReachesJoeRestartsTheLevel) {
    struct Case {
        const char* what;
        const char* moves;
        bool walkersStand;  // only the fireball can get Joe
    };
    const Case cases[] = {
        {"the fireball", "", true},
        {"the skeleton", "drag Joe Skeleton\n", false},
        {"the mummy", "drag Joe Mummy\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(21);
        // Joe stays where he is in this row, so the walkers have to be stopped or one of them
        // might reach him before the fireball.
        if (c.walkersStand) {
            LevelOf<game::Joe21>().skeletonSpeed = 0.0f;
            LevelOf<game::Joe21>().mummySpeed = 0.0f;
        }
        Play(c.moves);
        ASSERT_TRUE(Lost(6.0f));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed(30.0f));
    }
}

TEST_F(JoeLastLevelsTest, Joe21TheSkeletonTheDogBroughtDownIsBackFiveSecondsLater) {
    Open(21);
    Play("drag Joe Straw\ndrag dog Skeleton\nwaitfor SkeletonDead\n");
    EXPECT_FALSE(Shown("Skeleton"));
    Play("drag dog Straw\n");  // away from where the skeleton rises again
    // Four seconds here and at most one more below bracket the five seconds the skeleton stays
    // down.
    h.Advance(4.0f);
    EXPECT_FALSE(Shown("Skeleton"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("Skeleton"); }, 1.0f));
    // The slack of 5 units leaves room for steps the skeleton takes between rising and being
    // measured.
    EXPECT_NEAR(At("Skeleton").x, 300, 5);
    EXPECT_NEAR(At("Skeleton").y, -200, 5);
    EXPECT_FALSE(Shown("SkeletonDead"));
}

TEST_F(JoeLastLevelsTest, Joe21DuringASkipTheRestartReloadsNothing) {
    Open(21);
    // The reference turns null when its object is destroyed, so it tells the level opened here
    // from a freshly loaded one of the same name.
    engine::Ref<game::Joe21> level = &LevelOf<game::Joe21>();
    game::PopUpState::skipInProgress = true;
    ASSERT_TRUE(Lost(6.0f));
    engine::Ref<game::AutoDestroySelf> cross = Effect();
    ASSERT_TRUE(cross);
    // First the cross has to go, then another second passes, so that a reload following it would
    // have shown.
    ASSERT_TRUE(h.RunUntil([&] { return !cross; }, 5.0f));
    h.Advance(1.0f);
    EXPECT_TRUE(level) << "the level was loaded again";
    // The flag is static and does not go away with the level, so the test puts it back itself.
    game::PopUpState::skipInProgress = false;
}

// ---- the fireball that flies on its own

class Joe21FireballTest : public testing::Test {
protected:
    // Each direction from the origin leads to one outcome: straight down is Joe, straight right is
    // the vent. The vent's outlet and the monster are the two targets handed to `Init`, in that
    // order.
    void SetUp() override {
        content::scene::LevelScreen s = content::scene::BeginLevel("test");
        level = s.level->transform();
        content::scene::Zone(level, "Joe", {0, -600}, {200, 200});
        content::scene::Zone(level, "airVent", {400, 0}, {150, 150});
        target1 = content::scene::Group(level, "Outlet", {0, 600})->transform();
        target2 = content::scene::Group(level, "Monster", {400, 600})->transform();
        MakeFireball();
    }
    // Also called by tests that need a fresh fireball after the first is gone; `fireball` then
    // refers to the new one, and so do the callbacks in `Launch`.
    void MakeFireball() {
        GameObject* go = content::scene::Group(level, "Fireball", {0, 0}, {80, 80});
        content::scene::Emitter(go);
        fireball = go->AddComponent<game::Joe21_Fireball>();
        fireball->speed = 800.0f;
        h.Step();
    }
    // The monster callback notes the position at the moment of the hit, because the fireball is
    // destroyed afterwards and can no longer be asked. `owner` is left null where no level should
    // have a say in the flight.
    game::Joe21_Fireball* Launch(Vector2 dir, game::Joe21* owner = nullptr) {
        return fireball->Init(dir, target1, target2, [this] { ++playerHits; }, [this] {
            ++monsterHits;
            landedAt = fireball->transform()->position();
        }, owner);
    }
    testkit::EngineHarness h;
    engine::Transform* level = nullptr;
    engine::Transform* target1 = nullptr;
    engine::Transform* target2 = nullptr;
    // Turns null once the fireball is destroyed, which the tests use as the sign that its flight
    // has ended.
    engine::Ref<game::Joe21_Fireball> fireball;
    int playerHits = 0, monsterHits = 0;
    engine::Vector3 landedAt;
};

TEST_F(Joe21FireballTest, IntoJoeItIsGone) {
    // The direction has length 5 on purpose: `moveDir` must come out with length 1, and the
    // fireball's right side must point along the flight.
    Launch({0, -5});
    EXPECT_NEAR(fireball->moveDir.y, -1.0f, 1e-5f);
    EXPECT_NEAR(fireball->transform()->right().y, -1.0f, 1e-4f);
    ASSERT_TRUE(h.RunUntil([&] { return !fireball; }, 2.0f));
    EXPECT_EQ(playerHits, 1);
    EXPECT_EQ(monsterHits, 0);
}

TEST_F(Joe21FireballTest, DownTheVentItComesOutAndHitsTheMonster) {
    Launch({1, 0});
    ASSERT_TRUE(h.RunUntil([&] { return !fireball; }, 4.0f));
    // The fireball is already gone; the extra time would expose a second hit arriving late.
    h.Advance(3.0f);
    EXPECT_EQ(monsterHits, 1);
    EXPECT_EQ(playerHits, 0);
    EXPECT_NEAR(landedAt.x, target2->position().x, 1e-3f);
    EXPECT_NEAR(landedAt.y, target2->position().y, 1e-3f);
}

TEST_F(Joe21FireballTest, ItEndsOnceWhateverElseItTouchesInTheSameStep) {
    engine::Object::Destroy(fireball->gameObject());  // each row flies one of its own
    struct Case {
        const char* what;
        Vector2 at;  // a second collider where the fireball meets Joe
        const char* name;
    };
    const Case cases[] = {{"a second Joe", {0, -600}, "Joe"}, {"the air vent", {0, -600}, "airVent"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second collider covers exactly the same area as Joe, so both are met in one step. If
        // the vent also took the fireball, `monsterHits` would rise.
        GameObject* other = content::scene::Zone(level, c.name, c.at, {200, 200});
        MakeFireball();
        Launch({0, -1});
        ASSERT_TRUE(h.RunUntil([&] { return !fireball; }, 2.0f));
        h.Advance(3.0f);
        EXPECT_EQ(playerHits, 1);
        EXPECT_EQ(monsterHits, 0);
        // Both rows share one fixture, so the counts and the extra collider must be cleared before
        // the next row.
        playerHits = monsterHits = 0;
        engine::Object::Destroy(other);
    }
}

TEST_F(Joe21FireballTest, ItStaysPutWithoutADirectionOrOnceItsLevelIsDecided) {
    h.Advance(0.5f);  // never initialised: no level, no direction
    EXPECT_EQ(fireball->gameObject()->rectTransform()->anchoredPosition(), Vector2(0, 0));
    auto* owner = GameObject::Create("Joe21")->AddComponent<game::Joe21>();
    owner->over = true;
    Launch({1, 0}, owner);
    // At speed 800 a free fireball would be 400 units away by now.
    h.Advance(0.5f);
    EXPECT_EQ(fireball->gameObject()->rectTransform()->anchoredPosition(), Vector2(0, 0));
    owner->over = false;
    // About 80 units of flight, far short of the vent's edge at 325, so the fireball still exists
    // when its position is read.
    h.Advance(0.1f);
    EXPECT_GT(fireball->gameObject()->rectTransform()->anchoredPosition().x, 0.0f);
}

}  // namespace
