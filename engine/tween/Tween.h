#pragma once
// Tween and sequence handles, tween identifiers and the option enums.
//
// A tween animates one value from a start to an end over a duration; the tween system
// (TweenSystem, PostUpdate in the frame) advances every running tween once per frame, in creation
// order, so of two tweens on one property the later one wins. Tweens are made by the functions in
// engine/tween/Tweens.h and configured through their handle:
//
//   Tweens::AnchorPosX(rt, -645, 0.5f).SetEase(Ease::OutBack, 1.05f).SetId(this).OnComplete([this] { ... });
//
// Semantics the game relies on:
// - End values are taken when the tween is made; start values when it first starts (after its
//   delay). A from-tween (From) reads the current value as its end and puts the target at the
//   start value at once.
// - Speed-based tweens read their duration argument as units (or degrees) per second; the
//   duration is worked out from the distance when the tween starts. Inside a sequence the flag is
//   ignored and the argument is seconds.
// - Nothing is applied synchronously by the call that makes a tween: even a zero-length tween
//   applies (and completes) on its first update. Tweens made during the tween pass (in a callback)
//   first run in the next frame.
// - Time left over at a loop end, at the end of a delay or in a sequence carries on.
// - A tween whose target (or linked object) has been destroyed is killed silently: no callback
//   runs, not even OnKill. So is a tween whose setter throws MissingReferenceError.
// - Work that belongs to a level dies with it: a tween or delayed call made while a behaviour's
//   hook runs, or in a callback of a tween or listener that belongs to a behaviour, is linked to
//   that behaviour (SetLink names another owner, or none). Callbacks run in the owner's scope,
//   so what they make belongs to it too.
// - Callbacks run through World::Guarded: a throwing callback is logged and the tweens go on.
//   Killing, completing or making tweens from any callback is safe.
// - The default ease is OutQuad (kDefaultEase) for every tween; a sequence's own timeline is
//   linear unless an ease is set on it.
// - Handles are shared and stay valid after the tween ends: every operation on an ended (killed)
//   tween does nothing and IsActive() is false. The tweens inside a sequence cannot be controlled
//   on their own (their control operations do nothing), and identifiers and targets are matched
//   on tweens that run on their own and on sequences, not on the tweens nested in a sequence.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {

class KeyframeCurve;

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop plays backwards: 2 loops are there and back
    Incremental,  // each loop continues from where the last ended, by the same change
};

enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // the Euler angles run from start to end, so (0, 1080, 0) spins three times
    WorldAxisAdd,   // the angles are added about the world axes
    LocalAxisAdd,   // the angles are added about the object's own axes
};

enum class PathType { Linear, CatmullRom };

// What tweens are tagged with and found by: an engine object (by identity, so a destroyed
// object's id still matches its tweens), a text, a number, or any other object by its address
// (an array field such as a level's `bats`).
class TweenId {
public:
    TweenId() = default;
    TweenId(const char* text) : kind_(Kind::Text), text_(text) {}                 // NOLINT
    TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}      // NOLINT
    TweenId(std::string_view text) : kind_(Kind::Text), text_(text) {}            // NOLINT
    TweenId(int number) : kind_(Kind::Integer), integer_(number) {}               // NOLINT
    TweenId(long long number) : kind_(Kind::Integer), integer_(number) {}         // NOLINT
    TweenId(float number) : kind_(Kind::Real), real_(number) {}                   // NOLINT
    TweenId(double number) : kind_(Kind::Real), real_(number) {}                  // NOLINT
    TweenId(ObjectId object) : kind_(Kind::Object), object_(object) {}            // NOLINT
    template <class T>
    TweenId(T* p) {  // NOLINT
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
            kind_ = Kind::Object;
            if (p) object_ = static_cast<const Object*>(p)->id();
        } else {
            kind_ = Kind::Address;
            address_ = static_cast<const void*>(p);
        }
    }
    template <class T>
    TweenId(const Ref<T>& ref) : kind_(Kind::Object), object_(ref.id()) {}  // NOLINT
    template <class T, class A>
    TweenId(const std::vector<T, A>& array) : kind_(Kind::Address), address_(&array) {}  // NOLINT
    template <class T, std::size_t N>
    TweenId(const std::array<T, N>& array) : kind_(Kind::Address), address_(&array) {}  // NOLINT

    bool operator==(const TweenId& other) const {
        if (kind_ != other.kind_) return false;
        switch (kind_) {
            case Kind::None: return true;
            case Kind::Object: return object_ == other.object_;
            case Kind::Text: return text_ == other.text_;
            case Kind::Integer: return integer_ == other.integer_;
            case Kind::Real: return real_ == other.real_;
            case Kind::Address: return address_ == other.address_;
        }
        return false;
    }
    bool empty() const { return kind_ == Kind::None; }
    // The object this id names, or a null id.
    ObjectId object() const { return kind_ == Kind::Object ? object_ : ObjectId{}; }

private:
    enum class Kind : unsigned char { None, Object, Text, Integer, Real, Address };
    Kind kind_ = Kind::None;
    ObjectId object_;
    long long integer_ = 0;
    double real_ = 0.0;
    const void* address_ = nullptr;
    std::string text_;
};

namespace detail {
class TweenCore;
}

