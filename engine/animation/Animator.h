#pragma once
// Plays an AnimatorController's states (one layer). The animation system updates live
// animators after LateUpdate, on game time times `speed` and the state's speed: it walks the
// state's clip, fires the clip's events through the callbacks bound here, raises clipEnded when
// the clip reaches its end, and takes transitions (a transition with an exit time runs at that
// point, and the rest of the step goes on in the next state).
//
// Going live (enabling, or the object becoming active) enters the default state from its start
// with the parameters at their defaults; going dark forgets state and parameters. Parameters
// may be set while not live and are kept until then; Play needs a live animator.
// Animated property values are not modelled (see AnimationEvent.h).
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;             // empty when nothing plays
    float normalizedTime = 0.0f;  // whole part: rounds done; goes past 1 on a clip that does not loop
    float length = 0.0f;          // seconds of one round at the state's speed
    float speed = 1.0f;           // the state's speed
    bool loop = false;

    // "anim" or "Base Layer.anim".
    bool IsName(std::string_view stateName) const;
};

struct AnimatorClipInfo {
    AnimationClip clip;
    float weight = 1.0f;
};

class Animator : public Behaviour {
public:
    // Play from the state's start unless it already plays (then it goes on).
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    // A clone starts from the controller's defaults (and its default state once live).
    Animator(const Animator& other);

    float speed = 1.0f;

    // Parameters reset to the controller's defaults; a live animator enters the default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Layer -1 or 0. normalizedTime 0 plays from the start; kKeepTime as above.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The current state's clip (empty when nothing plays).
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    // The events' callbacks by function name (see AnimationEventBindings).
    AnimationEventBindings& events() { return events_; }
    template <class... A>
    void BindEvent(std::string functionName, A&&... callback) {
        events_.Bind(std::move(functionName), std::forward<A>(callback)...);
    }

    // The current state's clip reached its end (each round of a looping one); the state's name.
    base::Event<const std::string&> clipEnded;

protected:
    void EngineActivated() override;
    void EngineDeactivated() override;

private:
    friend class AnimationSystem;
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    void Tick(float deltaTime);
    void ResetParameters();
    void Enter(int state, double time);
    const AnimatorState* current() const;
    int Parameter(std::string_view name, AnimatorParameterType type, const char* what) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    bool Take(const AnimatorTransition& t);
    double Length() const;

    std::shared_ptr<const AnimatorController> controller_;
    AnimationEventBindings events_;
    std::vector<Value> values_;
    int state_ = -1;
    double time_ = 0.0;  // seconds of state time since the state began
    bool fresh_ = true;  // not evaluated since it began
    unsigned epoch_ = 0; // changes whenever the playing state is replaced
};

}  // namespace engine
