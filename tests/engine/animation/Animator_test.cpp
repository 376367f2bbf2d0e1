/*
 * Drives animators through state machines built in code and checks which state runs, how far it
 * has got and which clip events reach their receivers. The tests give an object a controller, set
 * parameters or call Play, advance the harness by known steps and read layer 0. Callbacks append
 * strings to one shared list, so the order of events and clip ends can be compared as a whole.
 * Expected results follow from the sum of the steps against event and exit times, so a changed
 * step or clip length shifts them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Calls = std::vector<std::string>;

// Scripts with methods that clip events call, as the scene binds them (one from a base class).
class LevelScript : public Behaviour {
public:
    // Not owned, and must be set before an event fires. A clone carries the same pointer, so it
    // writes to the same list as its original.
    Calls* calls = nullptr;
    // The object's name leads the entry, which is how calls on an original and on its clone are
    // told apart.
    void HatDrop() { calls->push_back(name() + ".HatDrop"); }
};
class Receiver : public LevelScript {
public:
    void DisplayTheEndPop(int n) { calls->push_back(name() + ".DisplayTheEndPop:" + std::to_string(n)); }
};

class AnimatorTest : public testing::Test {
protected:
    Calls calls;  // written by callbacks until the engine ends
    testkit::EngineHarness h;

    // idle (looping, 2 s) is the default; "anim" (1 s) runs back to idle at its end; triggers,
    // bools, ints and floats lead from idle to states of their own.
    static std::shared_ptr<AnimatorController> Arrow() {
        auto c = std::make_shared<AnimatorController>("Arrow");
        // Added first, and that alone makes it the state a new animator plays; no call here names
        // a default.
        c->AddState("idle", {"Level134_ArrowIdle", 2.0f, true});
        c->AddState("anim", {"Level134_ArrowFly", 1.0f});
        for (const char* s : {"jump", "run", "hurt", "slow", "three"})
            c->AddState(s, {std::string(s) + "Clip", 0.5f});
        c->AddTrigger("jump");
        c->AddBool("running");
        c->AddInt("damage");
        c->AddFloat("pace", 1.0f);
        c->AddTransition("idle", "jump").If("jump");
        c->AddTransition("idle", "run").If("running");
        // Strictly greater: 3 leaves idle, 2 does not. The default of 0 meets neither this
        // condition nor the one for -3.
        c->AddTransition("idle", "hurt").Greater("damage", 2);
        c->AddTransition("idle", "slow").Less("pace", 0.5f);
        c->AddTransition("idle", "three").Equals("damage", -3);
        // An exit time with no condition: the state leaves by itself once its clip has run one
        // full round.
        c->AddTransition("anim", "idle").ExitTime(1.0f);
        c->AddTransition("jump", "idle").ExitTime(1.0f);
        // No exit time here, so the state outlasts its 0.5 s clip for as long as the bool stays
        // true.
        c->AddTransition("run", "idle").IfNot("running");
        return c;
    }

    // The object is active when the controller is set, so the default state plays at once and
    // tests can read it before the first step. The default argument is evaluated per call, so such
    // animators share no controller.
    Animator* Make(const char* name, std::shared_ptr<const AnimatorController> controller = Arrow()) {
        auto* a = GameObject::Create(name)->AddComponent<Animator>();
        a->SetController(std::move(controller));
        return a;
    }
    // Empty when the animator plays nothing, which is how the tests recognise a disabled one.
    static std::string State(const Animator& a) { return a.GetCurrentAnimatorStateInfo(0).name; }
    static float Normalized(const Animator& a) { return a.GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

TEST_F(AnimatorTest, EnablingPlaysTheDefaultStateWithFreshParameters) {
    Animator* a = Make("arrow");
    auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("idle"));
    EXPECT_TRUE(info.IsName("Base Layer.idle"));
    EXPECT_FALSE(info.IsName("anim"));
    ASSERT_EQ(a->GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0)[0].clip.name, "Level134_ArrowIdle");

    // Leaves the default state and changes a parameter first, so that the checks after enabling
    // can tell a fresh start from a resumed one.
    a->Play("anim");
    a->SetInteger("damage", 1);
    a->SetEnabled(false);
    EXPECT_EQ(State(*a), "");
    EXPECT_TRUE(a->GetCurrentAnimatorClipInfo(0).empty());
    a->SetFloat("pace", 2.0f);  // kept: set while dark
    a->SetEnabled(true);
    EXPECT_EQ(State(*a), "idle");
    EXPECT_EQ(Normalized(*a), 0.0f);
    EXPECT_EQ(a->GetInteger("damage"), 0) << "going dark forgets the parameters";
    EXPECT_EQ(a->GetFloat("pace"), 2.0f);

    // Switching the object off clears parameters just as disabling the component does: "pace"
    // returns from 2 to its default of 1.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(State(*a), "idle");
    EXPECT_EQ(a->GetFloat("pace"), 1.0f);
}

TEST_F(AnimatorTest, ParametersLeadToTheirStatesWhenTheirConditionsHold) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* state;  // after one frame
    };
    // The rows cover both sides of a threshold ("damage" 3 and 2), a trigger taken back before the
    // frame, and two calls that must change nothing: setting a trigger as a bool and naming an
    // unknown parameter.
    const Case cases[] = {
        {"trigger", [](Animator& a) { a.SetTrigger("jump"); }, "jump"},
        {"resetTrigger", [](Animator& a) { a.SetTrigger("jump"); a.ResetTrigger("jump"); }, "idle"},
        {"bool", [](Animator& a) { a.SetBool("running", true); }, "run"},
        {"intAbove", [](Animator& a) { a.SetInteger("damage", 3); }, "hurt"},
        {"intAtThreshold", [](Animator& a) { a.SetInteger("damage", 2); }, "idle"},
        {"intEquals", [](Animator& a) { a.SetInteger("damage", -3); }, "three"},
        {"floatBelow", [](Animator& a) { a.SetFloat("pace", 0.25f); }, "slow"},
        {"wrongType", [](Animator& a) { a.SetBool("jump", true); }, "idle"},
        {"unknown", [](Animator& a) { a.SetTrigger("fly"); }, "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new animator per row, so no parameter or state carries over from the row before.
        Animator* a = Make(c.name);
        c.set(*a);
        h.Step();
        EXPECT_EQ(State(*a), c.state);
    }
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "no trigger parameter 'fly'"));
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheirTransitionAndBoolsHoldTheirState) {
    Animator* a = Make("hero");
    a->SetTrigger("jump");
    h.Step(0.1f);
    EXPECT_EQ(State(*a), "jump");
    // Five steps of 0.1 s use up the 0.5 s jump clip, and its exit time leads back to idle. A
    // trigger still set would start the jump again in the steps that follow.
    h.Steps(5, 0.1f);
    EXPECT_EQ(State(*a), "idle");
    h.Steps(3, 0.1f);
    EXPECT_EQ(State(*a), "idle") << "the trigger went with the transition it fired";

    a->SetBool("running", true);
    // 1 s is twice the length of the run clip, so only the bool can be holding the state.
    h.Steps(10, 0.1f);
    EXPECT_EQ(State(*a), "run");
    a->SetBool("running", false);
    h.Step(0.1f);
    EXPECT_EQ(State(*a), "idle");
}

TEST_F(AnimatorTest, ExitTimeHandsTheRestOfTheStepToTheNextState) {
    Animator* a = Make("arrow");
    a->Play("anim");
    h.Steps(2, 0.3f);
    EXPECT_EQ(State(*a), "anim");
    EXPECT_NEAR(Normalized(*a), 0.6f, 1e-5f);
    // Four steps make 1.2 s. "anim" exits at 1.0 s and the remaining 0.2 s already runs in idle,
    // whose clip lasts 2 s, hence 0.1 normalized.
    h.Steps(2, 0.3f);
    EXPECT_EQ(State(*a), "idle");
    EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0)[0].clip.name, "Level134_ArrowIdle");
    EXPECT_NEAR(Normalized(*a), 0.2f / 2.0f, 1e-5f);
}

TEST_F(AnimatorTest, ExitTimeBelowOneComesRoundOncePerLoop) {
    auto c = std::make_shared<AnimatorController>("Blink");
    c->AddState("blink", {"blink", 1.0f, true});
    c->AddState("open", {"open", 1.0f});
    c->AddBool("go");
    // Both must hold at once: the bool is set and the step passes an exit point. In a looping
    // state these lie at 0.5, 1.5, 2.5 and so on.
    c->AddTransition("blink", "open").If("go").ExitTime(0.5f);
    Animator* a = Make("eye", c);
    // Passes the exit point at 0.5 while "go" is still false, so that chance is lost and the next
    // one comes at 1.5.
    h.Steps(7, 0.1f);
    a->SetBool("go", true);
    h.Steps(7, 0.1f);
    EXPECT_EQ(State(*a), "blink") << "0.7 .. 1.4 passes no exit point";
    h.Step(0.1f);
    EXPECT_EQ(State(*a), "open");
    EXPECT_NEAR(Normalized(*a), 0.0f, 1e-5f);
}

TEST_F(AnimatorTest, PlayKeepsARunningStateUnlessAskedToStartOver) {
    Animator* a = Make("arrow");
    a->Play("anim");
    h.Steps(5, 0.1f);
    a->Play("anim");
    EXPECT_NEAR(Normalized(*a), 0.5f, 1e-5f);
    // An explicit start time restarts even the running state; without one, the call above left it
    // at 0.5.
    a->Play("anim", 0, 0.0f);
    EXPECT_EQ(Normalized(*a), 0.0f);
    a->Play("anim", -1, 0.25f);
    EXPECT_NEAR(Normalized(*a), 0.25f, 1e-6f);

    a->Play("missing");
    EXPECT_EQ(State(*a), "anim");
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "no state 'missing'"));
    a->SetEnabled(false);
    a->Play("anim");
    EXPECT_EQ(State(*a), "") << "a dark animator plays nothing";
}

TEST_F(AnimatorTest, NormalizedTimeFollowsBothSpeedsAndCountsRounds) {
    auto c = std::make_shared<AnimatorController>("Speeds");
    c->AddState("fast", {"fast", 2.0f, true}, 2.0f);
    c->AddState("once", {"once", 1.0f});
    Animator* a = Make("wheel", c);
    a->speed = 0.5f;
    h.Steps(25, 0.2f);  // 5 s at 0.5 x 2: 5 s of clip, 2.5 rounds
    auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 2.5f, 1e-4f);
    // The 2 s clip divided by the state's own speed of 2; the animator's speed of 0.5 does not
    // enter into it.
    EXPECT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);

    a->speed = 1.0f;
    a->Play("once");
    h.Steps(8, 0.2f);
    EXPECT_NEAR(Normalized(*a), 1.6f, 1e-4f) << "a clip that does not loop runs past 1";
}

TEST_F(AnimatorTest, ClipEventsFireOncePerLoopAtTheirTimesWithTheirArguments) {
    auto c = std::make_shared<AnimatorController>("Hat");
    AnimationClip clip("hat", 1.0f, true);
    clip.AddEvent(0.0f, "Begin").AddEvent(0.5f, "Middle", std::string("half")).AddEvent(1.0f, "DisplayTheEndPop", 7);
    // Added after the event at 1.0 but expected before it: events fire by time, not in the order
    // they were added.
    clip.AddEvent(0.75f, "Speed", 1.5f);
    c->AddState("hat", clip);
    Animator* a = Make("hat", c);
    auto* r = a->gameObject()->AddComponent<Receiver>();
    r->calls = &calls;
    // Read inside a callback, this gives the event's own time rather than the end of the step: the
    // step from 0.3 to 0.6 reports 50 for "Middle".
    auto at = [a] { return std::to_string(static_cast<int>(a->GetCurrentAnimatorStateInfo(0).normalizedTime * 100)); };
    a->BindEvent("Begin", [this, at] { calls.push_back("Begin@" + at()); });
    a->BindEvent("Middle", [this, at](const std::string& s) { calls.push_back("Middle:" + s + "@" + at()); });
    a->BindEvent("Speed", [this](float f) { calls.push_back("Speed:" + std::to_string(static_cast<int>(f * 10))); });
    a->BindEvent("DisplayTheEndPop", r, &Receiver::DisplayTheEndPop);
    // A second binding on the same event, with another parameter type. It still runs, and gets 0
    // because the event carries a string.
    a->BindEvent("Middle", [this](int n) { calls.push_back("MiddleAsInt:" + std::to_string(n)); });
    int ends = 0;
    a->clipEnded.AddListener([&](const std::string& state) { calls.push_back("end:" + state); ++ends; });

    // The first round ends at 1.0 with its last event, then the clip end, then "Begin" of the
    // second round. The second end, at 2.0, is not reached.
    h.Steps(6, 0.3f);  // 1.8 s
    EXPECT_THAT(calls, ElementsAre("Begin@0", "Middle:half@50", "MiddleAsInt:0", "Speed:15", "hat.DisplayTheEndPop:7",
                                   "end:hat", "Begin@100", "Middle:half@150", "MiddleAsInt:0", "Speed:15"));
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorTest, ClipOfOneRoundEndsOnceAndUnboundEventsWarn) {
    auto c = std::make_shared<AnimatorController>("Break");
    AnimationClip clip("break", 0.5f);
    clip.AddEvent(0.2f, "PlayBreak").AddEvent(0.5f, "_AnimationEnded");
    c->AddState("break", clip);
    Animator* a = Make("glass", c);
    a->BindEvent("_AnimationEnded", [this] { calls.push_back("_AnimationEnded"); });
    a->clipEnded.AddListener([this](const std::string&) { calls.push_back("end"); });
    // 2 s is four times the clip's length, yet its events and its end come once because it does
    // not loop. The event at 0.5 s still fires, ahead of the clip end.
    h.Steps(20, 0.1f);
    EXPECT_THAT(calls, ElementsAre("_AnimationEnded", "end"));
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "'PlayBreak' on 'glass' has no receiver"));
}

TEST_F(AnimatorTest, ACallbackThatChangesTheStateEndsTheWalkOfTheOldOne) {
    auto c = std::make_shared<AnimatorController>("Cat");
    AnimationClip clip("walk", 1.0f);
    clip.AddEvent(0.1f, "Turn").AddEvent(0.2f, "Late").AddEvent(0.3f, "Off");
    c->AddState("walk", clip);
    c->AddState("sit", {"sit", 1.0f});
    Animator* a = Make("cat", c);
    a->BindEvent("Turn", [this, a] { calls.push_back("Turn"); a->Play("sit"); });
    a->BindEvent("Late", [this] { calls.push_back("Late"); });
    // One step spans all three events. "Turn" switches to "sit", so the two later events of "walk"
    // must not fire.
    h.Step(0.3f);
    EXPECT_THAT(calls, ElementsAre("Turn"));
    EXPECT_EQ(State(*a), "sit");

    // Starts past "Turn" and "Late", so the step from 0.25 to 0.55 meets "Off" alone.
    a->Play("walk", 0, 0.25f);
    a->BindEvent("Off", [this, a] { calls.push_back("Off"); a->SetEnabled(false); });
    // Bound after the callback that disables the animator, and still expected: bindings of an
    // event already firing all run.
    a->BindEvent("Off", [this] { calls.push_back("SecondOff"); });
    h.Step(0.3f);
    EXPECT_THAT(calls, ElementsAre("Turn", "Off", "SecondOff"));
    EXPECT_EQ(State(*a), "");
}

TEST_F(AnimatorTest, ACloneCallsItsOwnReceivers) {
    auto c = std::make_shared<AnimatorController>("Hat");
    AnimationClip clip("drop", 1.0f);
    clip.AddEvent(0.5f, "HatDrop");
    c->AddState("drop", clip);
    c->AddBool("dropped");
    Animator* a = Make("hat", c);
    auto* r = a->gameObject()->AddComponent<Receiver>();
    r->calls = &calls;
    // Binds a base-class method on a derived receiver. In the clone, the same binding must lead to
    // the clone's own receiver.
    a->BindEvent("HatDrop", r, &LevelScript::HatDrop);
    a->SetBool("dropped", true);
    GameObject* copy = Instantiate(*a->gameObject());
    EXPECT_EQ(copy->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name, "drop");
    EXPECT_FALSE(copy->GetComponent<Animator>()->GetBool("dropped")) << "a clone starts from the defaults";
    h.Steps(6, 0.1f);
    EXPECT_THAT(calls, testing::UnorderedElementsAre("hat.HatDrop", "hat(Clone).HatDrop"));

    Object::Destroy(copy->GetComponent<Receiver>());
    copy->GetComponent<Animator>()->Play("drop", 0, 0.0f);
    // Only the clone passes 0.5 s again; the original is already beyond it in a clip that does not
    // loop, so a third entry could come only from the destroyed receiver.
    h.Steps(6, 0.1f);
    EXPECT_EQ(calls.size(), 2u) << "a binding to a destroyed receiver is skipped";
}

}  // namespace
