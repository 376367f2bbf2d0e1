/*
 * Advances tweens and sequences. Update spends the delay and hands the rest of the step to MoveTo,
 * which starts the tween if needed, applies the eased value and runs callbacks; ValueTween
 * supplies reading and writing, while SequenceCore turns a move of its playhead into positions for
 * its pieces. User callbacks can kill, restart or retarget the tween that is calling them. Those
 * operations therefore raise version, and code that goes on after a callback compares it with the
 * value saved earlier and stops if it is stale.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/World.h"
#include "engine/tween/KeyframeCurve.h"

namespace engine::detail {
namespace {

// While positive, no callback runs: a sequence replaying its pieces to a point behind it.
int g_silence = 0;

// A counter instead of a flag lets silent scopes nest: the end of an inner one does not let
// callbacks through while an outer one is still open. A copy would lower the count twice.
struct Silence {
    Silence() { ++g_silence; }
    ~Silence() { --g_silence; }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
};

float Magnitude(float v) { return std::fabs(v); }
float Magnitude(Vector2 v) { return v.magnitude(); }
float Magnitude(Vector3 v) { return v.magnitude(); }
float Magnitude(Color c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }

}  // namespace

Callback MakeCallback(std::function<void()> f) {
    // An empty function becomes a null Callback, which Fire skips.
    return f ? std::make_shared<const std::function<void()>>(std::move(f)) : nullptr;
}

float EaseSetting::Evaluate(float t) const {
    if (curve && curve->length() > 0) {
        float first = curve->keys().front().time;
        float last = curve->keys().back().time;
        // For keys from time 2 to 6, t = 0.25 reads the curve at 3. A curve without keys falls
        // through to the named ease.
        return curve->Evaluate(first + t * (last - first));
    }
    return EvaluateEase(ease, t, overshoot, period);
}

// ---------------------------------------------------------------- TweenCore

bool TweenCore::Alive() const {
    if (target && !LookUp(target)) return false;
    if (owned && !owner.alive()) return false;
    return true;
}

// Zero length counts as one loop whatever was asked for. An endless tween counts as one loop when
// nested, so that its sequence has a finite length.
int TweenCore::EffectiveLoops() const {
    if (duration <= 0.0f || loops == 0) return 1;
    if (loops < 0) return nested ? 1 : -1;
    return loops;
}

double TweenCore::FullLength() const {
    int l = EffectiveLoops();
    if (l < 0) return std::numeric_limits<double>::infinity();
    return duration > 0.0f ? static_cast<double>(duration) * l : 0.0;
}

// The time a piece occupies in a sequence: a delay of 0.5 with 2 loops of 1 s takes 2.5.
double TweenCore::SlotLength() const { return std::max(0.0f, delay) + FullLength(); }

void TweenCore::Fire(const Callback& f, const char* hook) const {
    if (!f || g_silence > 0) return;
    // The callback may replace or release the field it was called from; this copy keeps the
    // function alive until it returns.
    Callback keep = f;
    base::OwnerScope scope(owned ? &owner : nullptr);
    World::Guarded(nullptr, hook, [&] { (*keep)(); });
}

void TweenCore::Update(float dt) {
    if (killed || nested || !playing || complete) return;
    // Add refuses a locked tween, so one that has begun updating cannot join a sequence even while
    // it waits in its delay.
    locked = true;
    if (!Alive()) {
        KillSilently();
        return;
    }
    double step = static_cast<double>(dt) * timeScale;
    // The negated test also turns NaN into 0, so an update never moves time backwards.
    if (!(step > 0.0)) step = 0.0;
    if (delayElapsed < delay) {
        delayElapsed += step;
        if (delayElapsed < delay - kTimeEpsilon) return;
        // With a delay of 0.5 and 0.48 already spent, a step of 0.05 carries 0.03 into the tween.
        // The max covers a delay accepted slightly early within the tolerance.
        step = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    }
    MoveTo(elapsed + step, false);
}

// False means the tween has been killed and the caller must stop. A dead target, a refused capture
// or a missing reference ends it silently; another exception is reported and the tween goes on.
bool TweenCore::SafeCapture() {
    if (!Alive()) {
        KillSilently();
        return false;
    }
    try {
        if (!Capture()) {
            KillSilently();
            return false;
        }
    } catch (const MissingReferenceError&) {
        KillSilently();
        return false;
    } catch (...) {
        World::ReportFailure(nullptr, "Tween getter", std::current_exception());
    }
    return true;
}

// Follows the same failure rules as SafeCapture, applied to the setter.
bool TweenCore::SafeRender(int loop, float eased) {
    if (!Alive()) {
        KillSilently();
        return false;
    }
    try {
        Render(loop, eased);
    } catch (const MissingReferenceError&) {
        KillSilently();
        return false;
    } catch (...) {
        World::ReportFailure(nullptr, "Tween setter", std::current_exception());
    }
    return true;
}

bool TweenCore::EnsureStarted() {
    if (started) return true;
    // A From tween is captured already; reading again would take the start value it has just put
    // on the target as the current one.
    if (!captured) {
        if (!SafeCapture()) return false;
        captured = true;
    }
    // Needs the capture above, since Distance uses the captured change: 10 units at speed 4 last
    // 2.5 s. A speed of zero or below gives length 0, so the tween ends on this first move.
    if (speedBased && !nested) {
        float speed = duration;
        duration = speed > 0.0f ? Distance() / speed : 0.0f;
        if (!std::isfinite(duration)) duration = 0.0f;
    }
    speedBased = false;
    // Set before the callbacks, so that a Complete or Goto called from OnStart does not start the
    // tween a second time.
    started = true;
    locked = true;
    const unsigned v = version;
    Fire(onStart, "Tween.OnStart");
    if (Stale(v)) return false;
    Fire(onPlay, "Tween.OnPlay");
    return !Stale(v);
}

// The position is in seconds after the delay, counted over all loops. A quiet move leaves out the
// update and step callbacks, but OnStart, OnPlay and OnComplete can still run.
void TweenCore::MoveTo(double to, bool quiet) {
    if (!EnsureStarted()) return;
    const unsigned v = version;
    const int l = EffectiveLoops();
    const double full = FullLength();
    if (full <= 0.0) {
        // Zero length: the end at once, on this (its first) move.
        if (complete) return;
        elapsed = 0.0;
        if (!SafeRender(0, ease.Evaluate(1.0f))) return;
        rendered = true;
        if (!quiet) {
            Fire(onUpdate, "Tween.OnUpdate");
            if (Stale(v)) return;
        }
        stepsDone = 1;
        if (!quiet) {
            Fire(onStepComplete, "Tween.OnStepComplete");
            if (Stale(v)) return;
        }
        Finish();
        return;
    }
    if (!(to > 0.0)) to = 0.0;
    // Summed frame steps may fall just short of the end through rounding; snapping avoids one more
    // frame for the remainder.
    if (to >= full - kTimeEpsilon) to = full;
    // The rendered flag lets the first move to 0 through, which must still write the start value
    // although elapsed is 0 too.
    if (rendered && to == elapsed) return;
    const bool backwards = to < elapsed;
    int loop;
    double u;
    if (to >= full) {
        // At the very end the division would give one loop too many, so the last loop is used at
        // its full length.
        loop = l - 1;
        u = 1.0;
    } else {
        // With a duration of 2, position 5 is loop 2 at u = 0.5, with 2 steps completed.
        loop = static_cast<int>(std::floor(to / duration));
        u = std::clamp((to - loop * static_cast<double>(duration)) / duration, 0.0, 1.0);
    }
    const int steps = to >= full ? l : loop;
    elapsed = to;
    // Odd Yoyo loops run the ease in reverse: with a duration of 1, position 1.25 is loop 1 at u =
    // 0.25 and evaluates the ease at 0.75.
    const bool back = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float e = ease.Evaluate(static_cast<float>(back ? 1.0 - u : u));
    if (!SafeRender(loopType == LoopType::Incremental ? loop : 0, e)) return;
    rendered = true;
    // Going back runs no callbacks; it lowers the step count and reopens a finished tween.
    if (backwards) {
        stepsDone = steps;
        complete = false;
        return;
    }
    if (!quiet) {
        Fire(onUpdate, "Tween.OnUpdate");
        if (Stale(v)) return;
    }
    // One long frame can cross several loop ends. The count rises before each callback, so
    // CompletedLoops already includes the loop being reported.
    while (stepsDone < steps) {
        ++stepsDone;
        if (!quiet) {
            Fire(onStepComplete, "Tween.OnStepComplete");
            if (Stale(v)) return;
        }
    }
    if (to >= full && !complete) Finish();
}

void TweenCore::Finish() {
    complete = true;
    const unsigned v = version;
    Fire(onComplete, "Tween.OnComplete");
    // A Restart inside OnComplete raises version, so this return keeps the auto-kill from ending
    // the tween that was just restarted.
    if (Stale(v)) return;
    if (!nested && autoKill) Kill(false);
}

void TweenCore::Rewind() {
    // A tween that has not started, or is already at its start, writes nothing; otherwise a rewind
    // would overwrite a target it had not moved.
    if (!started || (elapsed == 0.0 && stepsDone == 0 && !complete)) return;
    elapsed = 0.0;
    stepsDone = 0;
    complete = false;
    SafeRender(0, ease.Evaluate(0.0f));
}

void TweenCore::PlaceInSequence(double local, bool quiet, bool backwards) {
    const double pe = local - std::max(0.0f, delay);
    // Position 0 is inside the piece going forwards but before it going backwards. Without that
    // difference, a zero-length piece would keep its end value when the playhead moves back over
    // it.
    if (pe < 0.0 || (backwards && pe <= 0.0)) {
        Rewind();
        return;
    }
    MoveTo(pe, quiet);
}

void TweenCore::Kill(bool withComplete) {
    if (killed || nested) return;
    if (withComplete && !complete) {
        Complete();
        // Complete may already have killed the tween through auto-kill; going on would run OnKill
        // twice.
        if (killed) return;
    }
    // Marked as killed before OnKill runs, so a Kill from inside that callback returns at once.
    killed = true;
    ++version;
    KillPieces();
    Fire(onKill, "Tween.OnKill");
}

// Works on nested tweens too, unlike Kill, because a sequence ends its pieces this way.
void TweenCore::KillSilently() {
    killed = true;
    ++version;
    KillPieces();
}

namespace {
// Marks a tween's pieces as moved without their callbacks for the length of a call.
struct SilentPieces {
    // The earlier setting is put back at the end, so a Goto called from a callback during Complete
    // does not disturb the outer call.
    explicit SilentPieces(TweenCore& t, bool on) : tween(t), previous(t.silentPieces) { t.silentPieces = on; }
    ~SilentPieces() { tween.silentPieces = previous; }
    SilentPieces(const SilentPieces&) = delete;
    SilentPieces& operator=(const SilentPieces&) = delete;
    TweenCore& tween;
    bool previous;
};
}  // namespace

void TweenCore::Complete(bool withCallbacks) {
    if (killed || nested || complete) return;
    if (!Alive()) {
        KillSilently();
        return;
    }
    // Makes a MoveTo that is waiting on the callback which called this stop when control returns
    // to it.
    ++version;
    delayElapsed = delay;
    if (!EnsureStarted()) return;
    // An endless tween ends with the loop it is in.
    if (EffectiveLoops() < 0) loops = stepsDone + 1;
    SilentPieces silent(*this, !withCallbacks);
    MoveTo(FullLength(), true);
}

void TweenCore::Pause() {
    if (killed || nested) return;
    playing = false;
}

void TweenCore::Play() {
    if (killed || nested || playing) return;
    playing = true;
    // Before the start nothing runs here, because EnsureStarted will call OnPlay itself.
    if (started && !complete) Fire(onPlay, "Tween.OnPlay");
}

// The captured values and the started flag are kept, so the tween replays from its original start
// and OnStart does not run again.
void TweenCore::Restart(bool includeDelay) {
    if (killed || nested) return;
    if (!Alive()) {
        KillSilently();
        return;
    }
    ++version;
    Rewind();
    elapsed = 0.0;
    stepsDone = 0;
    complete = false;
    delayElapsed = includeDelay ? 0.0 : delay;
    playing = true;
}

void TweenCore::Goto(double position, bool andPlay) {
    if (killed || nested) return;
    if (!Alive()) {
        KillSilently();
        return;
    }
    ++version;
    delayElapsed = delay;
    // Set before the move, so a Pause or Play from a callback during it has the last word.
    playing = andPlay;
    SilentPieces silent(*this, true);
    MoveTo(position, true);
}

// False means a value of the wrong type. Calls on a killed or nested tween return true, so the
// handle logs no error for them.
bool TweenCore::ChangeEndValue(const TweenValue& end, float newDuration, bool snapStart) {
    if (killed || nested) return true;
    if (captured && snapStart && !Alive()) {
        KillSilently();
        return true;
    }
    try {
        if (!SetEnd(end, snapStart && captured)) return false;
    } catch (const MissingReferenceError&) {
        KillSilently();
        return true;
    }
    if (newDuration >= 0.0f) {
        duration = newDuration;
        speedBased = false;
    }
    if (started) {
        ++version;
        elapsed = 0.0;
        stepsDone = 0;
        complete = false;
        // Forces the next move to write a value even at position 0, where it would otherwise look
        // as if nothing had changed.
        rendered = false;
    }
    return true;
}

bool TweenCore::From(const TweenValue* start) {
    if (killed || nested || started) return true;
    if (!Alive()) {
        KillSilently();
        return true;
    }
    try {
        if (!MakeFrom(start)) return false;
    } catch (const MissingReferenceError&) {
        KillSilently();
        return true;
    }
    // Stops EnsureStarted from capturing again and losing the start and end worked out here.
    captured = true;
    return true;
}

// A callback that holds a handle to its own tween forms a reference cycle; clearing these fields
// breaks it.
void TweenCore::ReleaseCallbacks() {
    onStart = onPlay = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

// ---------------------------------------------------------------- ValueTween

template <class V>
bool ValueTween<V>::Capture() {
    start = get();
    // From a start of 3, a relative argument of 5 ends at 8, an absolute one at 5.
    end = relative ? start + endArg : endArg;
    change = end - start;
    return true;
}

template <class V>
void ValueTween<V>::Render(int loop, float eased) {
    // The two ends are written as stored, free of rounding. Otherwise, with start 0 and change 10,
    // loop 2 at 0.5 of an Incremental tween gives 25.
    if (loop == 0 && eased == 1.0f) {
        set(end);
    } else if (loop == 0 && eased == 0.0f) {
        set(start);
    } else {
        set(start + change * (static_cast<float>(loop) + eased));
    }
}

template <class V>
float ValueTween<V>::Distance() const {
    return Magnitude(change);
}

template <class V>
bool ValueTween<V>::MakeFrom(const TweenValue* explicitStart) {
    if (explicitStart && !std::holds_alternative<V>(*explicitStart)) return false;
    V current = get();
    if (explicitStart) {
        start = std::get<V>(*explicitStart);
        end = relative ? start + endArg : endArg;
    } else {
        // With a current value of 3 and an argument of 5, the tween runs from 5 to 3, or from 8 to
        // 3 when relative.
        start = relative ? current + endArg : endArg;
        end = current;
    }
    change = end - start;
    set(start);
    return true;
}

template <class V>
bool ValueTween<V>::SetEnd(const TweenValue& value, bool snapStart) {
    if (!std::holds_alternative<V>(value)) return false;
    // Before capture only the argument is replaced, and it becomes absolute even if the tween was
    // relative. After capture the start stays unless snapping rereads it.
    if (!captured) {
        endArg = std::get<V>(value);
        relative = false;
        return true;
    }
    if (snapStart) start = get();
    end = std::get<V>(value);
    change = end - start;
    return true;
}

template <class V>
void ValueTween<V>::ReleaseCallbacks() {
    TweenCore::ReleaseCallbacks();
    get = nullptr;
    set = nullptr;
}

template class ValueTween<float>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Color>;

// ---------------------------------------------------------------- SequenceCore

bool SequenceCore::Add(double at, const std::shared_ptr<TweenCore>& tween, bool prepend) {
    if (!Accepts() || !tween || tween->killed || tween->nested || tween->started || tween->locked) return false;
    // Walking up the parents refuses a sequence inside itself or inside one of its own pieces,
    // which would make a cycle.
    for (const TweenCore* p = this; p; p = p->parent)
        if (p == tween.get()) return false;
    // Must come before SlotLength: only a nested endless tween counts as one loop, and an infinite
    // length would break the timeline.
    tween->nested = true;
    tween->parent = this;
    tween->speedBased = false;  // the argument is seconds inside a sequence
    const double length = tween->SlotLength();
    if (prepend) {
        for (Item& item : items_) item.start += length;
        duration = static_cast<float>(duration + length);
        at = 0.0;
    }
    at = std::max(0.0, at);
    items_.push_back({at, length, tween, nullptr, false});
    hadTweens_ = true;
    lastStart = at;
    // In a 3 s timeline, a 1 s piece inserted at 1 changes nothing, while one inserted at 2.5
    // extends it to 3.5.
    duration = static_cast<float>(std::max<double>(duration, at + length));
    return true;
}

bool SequenceCore::AddCallback(double at, std::function<void()> callback) {
    if (!Accepts()) return false;
    at = std::max(0.0, at);
    // A null tween is what marks an item as a callback for Sweep.
    items_.push_back({at, 0.0, nullptr, MakeCallback(std::move(callback)), false});
    lastStart = at;
    duration = static_cast<float>(std::max<double>(duration, at));
    return true;
}

bool SequenceCore::AddInterval(double seconds, bool prepend) {
    if (!Accepts()) return false;
    seconds = std::max(0.0, seconds);
    if (prepend) {
        for (Item& item : items_) item.start += seconds;
        lastStart = 0.0;
    } else {
        // Taken before the duration grows, so a Join that follows starts together with the
        // interval. The interval itself adds no item, only length.
        lastStart = duration;
    }
    duration = static_cast<float>(duration + seconds);
    return true;
}

bool SequenceCore::Capture() {
    locked = true;
    // Sweep relies on this order; stability keeps pieces with the same start in the order they
    // were added.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    return true;
}

double SequenceCore::SeqPos(double p, bool backwards) const {
    const double d = duration;
    if (d <= 0.0) return 0.0;
    double u = std::clamp(p / d, 0.0, 1.0);
    if (backwards) u = 1.0 - u;
    // In a linear 4 s sequence, p = 1 maps to 1, or to 3 in a backwards loop. The clamp keeps an
    // overshooting ease inside the timeline.
    return std::clamp(static_cast<double>(ease.Evaluate(static_cast<float>(u))) * d, 0.0, d);
}

void SequenceCore::DropPiece(Item& item) {
    // Marked instead of erased, because callers are iterating over items_. Callback items are not
    // dropped, so a sequence that has one goes on after its tweens are gone.
    item.dropped = true;
    if (item.tween && !item.tween->killed) item.tween->KillSilently();
    // A sequence whose every tween has lost its target, with nothing else in it, ends too.
    bool anyLeft = false;
    for (const Item& i : items_) anyLeft = anyLeft || !i.dropped;
    if (hadTweens_ && !anyLeft) KillSilently();
}

void SequenceCore::Place(Item& item, double local, bool quiet, bool backwards) {
    TweenCore& t = *item.tween;
    if (t.killed || !t.Alive()) {
        DropPiece(item);
        return;
    }
    // Clamping puts a piece that the playhead has passed exactly at its end, so it finishes even
    // when one frame jumps over it.
    t.PlaceInSequence(std::clamp(local, 0.0, item.length), quiet, backwards);
    if (t.killed) DropPiece(item);
}

bool SequenceCore::Sweep(double sp0, double sp1, bool entering, bool quiet, unsigned v) {
    std::optional<Silence> hush;
    // Lasts for this sweep only, so the sequence's own OnComplete can still run afterwards.
    if (silentPieces) hush.emplace();
    if (sp1 >= sp0) {
        for (Item& item : items_) {
            if (item.dropped) continue;
            if (!item.tween) {
                const double c = item.start;
                // The start is excluded and the end included, so a callback at 0.5 runs once
                // across the moves 0 to 0.5 and 0.5 to 1. Entering a loop includes the start, or
                // callbacks at 0 would not run.
                if ((entering ? c >= sp0 : c > sp0) && c <= sp1) {
                    Fire(item.callback, "Sequence callback");
                    if (Stale(v)) return false;
                }
                continue;
            }
            if (item.start > sp1 || item.start + item.length < sp0) continue;
            Place(item, sp1 - item.start, quiet, false);
            if (Stale(v)) return false;
        }
    } else {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            Item& item = *it;
            if (item.dropped) continue;
            if (!item.tween) {
                const double c = item.start;
                if (c >= sp1 && c < sp0) {
                    Fire(item.callback, "Sequence callback");
                    if (Stale(v)) return false;
                }
                continue;
            }
            if (item.start > sp0 || item.start + item.length < sp1) continue;
            Place(item, sp1 - item.start, quiet, true);
            if (Stale(v)) return false;
        }
    }
    return !Stale(v);
}

void SequenceCore::RewindPieces() {
    // Later pieces go first. If one moved x from 0 to 5 and the next from 5 to 9, this order
    // restores 5 and then 0; the opposite order would leave x at 5.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->dropped || !it->tween || !it->tween->started) continue;
        if (it->tween->killed || !it->tween->Alive()) {
            DropPiece(*it);
            continue;
        }
        it->tween->Rewind();
        if (it->tween->killed) DropPiece(*it);
    }
}

void SequenceCore::Rewind() {
    if (!started) return;
    RewindPieces();
    elapsed = 0.0;
    stepsDone = 0;
    complete = false;
    // Lets callbacks at time 0 run again on the next pass.
    entered_ = -1;
}

void SequenceCore::MoveTo(double to, bool quiet) {
    if (!EnsureStarted()) return;
    const unsigned v = version;
    const double d = duration;
    const int l = EffectiveLoops();
    const double full = FullLength();
    if (full <= 0.0) {
        // Nothing but callbacks at 0 (or nothing at all): done on the first move.
        if (complete) return;
        elapsed = 0.0;
        rendered = true;
        if (!Sweep(0.0, 0.0, true, quiet, v)) return;
        stepsDone = 1;
        if (!quiet) {
            Fire(onUpdate, "Tween.OnUpdate");
            if (Stale(v)) return;
            Fire(onStepComplete, "Tween.OnStepComplete");
            if (Stale(v)) return;
        }
        Finish();
        return;
    }
    if (!(to > 0.0)) to = 0.0;
    if (to >= full - kTimeEpsilon) to = full;
    if (rendered && to == elapsed) return;
    rendered = true;
    if (to < elapsed) {
        MoveBack(to, v);
        return;
    }
    double from = elapsed;
    bool finished = false;
    // Each pass covers one loop at most: with 2 s loops, a move from 1.5 to 4.5 sweeps 1.5 to 2, 2
    // to 4 and 4 to 4.5.
    while (true) {
        const int loop = stepsDone;
        const double loopStart = loop * d;
        const double loopEnd = loopStart + d;
        const bool last = l > 0 && loop >= l - 1;
        const bool loopDone = to >= loopEnd - kTimeEpsilon;
        const double segEnd = loopDone ? loopEnd : to;
        const bool back = loopType == LoopType::Yoyo && loop % 2 == 1;
        const double p0 = std::clamp(from - loopStart, 0.0, d);
        const double p1 = std::clamp(segEnd - loopStart, 0.0, d);
        // entered_ keeps callbacks at 0 from repeating when the sequence is moved to 0 and then
        // onwards. Later Yoyo loops are excluded, since the previous leg already swept the turning
        // point.
        const bool entering = p0 <= 0.0 && entered_ < loop && (loop == 0 || loopType != LoopType::Yoyo);
        entered_ = std::max(entered_, loop);
        elapsed = last && loopDone ? full : segEnd;
        if (!Sweep(SeqPos(p0, back), SeqPos(p1, back), entering, quiet, v)) return;
        if (!loopDone) break;
        stepsDone = loop + 1;
        if (last) {
            finished = true;
            break;
        }
        if (!quiet) {
            Fire(onStepComplete, "Tween.OnStepComplete");
            if (Stale(v)) return;
        }
        // Other loop types replay from the captured start values; a Yoyo loop continues from where
        // its pieces now stand.
        if (loopType != LoopType::Yoyo) {
            RewindPieces();
            if (Stale(v)) return;
        }
        from = loopEnd;
        if (to <= loopEnd) break;
    }
    if (!quiet) {
        Fire(onUpdate, "Tween.OnUpdate");
        if (Stale(v)) return;
    }
    // The last step callback waits until after OnUpdate, giving the same order as a plain tween:
    // update, step, complete.
    if (finished) {
        if (!quiet) {
            Fire(onStepComplete, "Tween.OnStepComplete");
            if (Stale(v)) return;
        }
        Finish();
    }
}

// Back in time: within the loop the playhead is in, the pieces move back; across loops the
// sequence replays silently from its start.
void SequenceCore::MoveBack(double to, unsigned v) {
    const double d = duration;
    const int l = EffectiveLoops();
    // A completed sequence has counted its last loop as done, but its playhead still stands in
    // that loop.
    const int curLoop = complete ? l - 1 : stepsDone;
    int toLoop = static_cast<int>(std::floor(to / d));
    if (l > 0) toLoop = std::min(toLoop, l - 1);
    complete = false;
    if (toLoop == curLoop) {
        const bool back = loopType == LoopType::Yoyo && curLoop % 2 == 1;
        const double p0 = std::clamp(elapsed - curLoop * d, 0.0, d);
        const double p1 = std::clamp(to - curLoop * d, 0.0, d);
        elapsed = to;
        stepsDone = curLoop;
        // In a backwards Yoyo loop, going back in time moves the playhead forwards; Sweep picks
        // its direction from the two positions.
        Sweep(SeqPos(p0, back), SeqPos(p1, back), false, true, v);
        return;
    }
    Silence silence;
    RewindPieces();
    if (Stale(v)) return;
    elapsed = 0.0;
    stepsDone = 0;
    entered_ = -1;
    // elapsed is 0 by now, so this replay runs forwards and cannot come back here.
    MoveTo(to, true);
}

void SequenceCore::KillPieces() {
    for (Item& item : items_)
        if (item.tween && !item.tween->killed) item.tween->KillSilently();
}

void SequenceCore::ReleaseCallbacks() {
    TweenCore::ReleaseCallbacks();
    // Pieces are released before the list is cleared, because a handle held elsewhere can keep a
    // piece alive along with its closures.
    for (Item& item : items_)
        if (item.tween) item.tween->ReleaseCallbacks();
    items_.clear();
}

}  // namespace engine::detail
