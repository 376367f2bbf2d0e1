/*
 * Runs the state machine of one animated object: parameters are set from outside, and Tick turns
 * elapsed time into clip marks, callbacks and state changes. Enter is the one way into a state; it
 * restarts the clock, marks the state fresh and raises the epoch, by which a running Tick notices
 * that a callback replaced what it was walking. States and parameters are held as indices into the
 * shared controller, so SetController resets both before anything else plays. Outside calls that
 * name an unknown state, layer or parameter log a warning and change nothing.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Transitions taken in one update at most (states without length may hand over in a ring).
constexpr int kMaxHops = 16;
constexpr std::string_view kLayerPrefix = "Base Layer.";

// The first point, at or after `from`, from which an exit-time transition may run.
double ExitPoint(const AnimatorTransition& t, const AnimationClip& clip, double from, bool fresh) {
    const double length = std::max(0.0, static_cast<double>(clip.length));
    const double target = static_cast<double>(t.exitTime) * length;
    // No later round can offer the point again here, so a transition whose point has passed may
    // run at once.
    if (!clip.loop || length <= 0.0 || t.exitTime >= 1.0f) return std::max(target, from);
    // Finds the first round whose exit point is not behind `from`: with length 2 and exit time
    // 0.75 the target is 1.5, so from 4 gives 2 rounds and the point 5.5.
    double rounds = std::max(0.0, std::ceil((from - target) / length));
    double point = target + rounds * length;
    // A point equal to `from` was already passed by the last step unless the state is fresh, so it
    // moves on a round; otherwise the same point would be offered twice.
    if (point < from || (point == from && !fresh)) point += length;
    return point;
}

AnimationSystem& Animations() { return Engine::Current().GetSystem<AnimationSystem>(); }
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (name.empty()) return false;
    if (stateName.starts_with(kLayerPrefix)) stateName.remove_prefix(kLayerPrefix.size());
    return stateName == name;
}

// The playing state and the clipEnded subscribers are not copied; the event bindings are.
Animator::Animator(const Animator& other)
    : Behaviour(other), speed(other.speed), controller_(other.controller_), events_(other.events_) {
    ResetParameters();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    ResetParameters();
    // The old index means nothing in the new controller, and the raised epoch stops a Tick whose
    // callback made this call.
    state_ = -1;
    ++epoch_;
    if (!controller_) return;
    // Only warns: Tick never takes a transition with an unknown destination or parameter, so a
    // misspelt name shows up here and not as an error later.
    for (const AnimatorState& s : controller_->states()) {
        for (const AnimatorTransition& t : s.transitions) {
            if (controller_->FindState(t.destination) < 0)
                base::Log::Warningf("AnimatorController '{}': transition from '{}' to unknown state '{}'",
                                    controller_->name(), s.name, t.destination);
            for (const AnimatorCondition& c : t.conditions)
                if (controller_->FindParameter(c.parameter) < 0)
                    base::Log::Warningf("AnimatorController '{}': transition from '{}' needs unknown parameter '{}'",
                                        controller_->name(), s.name, c.parameter);
        }
    }
    if (isLive() && controller_->defaultState() >= 0) Enter(controller_->defaultState(), 0.0);
}

// Keeps values_ parallel to the controller's parameters, so one index serves both.
void Animator::ResetParameters() {
    values_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

void Animator::EngineActivated() {
    Animations().Add(this);
    if (controller_ && controller_->defaultState() >= 0) Enter(controller_->defaultState(), 0.0);
}

void Animator::EngineDeactivated() {
    Animations().Remove(this);
    ResetParameters();
    state_ = -1;
    ++epoch_;
}

// Raises the epoch even when the same state is entered again, so a restart from a callback is
// noticed too.
void Animator::Enter(int state, double time) {
    state_ = state;
    time_ = std::max(0.0, time);
    fresh_ = true;
    ++epoch_;
}

// Null means nothing plays; the other methods rely on this instead of checking state_ themselves.
const AnimatorState* Animator::current() const {
    if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states().size())) return nullptr;
    return &controller_->states()[static_cast<size_t>(state_)];
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer != -1 && layer != 0) {
        base::Log::Warningf("Animator on '{}': no layer {}", name(), layer);
        return;
    }
    if (!isLive() || !controller_) {
        base::Log::Warningf("Animator on '{}' is not playing a controller: can not play '{}'", name(), stateName);
        return;
    }
    int index = controller_->FindState(stateName);
    if (index < 0) {
        base::Log::Warningf("Animator on '{}': no state '{}'", name(), stateName);
        return;
    }
    // The exact comparison works because the marker is negative infinity, which no ordinary start
    // time equals.
    if (normalizedTime == kKeepTime) {
        if (index != state_) Enter(index, 0.0);
        return;
    }
    // Starting at 0.5 of a 4 second clip sets the time to 2: events before 2 are skipped, while
    // one at exactly 2 still fires because the state is fresh.
    Enter(index, static_cast<double>(normalizedTime) * controller_->states()[static_cast<size_t>(index)].clip.length);
}

// The type must match exactly, so a trigger can not be reached through SetBool. Callers must check
// for -1 before they index values_.
int Animator::Parameter(std::string_view parameter, AnimatorParameterType type, const char* what) const {
    int index = controller_ ? controller_->FindParameter(parameter) : -1;
    if (index >= 0 && index < static_cast<int>(values_.size()) &&
        controller_->parameters()[static_cast<size_t>(index)].type == type)
        return index;
    base::Log::Warningf("Animator on '{}': no {} parameter '{}'", name(), what, parameter);
    return -1;
}

void Animator::SetTrigger(std::string_view n) {
    if (int i = Parameter(n, AnimatorParameterType::Trigger, "trigger"); i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (int i = Parameter(n, AnimatorParameterType::Trigger, "trigger"); i >= 0) values_[static_cast<size_t>(i)].b = false;
}
void Animator::SetBool(std::string_view n, bool v) {
    if (int i = Parameter(n, AnimatorParameterType::Bool, "bool"); i >= 0) values_[static_cast<size_t>(i)].b = v;
}
bool Animator::GetBool(std::string_view n) const {
    int i = Parameter(n, AnimatorParameterType::Bool, "bool");
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (int i = Parameter(n, AnimatorParameterType::Int, "int"); i >= 0) values_[static_cast<size_t>(i)].i = v;
}
int Animator::GetInteger(std::string_view n) const {
    int i = Parameter(n, AnimatorParameterType::Int, "int");
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}
void Animator::SetFloat(std::string_view n, float v) {
    if (int i = Parameter(n, AnimatorParameterType::Float, "float"); i >= 0) values_[static_cast<size_t>(i)].f = v;
}
float Animator::GetFloat(std::string_view n) const {
    int i = Parameter(n, AnimatorParameterType::Float, "float");
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}

double Animator::Length() const {
    const AnimatorState* s = current();
    return s ? std::max(0.0f, s->clip.length) : 0.0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0) {
        base::Log::Warningf("Animator on '{}': no layer {}", name(), layer);
        return info;
    }
    const AnimatorState* s = current();
    if (!s) return info;
    const double length = Length();
    info.name = s->name;
    // A clip without length has no fraction to report, so it reads 0 until its first update and 1
    // from then on.
    info.normalizedTime = length > 0.0 ? static_cast<float>(time_ / length) : (fresh_ ? 0.0f : 1.0f);
    info.speed = s->speed;
    // A 2 second clip at speed 2 reports 1 second. At speed 0 the plain length stands in, as the
    // division has no finite result.
    info.length = s->speed != 0.0f ? static_cast<float>(length) / std::abs(s->speed) : static_cast<float>(length);
    info.loop = s->clip.loop;
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (layer != 0) {
        base::Log::Warningf("Animator on '{}': no layer {}", name(), layer);
        return {};
    }
    const AnimatorState* s = current();
    if (!s) return {};
    return {AnimatorClipInfo{s->clip, 1.0f}};
}

// All conditions must hold, and a transition without conditions passes.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        int index = controller_->FindParameter(c.parameter);
        if (index < 0 || index >= static_cast<int>(values_.size())) return false;
        const AnimatorParameterType type = controller_->parameters()[static_cast<size_t>(index)].type;
        const Value& v = values_[static_cast<size_t>(index)];
        // A mode that does not suit the parameter's type never holds, such as Greater on a bool or
        // If on an int.
        const bool number = type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
        const float x = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = !number && v.b; break;
            case AnimatorConditionMode::IfNot: holds = !number && !v.b; break;
            case AnimatorConditionMode::Greater: holds = number && x > c.threshold; break;
            case AnimatorConditionMode::Less: holds = number && x < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = number && x == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = number && x != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Runs only when a transition is taken, so a trigger that finds no usable transition stays set
// until one uses it or it is reset.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        int index = controller_->FindParameter(c.parameter);
        if (index >= 0 && index < static_cast<int>(values_.size()) && controller_->parameters()[static_cast<size_t>(index)].type == AnimatorParameterType::Trigger)
            values_[static_cast<size_t>(index)].b = false;
    }
}

bool Animator::Take(const AnimatorTransition& t) {
    int destination = controller_->FindState(t.destination);
    if (destination < 0) return false;
    ConsumeTriggers(t);
    Enter(destination, 0.0);
    return true;
}

void Animator::Tick(float deltaTime) {
    // Callbacks may replace the controller: keep the one being walked alive.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    if (!keep || !current()) return;
    auto usable = [&](const AnimatorTransition& t) {
        return keep->FindState(t.destination) >= 0 && ConditionsHold(t);
    };
    // A negative speed gives no time rather than playing backwards, but transitions are still
    // checked.
    double budget = std::max(0.0, static_cast<double>(deltaTime) * speed);  // seconds at the animator's pace
    for (int hop = 0; hop < kMaxHops; ++hop) {
        const AnimatorState& state = *current();
        const AnimatorTransition* now = nullptr;
        // Transitions without an exit time come before any playback, and the first usable one in
        // list order wins. They use no time, and a state left this way in the hop after it was
        // entered fires none of its events.
        for (const AnimatorTransition& t : state.transitions)
            if (!t.hasExitTime && usable(t)) {
                now = &t;
                break;
            }
        if (now) {
            Take(*now);
            continue;
        }

        const double rate = std::max(0.0f, state.speed);
        const double from = time_;
        const double to = from + budget * rate;
        const AnimatorTransition* exit = nullptr;
        double exitAt = to;
        for (const AnimatorTransition& t : state.transitions) {
            if (!t.hasExitTime || !usable(t)) continue;
            double point = ExitPoint(t, state.clip, from, fresh_);
            // The earliest point within the step wins; on a tie the strict comparison keeps the
            // one listed first.
            if (point <= exitAt && (!exit || point < exitAt)) {
                exit = &t;
                exitAt = point;
            }
        }
        const double stop = exitAt;
        const bool includeStart = fresh_;
        // Cleared before the callbacks run, so that a state entered by one of them keeps its own
        // fresh flag.
        fresh_ = false;
        const unsigned epoch = epoch_;
        for (const detail::ClipMark& mark : detail::MarksBetween(state.clip, from, stop, includeStart)) {
            // Set before the callback, so that state info read inside it shows the mark's time and
            // not the end of the step.
            time_ = mark.time;
            if (mark.event) {
                events_.Fire(*mark.event, this);
            } else {
                World::Guarded(this, "clipEnded", [&] { clipEnded.Invoke(state.name); });
            }
            // Going on would overwrite the new state's time with `stop` and fire marks of a state
            // that was left.
            if (epoch_ != epoch || !isLive()) return;  // the callback changed what plays
        }
        time_ = stop;
        if (!exit) return;
        // Turns the unused clip time back into animator time: a budget of 1 at rate 2 reaches 2,
        // so an exit at 1.5 leaves 0.25 for the next state. When the hops run out, what is left is
        // dropped.
        budget = rate > 0.0 ? (to - stop) / rate : 0.0;
        Take(*exit);
    }
}

}  // namespace engine
