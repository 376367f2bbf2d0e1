/*
 * Forwards handle calls to a shared core, which holds the state and does the work. An empty handle
 * fails the core_ check, so the call does nothing and a chain can continue. Option setters write
 * core fields directly and refuse those that are already used up: a delay after the start, a
 * relative flag after capture, a length once the tween is nested. Sequence methods first narrow
 * the core to a SequenceCore, then pass it the position at which a piece goes.
 */
#include "engine/tween/Tween.h"

#include <limits>

#include "base/Log.h"
#include "engine/tween/KeyframeCurve.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (core_) {
        core_->ease.ease = ease;
        core_->ease.overshoot = overshootOrAmplitude;
        core_->ease.period = period;
        // EaseSetting::Evaluate prefers a curve that has keys, so a curve set earlier must be
        // cleared or it would hide the named ease.
        core_->ease.curve = nullptr;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(const KeyframeCurve& curve) {
    // The curve is copied, so the caller may change or destroy its own afterwards; the ease and
    // its parameters stay stored but unused while the curve has keys.
    if (core_) core_->ease.curve = std::make_shared<const KeyframeCurve>(curve);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (core_ && !core_->nested) {  // a piece's length in its sequence is fixed once added
        core_->loops = loops;
        core_->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    // Negative and NaN delays become 0. A nested tween is refused because its delay is already
    // counted in the slot length that its sequence recorded.
    if (core_ && !core_->started && !core_->nested) core_->delay = seconds > 0.0f ? seconds : 0.0f;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetId(TweenId id) {
    if (core_) core_->id = std::move(id);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const Object* target) {
    // The id is stored instead of the pointer, so the core can look the target up after it has
    // been destroyed.
    if (core_) core_->target = target ? target->id() : ObjectId{};
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLink(const Object* owner) {
    if (core_) {
        // The flag is kept apart from the token: with a null owner it is false, and the liveness
        // check then skips the token altogether.
        core_->owned = owner != nullptr;
        core_->owner = owner ? owner->lifeToken() : base::LifeToken();
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetIgnoreTimeScale(bool ignore) {
    if (core_) core_->ignoreTimeScale = ignore;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetTimeScale(float scale) {
    if (core_) core_->timeScale = scale;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetSpeedBased(bool speedBased) {
    // EnsureStarted converts the speed to seconds once, so the flag has no meaning after the
    // start.
    if (core_ && !core_->isSequence() && !core_->started && !core_->nested) core_->speedBased = speedBased;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
    // Capture and MakeFrom use this flag to work out the end value; once that is done, changing it
    // would have no effect on the end.
    if (core_ && !core_->isSequence() && !core_->captured) core_->relative = relative;
    return self();
}

namespace {

// A null start makes the current value the end. The core returns true for a killed, nested or
// started tween, so the error is logged for a type mismatch and not for a call that came too late.
void FromValue(detail::TweenCore* core, const detail::TweenValue* start) {
    if (!core || core->isSequence()) return;
    if (!core->From(start)) base::Log::Error("Tween.From: this tween cannot start from a value of that type");
}

void ChangeEnd(detail::TweenCore* core, const detail::TweenValue& end, float newDuration, bool snap) {
    if (!core || core->isSequence()) return;
    if (!core->ChangeEndValue(end, newDuration, snap))
        base::Log::Error("Tween.ChangeEndValue: this tween cannot take an end value of that type");
}

}  // namespace

template <class Self>
Self& TweenControls<Self>::From() {
    FromValue(core_.get(), nullptr);
    return self();
}

template <class Self>
Self& TweenControls<Self>::From(float start) {
    detail::TweenValue v = start;
    FromValue(core_.get(), &v);
    return self();
}

template <class Self>
Self& TweenControls<Self>::From(Vector2 start) {
    // The stored alternative must match the tween's value type exactly: a Vector2 is not widened
    // for a Vector3 tween.
    detail::TweenValue v = start;
    FromValue(core_.get(), &v);
    return self();
}

template <class Self>
Self& TweenControls<Self>::From(Vector3 start) {
    detail::TweenValue v = start;
    FromValue(core_.get(), &v);
    return self();
}

template <class Self>
Self& TweenControls<Self>::From(Color start) {
    detail::TweenValue v = start;
    FromValue(core_.get(), &v);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> f) {
    // On a killed tween the function is dropped, so its captures do not live on with the handle.
    // An empty function clears the callback set before.
    if (core_ && !core_->killed) core_->onStart = detail::MakeCallback(std::move(f));
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnPlay(std::function<void()> f) {
    if (core_ && !core_->killed) core_->onPlay = detail::MakeCallback(std::move(f));
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> f) {
    if (core_ && !core_->killed) core_->onUpdate = detail::MakeCallback(std::move(f));
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> f) {
    if (core_ && !core_->killed) core_->onStepComplete = detail::MakeCallback(std::move(f));
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> f) {
    if (core_ && !core_->killed) core_->onComplete = detail::MakeCallback(std::move(f));
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> f) {
    if (core_ && !core_->killed) core_->onKill = detail::MakeCallback(std::move(f));
    return self();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

template <class Self>
void TweenControls<Self>::Complete(bool withCallbacks) {
    if (core_) core_->Complete(withCallbacks);
}

template <class Self>
void TweenControls<Self>::Pause() {
    if (core_) core_->Pause();
}

template <class Self>
void TweenControls<Self>::Play() {
    if (core_) core_->Play();
}

template <class Self>
void TweenControls<Self>::Restart(bool includeDelay) {
    if (core_) core_->Restart(includeDelay);
}

template <class Self>
void TweenControls<Self>::Goto(float position, bool andPlay) {
    if (core_) core_->Goto(position, andPlay);
}

template <class Self>
Self& TweenControls<Self>::ChangeEndValue(float end, float newDuration, bool snapStartValue) {
    ChangeEnd(core_.get(), end, newDuration, snapStartValue);
    return self();
}

template <class Self>
Self& TweenControls<Self>::ChangeEndValue(Vector2 end, float newDuration, bool snapStartValue) {
    ChangeEnd(core_.get(), end, newDuration, snapStartValue);
    return self();
}

template <class Self>
Self& TweenControls<Self>::ChangeEndValue(Vector3 end, float newDuration, bool snapStartValue) {
    ChangeEnd(core_.get(), end, newDuration, snapStartValue);
    return self();
}

template <class Self>
Self& TweenControls<Self>::ChangeEndValue(Color end, float newDuration, bool snapStartValue) {
    ChangeEnd(core_.get(), end, newDuration, snapStartValue);
    return self();
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return core_ && !core_->killed;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    // A piece has no clock of its own: it must itself be unfinished, and the outermost sequence
    // decides whether time is running.
    if (!core_ || core_->killed || core_->complete) return false;
    const detail::TweenCore* root = core_.get();
    while (root->parent) root = root->parent;
    return root->playing && !root->killed && !root->complete;
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
    return core_ && core_->complete;
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    // Until a speed-based tween starts, this field still holds the speed and not seconds.
    if (!includeLoops) return core_->duration;
    // Loops count but the delay does not: 3 loops of 0.5 s after a 1 s delay give 1.5.
    double full = core_->FullLength();
    return full == std::numeric_limits<double>::infinity() ? std::numeric_limits<float>::infinity()
                                                            : static_cast<float>(full);
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    // Restarting or rewinding the tween sets this count back to 0.
    return core_ ? core_->stepsDone : 0;
}

// The member templates are defined in this source file, so they must be instantiated here for
// other source files to link; a further handle type needs its own line.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

// ---------------------------------------------------------------- Sequence

namespace {

detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    // The isSequence check makes the static_cast valid; an empty handle or a plain tween's core
    // gives null.
    return core && core->isSequence() ? static_cast<detail::SequenceCore*>(core.get()) : nullptr;
}

void Refused(const Tween& tween) {
    // An empty handle or a killed tween is refused without a message, since there is nothing left
    // that could run on its own.
    if (tween && tween.IsActive())
        base::Log::Warning("Sequence: the sequence already runs (or the tween is taken); the tween runs on its own");
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    // With a timeline of 2 s, a 1 s tween is placed at 2 and the timeline grows to 3.
    if (auto* s = AsSequence(core_); s && !s->Add(s->duration, tween.core(), false)) Refused(tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // After appending A (0 to 1) and B (1 to 3), a joined tween starts at 1 together with B.
    if (auto* s = AsSequence(core_); s && !s->Add(s->lastStart, tween.core(), false)) Refused(tween);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    // Add places a prepended piece at 0 after shifting the others.
    if (auto* s = AsSequence(core_); s && !s->Add(0.0, tween.core(), true)) Refused(tween);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    if (auto* s = AsSequence(core_); s && !s->Add(atPosition, tween.core(), false)) Refused(tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(core_)) s->AddInterval(seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = AsSequence(core_)) s->AddInterval(seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A callback has no length, so a tween appended next starts at this same time.
    if (auto* s = AsSequence(core_)) s->AddCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (auto* s = AsSequence(core_)) s->AddCallback(atPosition, std::move(callback));
    return *this;
}

}  // namespace engine