// Options, callbacks and control shared by tweens and sequences. Setters return the handle so
// calls chain. A default handle is empty: every call on it does nothing.
template <class Self>
class TweenControls {
public:
    // ---- options (set them before the tween starts)
    // Back eases: the overshoot (1.70158 by default); Elastic: the amplitude and the period.
    Self& SetEase(Ease ease, float overshootOrAmplitude = -1.0f, float period = 0.0f);
    // A keyframe curve as the ease; its time range is stretched over the duration.
    Self& SetEase(const KeyframeCurve& curve);
    // loops -1: endless. Endless loops inside a sequence play once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetDelay(float seconds);
    Self& SetId(TweenId id);
    // The object the tween animates: found by kill-by-target, and the tween dies with it.
    // Shortcut tweens set it themselves.
    Self& SetTarget(const Object* target);
    // Kills the tween silently once this object is destroyed. A tween made while a behaviour's
    // hook runs (or in a callback of a tween or listener that belongs to one) is linked to that
    // behaviour already; this names another owner instead, or with null none at all (a kept
    // service's own tween made on a level's behalf).
    Self& SetLink(const Object* owner);
    // Off: a finished tween stays alive (inactive, not playing) until killed, so it can restart.
    Self& SetAutoKill(bool autoKill);
    // Runs on real (unscaled) time.
    Self& SetIgnoreTimeScale(bool ignore = true);
    // This tween's own time scale, on top of the game's.
    Self& SetTimeScale(float scale);
    // The duration argument is a speed (units or degrees per second). No effect on sequences.
    Self& SetSpeedBased(bool speedBased = true);
    // The end value is an offset from the start value. No effect on sequences.
    Self& SetRelative(bool relative = true);
    // Plays from the given end value to the current one (relative to it with SetRelative before
    // this call); the target takes the start value at once.
    Self& From();
    // Plays from this start value to the end value; the target takes it at once. The type must be
    // the tween's value type (Euler angles for rotations); otherwise the call is logged and ignored.
    Self& From(float start);
    Self& From(Vector2 start);
    Self& From(Vector3 start);
    Self& From(Color start);

    // ---- callbacks (one of each; a later call replaces the earlier)
    // When the tween first starts, after its delay.
    Self& OnStart(std::function<void()> f);
    // When it starts and whenever it resumes from a pause.
    Self& OnPlay(std::function<void()> f);
    // After every update that moved it.
    Self& OnUpdate(std::function<void()> f);
    // At the end of every loop.
    Self& OnStepComplete(std::function<void()> f);
    // When all loops are done (never for an endless tween, unless completed; never on a kill).
    Self& OnComplete(std::function<void()> f);
    // When it is killed, by a call or by finishing with auto-kill on.
    Self& OnKill(std::function<void()> f);

    // ---- control
    // Kills the tween; with complete, it first jumps to its end (OnComplete runs; a sequence's
    // inner callbacks do not).
    void Kill(bool complete = false);
    // Jumps to the end (an endless tween to the end of its current loop) and runs OnComplete.
    // A sequence runs the callbacks placed inside it (its callback steps and its pieces' own)
    // only withCallbacks, so completing a sequence that holds a win or a fail does not decide
    // the level.
    void Complete(bool withCallbacks = false);
    void Pause();
    void Play();
    // From the start values it captured, with its delay unless told otherwise.
    void Restart(bool includeDelay = true);
    // Jumps to a time (seconds after the delay, loops included) without update or step callbacks
    // and without a sequence's inner callbacks, then plays or stays paused.
    void Goto(float position, bool andPlay = false);
    // A new end value; rewinds the tween (it keeps playing) so it runs again from its start, or from
    // the current value with snapStartValue; newDuration >= 0 replaces the duration in seconds.
    // Follows a moving target when called from OnUpdate.
    Self& ChangeEndValue(float end, float newDuration = -1.0f, bool snapStartValue = false);
    Self& ChangeEndValue(Vector2 end, float newDuration = -1.0f, bool snapStartValue = false);
    Self& ChangeEndValue(Vector3 end, float newDuration = -1.0f, bool snapStartValue = false);
    Self& ChangeEndValue(Color end, float newDuration = -1.0f, bool snapStartValue = false);
    Self& ChangeEndValue(float end, bool snapStartValue) { return ChangeEndValue(end, -1.0f, snapStartValue); }
    Self& ChangeEndValue(Vector2 end, bool snapStartValue) { return ChangeEndValue(end, -1.0f, snapStartValue); }
    Self& ChangeEndValue(Vector3 end, bool snapStartValue) { return ChangeEndValue(end, -1.0f, snapStartValue); }
    Self& ChangeEndValue(Color end, bool snapStartValue) { return ChangeEndValue(end, -1.0f, snapStartValue); }

    // ---- state
    // Not yet killed (a finished tween with auto-kill off stays active).
    bool IsActive() const;
    // Active, not paused and not finished (a tween in its delay is playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop, or of all loops (infinity when endless); a speed-based tween knows its
    // duration once it has started.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    // The handle refers to a tween (which may have ended).
    explicit operator bool() const { return core_ != nullptr; }
    bool operator==(const TweenControls& other) const { return core_ == other.core_; }
    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> core_;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
};

// A timeline of tweens and callbacks. Pieces are added until the sequence first updates; a
// tween added after that is not taken and runs on its own (a warning is logged). A tween can
// join one sequence only, before it has started. Loops of a sequence replay every piece from the
// values it captured when it first started.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
    operator Tween() const { return Tween(core_); }  // NOLINT: a sequence is a tween

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start time of the piece added last (a callback or interval included).
    Sequence& Join(const Tween& tween);
    // At the beginning; everything else moves later by the tween's length.
    Sequence& Prepend(const Tween& tween);
    // At an absolute time of the timeline.
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);
};

}  // namespace engine
