#pragma once
// An animator's state machine, as scene data builds it: states with a clip and a speed, a
// default state (the first added unless set), parameters (trigger, bool, int, float) and
// transitions between states with conditions and an optional exit time. Transitions are
// instant (no blending). One layer. Build it whole before handing it to animators: they read
// it as fixed data.
//
//   auto c = std::make_shared<AnimatorController>("Arrow");
//   c->AddState("idle", {"Level134_ArrowIdle", 1.0f, true});
//   c->AddState("anim", {"Level134_ArrowFly", 2.0f});
//   c->AddTrigger("shoot");
//   c->AddTransition("idle", "anim").If("shoot");
//   c->AddTransition("anim", "idle").ExitTime(1.0f);
//   animator->SetController(c);
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,        // bool true, trigger set
    IfNot,     // bool false
    Greater,   // int or float above the threshold
    Less,      // int or float below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int not equal to the threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    // Normalised time of the source state from which the transition may run. Below 1 on a
    // looping state it comes round once per loop; otherwise it holds from that point on.
    float exitTime = 1.0f;

    AnimatorTransition& If(std::string parameter);
    AnimatorTransition& IfNot(std::string parameter);
    AnimatorTransition& Greater(std::string parameter, float threshold);
    AnimatorTransition& Less(std::string parameter, float threshold);
    AnimatorTransition& Equals(std::string parameter, int value);
    AnimatorTransition& NotEqual(std::string parameter, int value);
    AnimatorTransition& ExitTime(float normalizedTime);
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;  // tried in order
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // References stay valid while more states are added.
    AnimatorState& AddState(std::string name, AnimationClip clip, float speed = 1.0f);
    // std::invalid_argument when `from` is not a state. Configure the returned transition before
    // adding the next one from the same state.
    AnimatorTransition& AddTransition(std::string_view from, std::string destination);
    // std::invalid_argument when the state is unknown.
    void SetDefaultState(std::string_view name);

    void AddTrigger(std::string name);
    void AddBool(std::string name, bool defaultValue = false);
    void AddInt(std::string name, int defaultValue = 0);
    void AddFloat(std::string name, float defaultValue = 0.0f);

    const std::deque<AnimatorState>& states() const { return states_; }
    // Index of the state, -1 when none.
    int FindState(std::string_view name) const;
    // -1 when there is no state.
    int defaultState() const { return states_.empty() ? -1 : defaultState_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    int FindParameter(std::string_view name) const;

private:
    std::string name_;
    std::deque<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    int defaultState_ = 0;
};

}  // namespace engine
