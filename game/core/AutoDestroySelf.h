#pragma once
#include <functional>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// A transient effect (the tick, the cross): removes itself after its time and then raises
// OnDestroyedEvent, in that frame. A scene change removes it earlier, and then nothing is raised.
class AutoDestroySelf : public Behaviour {
public:
    bool fetchTimeFromConstants = false;
    float afterSeconds = 3.0f;
    Event<> OnDestroyedEvent;

    float afterFinalValue() const { return fetchTimeFromConstants ? 1.0f : afterSeconds; }

    // The chaining calls are made right after the effect is created, before its first frame.
    AutoDestroySelf* OnDestroyed(std::function<void()> action);
    // When the effect has removed itself the current level passes.
    AutoDestroySelf* WinOnDestroyed();
    AutoDestroySelf* SetTime(float time);

protected:
    void Start() override;

private:
    Routine Run();
};

}  // namespace game
