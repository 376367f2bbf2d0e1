/*
 * Builds the description that animators play: states with their clips, transitions with
 * conditions, and parameters with defaults. States come first, because AddTransition and
 * SetDefaultState look them up by name and throw when the name is missing. The transition calls
 * return the transition itself, so conditions and an exit time can be chained onto AddTransition.
 */
#include "engine/animation/AnimatorController.h"

#include <stdexcept>

namespace engine {

namespace {
// Conditions add up: Tick takes the transition only when all of them hold, so an alternative needs
// a second transition.
AnimatorTransition& With(AnimatorTransition& t, AnimatorConditionMode mode, std::string parameter, float threshold) {
    t.conditions.push_back({mode, std::move(parameter), threshold});
    return t;
}
}  // namespace

// The threshold is not read for If and IfNot, which test a flag.
AnimatorTransition& AnimatorTransition::If(std::string p) { return With(*this, AnimatorConditionMode::If, std::move(p), 0); }
AnimatorTransition& AnimatorTransition::IfNot(std::string p) {
    return With(*this, AnimatorConditionMode::IfNot, std::move(p), 0);
}
AnimatorTransition& AnimatorTransition::Greater(std::string p, float threshold) {
    return With(*this, AnimatorConditionMode::Greater, std::move(p), threshold);
}
AnimatorTransition& AnimatorTransition::Less(std::string p, float threshold) {
    return With(*this, AnimatorConditionMode::Less, std::move(p), threshold);
}
// The value is compared as a float, so integers beyond 16777216 may no longer be told apart.
AnimatorTransition& AnimatorTransition::Equals(std::string p, int value) {
    return With(*this, AnimatorConditionMode::Equals, std::move(p), static_cast<float>(value));
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string p, int value) {
    return With(*this, AnimatorConditionMode::NotEqual, std::move(p), static_cast<float>(value));
}
// Counted in clip lengths, so 0.75 on a 2 second clip is the point at 1.5 seconds.
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorState& AnimatorController::AddState(std::string name, AnimationClip clip, float speed) {
    states_.push_back({std::move(name), std::move(clip), speed, {}});
    return states_.back();
}

// Only the source state must exist already. The destination is stored by name and may be added
// later, which lets two states point at each other.
AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string destination) {
    int index = FindState(from);
    if (index < 0) throw std::invalid_argument("AnimatorController '" + name_ + "': no state '" + std::string(from) + "'");
    auto& list = states_[static_cast<size_t>(index)].transitions;
    list.push_back({});
    list.back().destination = std::move(destination);
    return list.back();
}

void AnimatorController::SetDefaultState(std::string_view name) {
    int index = FindState(name);
    if (index < 0) throw std::invalid_argument("AnimatorController '" + name_ + "': no state '" + std::string(name) + "'");
    defaultState_ = index;
}

void AnimatorController::AddTrigger(std::string name) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Trigger});
}
void AnimatorController::AddBool(std::string name, bool value) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Bool};
    p.defaultBool = value;
    parameters_.push_back(std::move(p));
}
void AnimatorController::AddInt(std::string name, int value) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Int};
    p.defaultInt = value;
    parameters_.push_back(std::move(p));
}
void AnimatorController::AddFloat(std::string name, float value) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Float};
    p.defaultFloat = value;
    parameters_.push_back(std::move(p));
}

// The first match wins, so a second state of the same name can not be reached by name.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The index also selects the animator's own value. A parameter added after an animator took the
// controller has no value there until that animator resets its parameters, and conditions on it
// fail until then.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
