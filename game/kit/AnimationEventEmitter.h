#pragma once
// The target of animation-clip events: clips call _AnimationEnded and _AnimationEvent by name
// (bound by the scene), and levels listen to the two events.
#include <string>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class AnimationEventEmitter : public Behaviour {
public:
    using AnimationEventEvent = Event<std::string>;

    AnimationEventEmitter() = default;
    AnimationEventEmitter(const AnimationEventEmitter&) = default;

    Event<> OnAnimationEnd;
    AnimationEventEvent OnAnimationEvent;

    void _AnimationEnded() { OnAnimationEnd.Invoke(); }
    void _AnimationEvent(std::string name) { OnAnimationEvent.Invoke(std::move(name)); }
};

}  // namespace game
