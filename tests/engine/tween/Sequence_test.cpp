/*
 * Builds sequences of tweens, intervals and callbacks, advances time in chosen steps and checks
 * where the pieces have moved one shared transform. Callbacks append their names to a log, so both
 * their order and how often they ran can be compared. Covered are placement on the timeline,
 * loops, pausing, nesting, early completion, pieces whose target is destroyed, and delayed calls.
 * Pieces take their start value when they first run, which is why tests reset the position before
 * reusing the transform.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

class SequenceTest : public testing::Test {
protected:
    // Tests take frames of up to 5 s, which a lower limit on the frame time would cut short. The
    // body runs after the member initialisers, so the harness already exists.
    SequenceTest() { Time::SetMaximumDeltaTime(10.0f); }

    testkit::EngineHarness h;
    GameObject* go = GameObject::Create("Mover");
    Transform* t = go->transform();
    std::vector<std::string> log;

    Vector3 pos() const { return t->localPosition(); }
    // Linear easing keeps expected positions proportional to time: X(10) stands at 5 after half a
    // second.
    Tween X(float end, float duration = 1) { return Tweens::LocalMoveX(t, end, duration).SetEase(Ease::Linear); }
    Tween Y(float end, float duration = 1) { return Tweens::LocalMoveY(t, end, duration).SetEase(Ease::Linear); }
    // The text is copied into the callback, but the log is reached through the fixture, which must
    // outlive the call.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksPlaceThePieces) {
    Sequence s = Tweens::NewSequence();
    // X and Y run from 0 to 1 s, the interval lasts to 1.5, the scale runs from 1.5 to 2, and the
    // inserted Z move runs from 0.25 to 0.75 without lengthening the whole.
    s.Append(X(10))
        .Join(Y(10))
        .AppendInterval(0.5f)
        .AppendCallback(Note("cb at 1.5"))
        .Join(Tweens::ScaleX(t, 2, 0.5f).SetEase(Ease::Linear))  // starts with the callback, at 1.5
        .Insert(0.25f, Tweens::LocalMoveZ(t, 5, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.1f, Note("cb at 0.1"))
        .OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    h.Step(0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"cb at 0.1"});
    h.Step(0.25f);
    EXPECT_FLOAT_EQ(pos().x, 5);
    EXPECT_FLOAT_EQ(pos().y, 5);
    // Z is 0.25 s into its 0.5 s move, so it is halfway to 5.
    EXPECT_FLOAT_EQ(pos().z, 2.5f);
    h.Steps(3, 0.25f);
    EXPECT_FLOAT_EQ(pos().x, 10);
    EXPECT_FLOAT_EQ(pos().z, 5);
    EXPECT_EQ(log.size(), 1u);  // 1.25 s: the second callback is still ahead
    h.Step(0.25f);
    EXPECT_EQ(log.back(), "cb at 1.5");
    // The scale piece begins at this very moment, so it has not changed anything yet.
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
    h.Step(0.25f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
    h.Step(0.25f);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
    EXPECT_EQ(log.back(), "complete");
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependPutsAPieceFirstAndOneLongFrameRunsEverythingOnce) {
    Sequence s = Tweens::NewSequence();
    // Prepending the one-second Y moves X to 1..2 s and its callback to 2 s. The callback at 0 is
    // inserted afterwards and so is not shifted.
    s.Append(X(10)).AppendCallback(Note("after x")).Prepend(Y(4)).InsertCallback(0.0f, Note("at 0"));
    h.Step(0.5f);
    EXPECT_FLOAT_EQ(pos().y, 2);
    EXPECT_FLOAT_EQ(pos().x, 0);
    h.Step(1.0f);
    EXPECT_FLOAT_EQ(pos().x, 5);

    // The same timeline in a single frame ends the same, each callback once.
    s.Kill();
    t->SetLocalPosition({0, 0, 0});
    log.clear();
    Tweens::NewSequence()
        .Append(X(10))
        .AppendCallback(Note("after x"))
        .Prepend(Y(4))
        .InsertCallback(0.0f, Note("at 0"))
        .OnComplete(Note("complete"));
    // The frame is longer than the 2 s timeline; callbacks must still run in timeline order, with
    // completion last.
    h.Step(5.0f);
    EXPECT_EQ(pos(), Vector3(10, 4, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"at 0", "after x", "complete"}));
}

TEST_F(SequenceTest, LoopsReplayEachPieceFromTheValuesItCapturedFirst) {
    struct Case {
        LoopType type;
        // Positions of x after 1.5 s, after 2.25 s and after both two-second loops.
        float at15, at225, end;
        int callbacksAtZero;
    };
    // At 2.25 s Restart is a quarter through X(10) again, at 2.5, while Yoyo has come back a
    // quarter of the way from 20 to 10, at 17.5.
    const Case cases[] = {
        {LoopType::Restart, 15, 2.5f, 20, 2},
        {LoopType::Yoyo, 15, 17.5f, 0, 2},  // passed again on the way back
    };
    for (const Case& c : cases) {
        t->SetLocalPosition({0, 0, 0});
        int atZero = 0, steps = 0;
        Tweens::NewSequence()
            .AppendCallback([&] { ++atZero; })
            .Append(X(10))
            .Append(X(20))  // starts from 10, where the first piece ends
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        // The three batches add up to 16 steps of 0.25 s, exactly two loops. Ending here matters
        // because the callbacks refer to counters local to this iteration.
        h.Steps(6, 0.25f);
        EXPECT_FLOAT_EQ(pos().x, c.at15) << static_cast<int>(c.type);
        h.Steps(3, 0.25f);
        EXPECT_FLOAT_EQ(pos().x, c.at225) << static_cast<int>(c.type);
        h.Steps(7, 0.25f);
        EXPECT_FLOAT_EQ(pos().x, c.end) << static_cast<int>(c.type);
        EXPECT_EQ(atZero, c.callbacksAtZero) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(SequenceTest, AnEaseOverTheWholeSequenceTheLastOneSet) {
    Tweens::NewSequence().Append(X(10)).SetEase(Ease::InQuad).SetEase(Ease::OutQuad);
    h.Step(0.5f);
    // OutQuad at half time is 0.75; had InQuad stayed in force, x would be 2.5.
    EXPECT_FLOAT_EQ(pos().x, 7.5f);
}

TEST_F(SequenceTest, BuiltPausedAndPlayedLaterAndClosedOnceItRuns) {
    Sequence s = Tweens::NewSequence();
    s.Pause();
    s.Append(X(10));
    // Frames that pass while paused do not count as running, so the sequence stays open to new
    // pieces.
    h.Steps(3);
    s.Append(Y(10));  // still building: it has not run yet
    h.Step(0.5f);
    EXPECT_EQ(pos(), Vector3(0, 0, 0));
    s.Play();
    h.Step(0.5f);
    EXPECT_FLOAT_EQ(pos().x, 5);

    // Added to a running sequence, a tween runs on its own at once.
    Tween late = Tweens::LocalMoveZ(t, 10, 1).SetEase(Ease::Linear);
    // The refused tween keeps its own clock, reaching 5 after half a second, and the sequence's
    // duration stays at the 2 s of X and Y.
    s.Append(late);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "runs on its own"));
    h.Step(0.5f);
    EXPECT_FLOAT_EQ(pos().z, 5);
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

    // The speed-based flag means nothing to a sequence or to the tweens in it.
    t->SetLocalPosition({0, 0, 0});
    // Read as a speed, 2 would make this a 5 s move over 10 units; inside a sequence it remains a
    // duration of 2 s.
    Sequence timed = Tweens::NewSequence().Append(X(10, 2).SetSpeedBased()).SetSpeedBased();
    EXPECT_FLOAT_EQ(timed.Duration(), 2.0f);
    h.Step(1.0f);
    EXPECT_FLOAT_EQ(pos().x, 5);
}

TEST_F(SequenceTest, NestedSequencesAndKillingByIdWithCompletion) {
    Sequence inner = Tweens::NewSequence().Append(X(10)).AppendCallback(Note("inner done"));
    // The inner sequence fills 0 to 1 s and Y follows from 1 to 2 s, so at 1.25 s y is 2.5 and the
    // outer callback is still ahead.
    Sequence outer = Tweens::NewSequence()
                         .Append(inner)
                         .Append(Y(10))
                         .AppendCallback(Note("outer callback"))
                         .SetId("seq")
                         .OnComplete(Note("complete"))
                         .OnKill(Note("kill"));
    h.Step(1.25f);
    EXPECT_EQ(log, std::vector<std::string>{"inner done"});
    EXPECT_FLOAT_EQ(pos().y, 2.5f);
    EXPECT_TRUE(Tweens::IsTweening("seq", true));
    EXPECT_FALSE(Tweens::IsTweening(t));  // nested pieces are found through their sequence only
    // Only the outer sequence counts as killed, though the inner one ends with it.
    EXPECT_EQ(Tweens::Kill("seq", true), 1);
    EXPECT_EQ(pos(), Vector3(10, 10, 0));
    // The jump to the end passes the callback step without running it: only the sequence's own.
    EXPECT_EQ(log, (std::vector<std::string>{"inner done", "complete", "kill"}));
    EXPECT_FALSE(inner.IsActive());
    EXPECT_FALSE(outer.IsActive());
}

// A level stops its tweens by id, mostly completing them; a sequence holding its win or fail
// must not decide the level then. Only a completion asked for with callbacks runs them.
TEST_F(SequenceTest, CompletingOrJumpingRunsInnerCallbacksOnlyWhenAsked) {
    struct Case {
        const char* name;
        // Rows that work through the id or on all tweens ignore the sequence passed in.
        std::function<void(Sequence&)> act;
        std::vector<std::string> expected;
    };
    // The timeline is X for 1 s, the nested sequence for 0.5 s and Y for 1 s. Going to 10 passes
    // its 2.5 s end and completes it; going to 1.5 lands just where Y begins, so x is 10, y is 0
    // and nothing is logged, not even the first piece's own completion.
    const std::vector<Case> cases = {
        {"Complete", [](Sequence& s) { s.Complete(); }, {"own complete", "own kill"}},
        {"Kill with completion", [](Sequence& s) { s.Kill(true); }, {"own complete", "own kill"}},
        {"Tweens::Complete by id", [](Sequence&) { Tweens::Complete("level"); }, {"own complete", "own kill"}},
        {"Tweens::Kill by id with completion", [](Sequence&) { Tweens::Kill("level", true); },
         {"own complete", "own kill"}},
        {"Tweens::KillAll with completion", [](Sequence&) { Tweens::KillAll(true); }, {"own complete", "own kill"}},
        {"Goto the end", [](Sequence& s) { s.Goto(10.0f); }, {"own complete", "own kill"}},
        {"Goto the middle", [](Sequence& s) { s.Goto(1.5f); }, {}},
        {"Complete with callbacks", [](Sequence& s) { s.Complete(true); },
         {"piece done", "win", "nested", "own complete", "own kill"}},
        {"Tweens::Complete by id with callbacks", [](Sequence&) { Tweens::Complete("level", true); },
         {"piece done", "win", "nested", "own complete", "own kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        t->SetLocalPosition({});
        Sequence nested = Tweens::NewSequence().AppendInterval(0.5f).AppendCallback(Note("nested"));
        Sequence s = Tweens::NewSequence()
                         .Append(X(10).OnComplete(Note("piece done")))
                         .AppendCallback(Note("win"))
                         .Append(nested)
                         .Append(Y(10))
                         .SetId("level")
                         .OnComplete(Note("own complete"))
                         .OnKill(Note("own kill"));
        h.Step(0.25f);  // started, the first piece a quarter through
        c.act(s);
        EXPECT_EQ(log, c.expected);
        // An empty expectation marks the jump to the middle, the one row that leaves the sequence
        // unfinished.
        if (c.expected.empty()) {
            EXPECT_FLOAT_EQ(pos().x, 10.0f);  // the jump still places the pieces
            EXPECT_NEAR(pos().y, 0.0f, 1e-5f);
        } else {
            EXPECT_EQ(pos(), Vector3(10, 10, 0));
        }
        // Ends what the middle jump left running, so that the next row's id and transform are not
        // shared with an old sequence.
        s.Kill();
        h.Step();
    }
}

TEST_F(SequenceTest, APieceWhoseTargetDiesIsDroppedAndTheRestGoesOn) {
    GameObject* doomed = GameObject::Create("Doomed");
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::LocalMoveX(doomed->transform(), 10, 1))
                     .Append(X(10))
                     .AppendCallback(Note("end"));
    Sequence lonely = Tweens::NewSequence().Append(Tweens::LocalMoveX(doomed->transform(), 10, 1));
    // Lets both sequences start their move on the doomed object before it is destroyed.
    h.Step(0.5f);
    Object::Destroy(doomed);
    // Three more seconds are ample for the remaining X piece and the closing callback.
    h.Steps(12, 0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"end"});
    EXPECT_EQ(pos().x, 10.0f);
    EXPECT_FALSE(lonely.IsActive());  // nothing left in it: it ends too, silently
}

TEST_F(SequenceTest, DelayedCallsNeverRunInsideTheCallThatMadeThem) {
    // Even a delay of zero waits for the next frame, so a caller can finish its own work before
    // the callback runs.
    Tweens::DelayedCall(0, Note("now"));
    Tweens::DelayedCall(0.5f, Note("later"));
    EXPECT_TRUE(log.empty());
    h.Step(0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"now"});
    h.Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "later"}));
    // Further frames must not run either call a second time.
    h.Steps(10);
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
