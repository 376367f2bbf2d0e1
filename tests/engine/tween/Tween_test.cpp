/*
 * Checks how a tween behaves over its life: delays, loops, speeds, relative and reversed starts,
 * callbacks, pausing, killing and jumping to a time. Tests make tweens on the fixture's object,
 * advance the harness by chosen frame lengths and compare the position with a value worked out by
 * hand. Tweens take effect through the harness's frames, while calls such as Kill, Complete,
 * Restart and Goto are checked straight after the call, without a frame between. Several tests
 * change or destroy tweens from inside callbacks, or destroy the object being moved.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/KeyframeCurve.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenSystem.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

// Nothing worse than an info line in the log.
bool QuietLog(const base::CapturingSink& log) {
    // Any level other than Info fails, and an empty log passes.
    for (const auto& e : log.Entries())
        if (e.level != base::LogLevel::Info) return false;
    return true;
}

// The harness comes first so that it exists before the object is created. x() reads the local
// position, which equals the world position here because the object has no parent.
class TweenTest : public testing::Test {
protected:
    TweenTest() { Time::SetMaximumDeltaTime(10.0f); }  // long frames keep their length here

    testkit::EngineHarness h;
    GameObject* go = GameObject::Create("Mover");
    Transform* t = go->transform();

    float x() const { return t->localPosition().x; }
    // Linear on purpose: half the time is half the way, so expected values need no easing formula.
    // Tests about easing call the library directly instead.
    Tween MoveX(float end, float duration) { return Tweens::LocalMoveX(t, end, duration).SetEase(Ease::Linear); }
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndOneSecondIsSixtyFrames) {
    bool done = false;
    Tweens::LocalMoveX(t, 10, 1).OnComplete([&] { done = true; });
    // Thirty frames are half a second. OutQuad gives 1 - (1 - 0.5)² = 0.75, so x is 7.5 of 10. The
    // frames after that pin the completion to the sixtieth and not the fifty-ninth.
    h.Steps(30);
    EXPECT_NEAR(x(), 7.5f, 1e-3f);  // OutQuad at one half
    h.Steps(29);
    EXPECT_FALSE(done);
    h.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(x(), 10.0f);
}

TEST_F(TweenTest, EndValuesAreTakenAtCreationAndStartValuesAfterTheDelay) {
    GameObject* marker = GameObject::Create("Marker");
    marker->transform()->SetPosition({10, 0, 0});
    // The marker's position is read here, so the end stays at 10 although the marker then moves to
    // 100.
    Tweens::Move(t, marker->transform()->position(), 1).SetEase(Ease::Linear).SetDelay(0.5f);
    marker->transform()->SetPosition({100, 0, 0});
    h.Step(0.25f);
    t->SetPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    // This frame uses up the delay exactly, leaving no time for movement. From 4 to 10, half a
    // second later gives 7.
    h.Step(0.25f);
    EXPECT_EQ(x(), 4.0f);
    h.Step(0.5f);
    EXPECT_FLOAT_EQ(x(), 7.0f);
    h.Step(0.5f);
    EXPECT_FLOAT_EQ(x(), 10.0f);
}

TEST_F(TweenTest, LoopsOfEachKind) {
    struct Case {
        LoopType type;
        int loops;
        // Positions after 0.5, 1.5 and 2.25 seconds, and after everything has ended. Each loop
        // covers 10 units in one second, so an incremental tween stands at 22.5 after 2.25 s,
        // while a two-loop yoyo has been back at 0 since second 2.
        float at05, at15, at225, end;
        int steps;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 5, 5, 2.5f, 10, 3},
        {LoopType::Yoyo, 2, 5, 5, 0, 0, 2},  // there and back
        {LoopType::Yoyo, 3, 5, 5, 2.5f, 10, 3},
        {LoopType::Incremental, 3, 5, 15, 22.5f, 30, 3},
    };
    for (const Case& c : cases) {
        t->SetLocalPosition({0, 0, 0});
        int steps = 0, completes = 0;
        MoveX(10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        std::vector<float> seen;
        for (int i = 0; i < 8; ++i) {
            h.Step(0.25f);
            // Frames are a quarter second long, so index 1 is 0.5 s and index 5 is 1.5 s.
            if (i == 1 || i == 5) seen.push_back(x());
        }
        h.Step(0.25f);
        seen.push_back(x());  // 2.25 s
        // Goes on to 3.25 s, past the longest case of three loops. That also ends the tween before
        // the counters it refers to go out of scope.
        h.Steps(4, 0.25f);
        EXPECT_FLOAT_EQ(seen[0], c.at05) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_FLOAT_EQ(seen[1], c.at15) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_FLOAT_EQ(seen[2], c.at225) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_FLOAT_EQ(x(), c.end) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, LeftoverTimeCarriesOverLoopEndsAndDelays) {
    int steps = 0;
    MoveX(10, 1).SetLoops(3).OnStepComplete([&] { ++steps; });
    // The frame holds two whole loops and half of a third: both loop ends must be reported, and x
    // is 5.
    h.Step(2.5f);  // one long frame
    EXPECT_EQ(steps, 2);
    EXPECT_FLOAT_EQ(x(), 5.0f);

    GameObject* other = GameObject::Create("Other");
    Tweens::LocalMoveX(other->transform(), 8, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    // 0.5 s of this frame goes to the delay, and the remaining 0.25 s moves the object 8 * 0.25 =
    // 2 units.
    h.Step(0.75f);
    EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 2.0f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedAtTheEndOfTheirLoop) {
    bool completed = false;
    Tween tw = MoveX(10, 1).SetLoops(-1, LoopType::Restart).OnComplete([&] { completed = true; });
    h.Steps(40, 0.25f);
    EXPECT_TRUE(tw.IsPlaying());
    EXPECT_FALSE(completed);
    // Half a loop past the tenth loop end, so that Complete() has a distance to jump, from 5 to
    // 10.
    h.Step(0.5f);
    tw.Complete();
    EXPECT_TRUE(completed);
    EXPECT_EQ(x(), 10.0f);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, ZeroDurationAppliesOnTheFirstUpdateAndRetargetingInItsCompletionDoesNotRecurse) {
    bool done = false;
    MoveX(5, 0).OnComplete([&] { done = true; });
    EXPECT_EQ(x(), 0.0f);  // nothing happens inside the call that made it
    EXPECT_FALSE(done);
    h.Step();
    EXPECT_EQ(x(), 5.0f);
    EXPECT_TRUE(done);

    // A walk that keeps re-targeting the spot it stands on: one zero-length hop per frame.
    int hops = 0;
    // The function hands itself to each new tween, so it needs a named std::function that it can
    // refer to. The object already stands at 5, so the speed-based tween has no distance to cover
    // and no duration.
    std::function<void()> hop = [&] {
        ++hops;
        Tweens::LocalMoveX(t, 5, 100).SetSpeedBased().SetEase(Ease::Linear).OnComplete(hop);
    };
    hop();
    h.Steps(5);
    // One direct call plus one per frame for five frames. Starting the next hop within the same
    // update would never end.
    EXPECT_EQ(hops, 6);
}

TEST_F(TweenTest, SpeedBasedWorksOutTheDurationWhenItStarts) {
    Tween tw = MoveX(10, 5).SetSpeedBased().SetDelay(0.5f);
    h.Step(0.25f);
    t->SetLocalPosition({-10, 0, 0});  // 20 units to go once it starts: 4 s
    h.Step(0.25f);
    // At 5 units per second, half a second covers 2.5 of the 20 units, from -10 to -7.5. The 3.5 s
    // below complete the 4.
    h.Step(0.5f);
    EXPECT_FLOAT_EQ(tw.Duration(), 4.0f);
    EXPECT_FLOAT_EQ(x(), -7.5f);
    h.Step(3.5f);
    EXPECT_EQ(x(), 10.0f);
}

TEST_F(TweenTest, RelativeAndFromTweens) {
    t->SetLocalPosition({3, 0, 0});
    MoveX(20, 1).SetRelative().SetDelay(0.5f);
    h.Step(0.25f);
    t->SetLocalPosition({4, 0, 0});  // relative to where it stands when it starts
    h.Step(0.25f);
    h.Step(1.0f);
    EXPECT_FLOAT_EQ(x(), 24.0f);

    // From: jumps to the given value at once and plays back to the current one.
    MoveX(-6, 1).From();
    EXPECT_FLOAT_EQ(x(), -6.0f);
    // The way now runs from -6 back to 24, so half of it is 15 units and x is 9.
    h.Step(0.5f);
    EXPECT_FLOAT_EQ(x(), 9.0f);
    h.Step(0.5f);
    EXPECT_FLOAT_EQ(x(), 24.0f);

    // From an explicit start to the given end.
    Tween tw = MoveX(10, 1).From(2.0f);
    EXPECT_FLOAT_EQ(x(), 2.0f);
    h.Step(0.5f);
    EXPECT_FLOAT_EQ(x(), 6.0f);
    tw.From(Vector3(1, 1, 1));  // wrong type, and started: ignored
    h.Step(0.5f);
    EXPECT_FLOAT_EQ(x(), 10.0f);
}

TEST_F(TweenTest, KillAndCompleteWithAndWithoutCompleting) {
    struct Case {
        const char* name;
        TweenId id;
        // Ends the tween in the row's own way. The rows that go by id or target ignore the handle
        // and also check that exactly one tween was hit.
        std::function<void(Tween&)> stop;
        // Where x must stay: 5 if the tween stops halfway, 10 if stopping it also completes it.
        float x;
        bool completed, killed;
    };
    std::vector<int> bats;
    const Case cases[] = {
        {"kill", {}, [](Tween& tw) { tw.Kill(); }, 5, false, true},
        {"kill completing", {}, [](Tween& tw) { tw.Kill(true); }, 10, true, true},
        {"complete", {}, [](Tween& tw) { tw.Complete(); }, 10, true, true},
        {"by text id", "items", [](Tween&) { EXPECT_EQ(Tweens::Kill("items"), 1); }, 5, false, true},
        {"by number id", 7, [](Tween&) { EXPECT_EQ(Tweens::Kill(7, true), 1); }, 10, true, true},
        {"by array id", bats, [&](Tween&) { EXPECT_EQ(Tweens::Kill(bats), 1); }, 5, false, true},
        {"by object id", go, [&](Tween&) { EXPECT_EQ(Tweens::Kill(go), 1); }, 5, false, true},
        {"by target", {}, [&](Tween&) { EXPECT_EQ(Tweens::Kill(t, true), 1); }, 10, true, true},
        {"complete by id", go, [&](Tween&) { EXPECT_EQ(Tweens::Complete(go), 1); }, 10, true, true},
        {"kill all", {}, [](Tween&) { EXPECT_EQ(Tweens::KillAll(), 1); }, 5, false, true},
    };
    for (const Case& c : cases) {
        t->SetLocalPosition({0, 0, 0});
        bool completed = false, killed = false;
        Tween tw = MoveX(10, 1).SetId(c.id).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
        h.Step(0.5f);
        EXPECT_TRUE(Tweens::IsTweening(t)) << c.name;
        c.stop(tw);
        EXPECT_FLOAT_EQ(x(), c.x) << c.name;
        EXPECT_EQ(completed, c.completed) << c.name;
        EXPECT_EQ(killed, c.killed) << c.name;
        EXPECT_FALSE(tw.IsActive()) << c.name;
        EXPECT_FALSE(Tweens::IsTweening(t)) << c.name;
        // A tween that was still alive would reach 10 in this half second, so an unchanged 5 shows
        // that it really stopped.
        h.Step(0.5f);
        EXPECT_FLOAT_EQ(x(), c.x) << c.name;
    }
    // Ids that match nothing kill nothing; an object id is not a text or a number.
    MoveX(10, 1).SetId("items");
    // The calls return how many tweens they hit. One tween with the id "items" is alive, so 0
    // means that it was not matched by mistake, and the last check confirms that it is still
    // there.
    EXPECT_EQ(Tweens::Kill("other"), 0);
    EXPECT_EQ(Tweens::Kill(0), 0);
    EXPECT_EQ(Tweens::Kill(7.0), 0);
    EXPECT_EQ(Tweens::Kill(TweenId()), 0);
    EXPECT_TRUE(Tweens::IsTweening("items", true));
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweensSilently) {
    bool called = false;
    // Keeps a checked handle, since the raw pointer t must not be used once the object is
    // destroyed.
    Ref<Transform> gone = t;
    Tween tw = MoveX(10, 1).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    // A delayed call moves no object, so the link is what ties its life to go.
    Tween delayed = Tweens::DelayedCall(0.5f, [&] { called = true; }).SetLink(go);
    h.Step(0.25f);
    Object::Destroy(go);
    // Another full second, past the end of both the move and the delay, so a surviving tween would
    // have called back by now. The same flag also watches OnKill, which must stay silent here too.
    h.Steps(60);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_TRUE(QuietLog(h.log()));

    // A generic tween whose setter reports a missing object ends the same way.
    Tween generic = Tweens::To([] { return 0.0f; }, [gone](float v) { gone->SetLocalPosition({v, 0, 0}); }, 1, 1);
    h.Step();
    EXPECT_FALSE(generic.IsActive());
    EXPECT_TRUE(QuietLog(h.log()));
}

// Empty on purpose: a component that can be destroyed while its object lives on.
class Script : public Behaviour {};

TEST_F(TweenTest, ASingleDestroyedComponentLeavesTheObjectsTweensRunning) {
    auto* script = go->AddComponent<Script>();
    // The component serves only as an id; the tween moves the transform, which outlives it.
    Tween tw = MoveX(10, 1).SetId(script);
    Object::Destroy(script);
    h.Steps(60);
    EXPECT_EQ(x(), 10.0f);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, CallbacksRunInOrderAndPausePlayRestartWork) {
    std::vector<std::string> log;
    Tween tw = MoveX(10, 1)
                   .SetLoops(2)
                   .SetDelay(0.5f)
                   .OnStart([&] { log.push_back("start"); })
                   .OnPlay([&] { log.push_back("play"); })
                   .OnStepComplete([&] { log.push_back("step"); })
                   .OnComplete([&] { log.push_back("complete"); })
                   .OnKill([&] { log.push_back("kill"); });
    int updates = 0;
    tw.OnUpdate([&] { ++updates; });
    h.Step(0.25f);
    EXPECT_TRUE(log.empty());  // still in its delay
    // The rest of the delay takes 0.25 s and the remaining 0.5 s reaches the middle of the first
    // loop. This is the first update, and it records "start" and "play".
    h.Step(0.75f);
    tw.Pause();
    EXPECT_FALSE(tw.IsPlaying());
    // Two seconds pass while paused and must neither move the object nor count as updates.
    h.Steps(4, 0.5f);
    EXPECT_FLOAT_EQ(x(), 5.0f);
    tw.Play();
    // These frames reach 1, 1.5 and 2 seconds of playing time. The first and last end a loop, and
    // the last also completes and kills. With the one before the pause, that makes 4 updates.
    h.Steps(3, 0.5f);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "play", "play", "step", "step", "complete", "kill"}));

    // Restart: back to the start values it captured, through its delay again.
    t->SetLocalPosition({0, 0, 0});
    // Without auto-kill the finished tween stays active, which is what lets it be restarted below.
    Tween again = MoveX(10, 1).SetDelay(0.5f).SetAutoKill(false);
    h.Steps(3, 0.5f);
    EXPECT_EQ(x(), 10.0f);
    EXPECT_TRUE(again.IsActive());
    EXPECT_TRUE(again.IsComplete());
    EXPECT_FALSE(again.IsPlaying());
    again.Restart();
    EXPECT_EQ(x(), 0.0f);
    h.Step(0.5f);
    EXPECT_EQ(x(), 0.0f);
    h.Step(0.5f);
    EXPECT_FLOAT_EQ(x(), 5.0f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTweensGoOn) {
    GameObject* other = GameObject::Create("Other");
    int updates = 0;
    MoveX(10, 1).OnUpdate([&] {
        ++updates;
        throw std::runtime_error("boom");
    });
    Tweens::LocalMoveX(other->transform(), 10, 1);
    h.Steps(60);
    // A callback that throws must be called again in the next frame, not dropped after its first
    // failure, and the tween that owns it must still arrive.
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(x(), 10.0f);
    EXPECT_EQ(other->transform()->localPosition().x, 10.0f);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Exception, "boom"));
}

TEST_F(TweenTest, KillingAndMakingTweensFromCallbacksIsSafe) {
    GameObject* other = GameObject::Create("Other");
    Tween victim = Tweens::LocalMoveY(other->transform(), 10, 2).SetEase(Ease::Linear);
    // Declared before the tween, because its kill callback stores the new tween here.
    Tween follow;
    MoveX(10, 0.5f)
        .OnUpdate([&] { Tweens::KillAll(); })  // kills itself too: no completion after that
        .OnKill([&] {
            victim.Kill();
            follow = Tweens::LocalMoveX(t, 0, 0.5f).SetEase(Ease::Linear);
        });
    // The frame moves x to 5, then the update callback kills all tweens, the running one included,
    // and its kill callback makes the new one in the middle of that. The new tween must survive
    // and go from 5 to 0, so a quarter second later x is 2.5.
    h.Step(0.25f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FLOAT_EQ(x(), 5.0f);  // the follow-up starts next frame
    h.Step(0.25f);
    EXPECT_FLOAT_EQ(x(), 2.5f);
    EXPECT_TRUE(follow.IsPlaying());
}

TEST_F(TweenTest, AnUpdateCanRetargetToFollowAMovingTarget) {
    GameObject* heli = GameObject::Create("Heli");
    heli->transform()->SetPosition({100, 0, 0});
    float remaining = 1.0f;
    Tween arrow;
    // Assigned apart from its declaration because the callback refers to arrow itself, to kill it
    // or aim it anew.
    arrow = Tweens::Move(t, heli->transform()->position(), 1).SetEase(Ease::Linear).OnUpdate([&] {
        remaining -= Time::deltaTime();
        // Stops before a zero or negative duration could be passed on below.
        if (remaining <= 0.0f) {
            arrow.Kill();
            return;
        }
        arrow.ChangeEndValue(heli->transform()->position(), remaining, true);
    });
    for (int i = 0; i < 70; ++i) {
        // The target moves before the frame runs, so the update aims at its current place. It
        // rises 1 unit per frame, and about 60 frames fit into the second, hence a y near 60 with
        // room for a frame either way.
        heli->transform()->Translate({0, 1, 0});
        h.Step();
    }
    EXPECT_FALSE(arrow.IsActive());
    EXPECT_NEAR(t->position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(t->position().y, 60.0f, 1.5f);  // where the heli was when time ran out
}

TEST_F(TweenTest, TimeScalesAndCreationOrder) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Tweens::LocalMoveX(a->transform(), 10, 1).SetEase(Ease::Linear).SetIgnoreTimeScale();
    Tweens::LocalMoveX(b->transform(), 10, 1).SetEase(Ease::Linear).SetTimeScale(2);
    Time::SetTimeScale(0.5f);
    // Half a real second. The first tween ignores the time scale and covers 5; the second gets 0.5
    // * 0.5 * 2 = 0.5 s and covers 5 as well. At scale 0 only the first goes on.
    h.Step(0.5f);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 5.0f);
    Time::SetTimeScale(0.0f);
    h.Step(0.25f);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 7.5f);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 5.0f);
    Time::SetTimeScale(1.0f);

    // Two tweens on one property: the later one wins (it started from where the earlier one
    // had just put it); tweens of x and of y both apply.
    MoveX(10, 1);
    MoveX(-10, 1);
    Tweens::LocalMoveY(t, 4, 1).SetEase(Ease::Linear);
    // The first tween puts x at 5, and the second then starts from there towards -10: half of
    // those 15 units leads to -2.5.
    h.Step(0.5f);
    EXPECT_FLOAT_EQ(x(), -2.5f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 2.0f);
    h.Step(0.5f);
    EXPECT_FLOAT_EQ(x(), -10.0f);
}

TEST_F(TweenTest, GotoStartsAtAPointOfTheLoop) {
    Tween bob = MoveX(10, 1).SetLoops(-1, LoopType::Yoyo);
    // 1.25 s is a quarter into the way back, so x is 7.5. With true the tween keeps playing from
    // there; the call without it further down leaves its tween stopped.
    bob.Goto(1.25f, true);
    EXPECT_FLOAT_EQ(x(), 7.5f);
    h.Step(0.25f);
    EXPECT_FLOAT_EQ(x(), 5.0f);
    EXPECT_TRUE(bob.IsPlaying());
    // An endless tween would go on writing x and disturb the next part.
    bob.Kill();
    t->SetLocalPosition({0, 0, 0});

    // The way back of a yoyo is the way there played backwards, ease included.
    Tween eased = Tweens::LocalMoveX(t, 10, 1).SetLoops(2, LoopType::Yoyo);
    // A quarter into the way back equals 0.75 of the way there: 1 - 0.25² = 0.9375. Easing the way
    // back afresh would give 5.625 instead.
    eased.Goto(1.25f);
    EXPECT_FLOAT_EQ(x(), 9.375f);  // OutQuad at 0.75
    EXPECT_FALSE(eased.IsPlaying());
}

TEST_F(TweenTest, KeyframeCurveEaseIsStretchedOverTheDuration) {
    // The curve's keys run from 0 to 2 but the tween lasts one second, so 0.25 s reads the curve
    // at 0.5, a quarter of its span. With flat tangents the value is 3 * 0.25² - 2 * 0.25³ =
    // 0.15625, which puts x at 1.5625.
    Tweens::LocalMoveX(t, 10, 1).SetEase(KeyframeCurve{{0, 0, 0, 0}, {2, 1, 0, 0}});
    h.Step(0.25f);
    EXPECT_FLOAT_EQ(x(), 1.5625f);
    h.Step(0.75f);
    EXPECT_EQ(x(), 10.0f);
}

}  // namespace
