#pragma once
// The tween machinery behind the handles. Internal to engine/tween.
//
// Time model: a tween's playhead `elapsed` runs from 0 to duration x loops (delay excluded; a
// root tween counts its delay down first). MoveTo(to) places the playhead, renders the value for
// that point and runs the callbacks that the move crossed. A sequence's MoveTo sweeps its
// timeline loop by loop and places each piece at its own local time, so one large step gives
// the same end state and callbacks as many small ones.
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

using TweenValue = std::variant<float, Vector2, Vector3, Color>;
// Shared, so a callback that replaces or drops itself while it runs stays alive until it returns.
using Callback = std::shared_ptr<const std::function<void()>>;
Callback MakeCallback(std::function<void()> f);

// Within this many seconds of an end counts as the end, so 60 frames of 1/60 s make one second.
inline constexpr double kTimeEpsilon = 1e-5;

struct EaseSetting {
    Ease ease = kDefaultEase;
    float overshoot = -1.0f;
    float period = 0.0f;
    std::shared_ptr<const KeyframeCurve> curve;
    float Evaluate(float t) const;
};

class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // ---- options
    TweenId id;
    ObjectId target;
    // The tween dies with its owner: the behaviour whose hook made it, or what SetLink named.
    base::LifeToken owner;
    bool owned = false;
    EaseSetting ease;
    float duration = 0.0f;  // one loop; the speed while a speed-based tween has not started
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float timeScale = 1.0f;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool speedBased = false;
    bool relative = false;
    Callback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state
    bool killed = false;
    bool playing = true;
    bool started = false;   // onStart has run
    bool captured = false;  // start values are read
    bool complete = false;
    bool nested = false;    // a piece of a sequence
    TweenCore* parent = nullptr;
    bool locked = false;    // a sequence that takes no more pieces
    bool rendered = false;
    double delayElapsed = 0.0;
    double elapsed = 0.0;
    int stepsDone = 0;
    unsigned version = 0;   // bumped by every jump, rewind or kill, so callers notice
    // While set, a sequence moves its pieces without any inner callback (a jump, a completion).
    bool silentPieces = false;

    virtual bool isSequence() const { return false; }
    // The target and the owner (when set) still exist.
    bool Alive() const;
    int EffectiveLoops() const;
    double FullLength() const;
    // Length of this piece inside a sequence: its delay and all its loops.
    double SlotLength() const;

    // ---- driving
    // One frame for a tween that runs on its own.
    void Update(float dt);
    virtual void MoveTo(double to, bool quiet);
    // Back to the start values it captured (for restarts and sequence loops).
    virtual void Rewind();
    // A piece of a sequence at `local` seconds into its slot, reached moving forward or back.
    void PlaceInSequence(double local, bool quiet, bool backwards);

    // ---- control (tweens that run on their own)
    void Kill(bool complete);
    // With callbacks, a sequence's inner callbacks (its callback steps and its pieces' own) run
    // as the jump passes them; without, only the tween's own callbacks do.
    void Complete(bool withCallbacks = false);
    void Pause();
    void Play();
    void Restart(bool includeDelay);
    void Goto(double position, bool andPlay);
    bool ChangeEndValue(const TweenValue& end, float newDuration, bool snapStart);
    bool From(const TweenValue* start);
    // Ends without callbacks (target gone, engine ending); pieces of a sequence go with it.
    virtual void KillSilently();
    // Drops every callback (they may hold objects); done once the tween is off the active list.
    virtual void ReleaseCallbacks();

    // Runs a game callback in the owner's scope, logging what it throws.
    void Fire(const Callback& f, const char* hook) const;

protected:
    // ---- value hooks
    // Reads the start values (and works out the end from them); false when the target is gone.
    virtual bool Capture() { return true; }
    // Writes the value for `eased` in [0, 1] (may overshoot) in loop `loop` (incremental loops).
    virtual void Render(int loop, float eased) { (void)loop, (void)eased; }
    // Distance from start to end, for speed-based tweens.
    virtual float Distance() const { return 0.0f; }
    // Sets up a from-tween (explicit start, or the end value as start) and applies its start.
    virtual bool MakeFrom(const TweenValue* start) { (void)start; return false; }
    virtual bool SetEnd(const TweenValue& end, bool snapStart) { (void)end, (void)snapStart; return false; }

    // Starts the tween on its first move: captures, works out a speed-based duration, onStart.
    // False when it was killed or lost on the way.
    bool EnsureStarted();
    // Captures or renders, turning a lost target into a silent kill; false then.
    bool SafeCapture();
    bool SafeRender(int loop, float eased);
    void Finish();
    virtual void KillPieces() {}
    bool Stale(unsigned v) const { return killed || version != v; }
};

// A plain value through a getter and a setter (positions, one axis, colours, alpha, ...).
template <class V>
class ValueTween final : public TweenCore {
public:
    std::function<V()> get;
    std::function<void(V)> set;
    V endArg{};
    V start{};
    V end{};
    V change{};

protected:
    bool Capture() override;
    void Render(int loop, float eased) override;
    float Distance() const override;
    bool MakeFrom(const TweenValue* start) override;
    bool SetEnd(const TweenValue& end, bool snapStart) override;
    void ReleaseCallbacks() override;
};

extern template class ValueTween<float>;
extern template class ValueTween<Vector2>;
extern template class ValueTween<Vector3>;
extern template class ValueTween<Color>;

// Hands a new tween to the running engine's tween system.
Tween Launch(std::shared_ptr<TweenCore> core);

// A value tween on `target` (null: no target) through a getter and a setter; for shortcuts.
template <class V>
Tween MakeValue(const Object* target, std::function<V()> get, std::function<void(V)> set, V end, float duration) {
    auto core = std::make_shared<ValueTween<V>>();
    if (target) core->target = target->id();
    core->get = std::move(get);
    core->set = std::move(set);
    core->endArg = end;
    core->duration = duration;
    return Launch(std::move(core));
}

// False (with a warning) when a shortcut is given no target: then no tween is made.
bool HasTarget(const Object* target, const char* shortcut);

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease.ease = Ease::Linear; }
    bool isSequence() const override { return true; }

    // False (and nothing changes) when the sequence no longer takes pieces.
    bool Add(double at, const std::shared_ptr<TweenCore>& tween, bool prepend);
    bool AddCallback(double at, std::function<void()> callback);
    bool AddInterval(double seconds, bool prepend);
    // Where the last added piece starts (a join goes there).
    double lastStart = 0.0;

    void MoveTo(double to, bool quiet) override;
    void Rewind() override;
    void ReleaseCallbacks() override;

protected:
    bool Capture() override;
    void KillPieces() override;

private:
    struct Item {
        double start = 0.0;
        double length = 0.0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        Callback callback;
        bool dropped = false;
    };
    bool Accepts() const { return !killed && !locked && !started; }
    double SeqPos(double p, bool backwards) const;
    // Moves the pieces from timeline position sp0 to sp1; `entering` includes callbacks at sp0.
    // False when the sequence was killed or jumped meanwhile.
    bool Sweep(double sp0, double sp1, bool entering, bool quiet, unsigned v);
    void Place(Item& item, double local, bool quiet, bool backwards);
    void DropPiece(Item& item);
    void RewindPieces();
    void MoveBack(double to, unsigned v);
    std::vector<Item> items_;
    bool hadTweens_ = false;
    int entered_ = -1;  // the last loop whose start was swept (its callbacks at 0 have run)
};

}  // namespace engine::detail
