#pragma once
// Reads a scene-wide two-finger pinch for actor levels: it arms while no finger is down, starts
// a pinch when a second finger comes down, and reports the pinch size every frame after:
// (distance - start distance) / pinchMaxDistance, negative when the fingers close.
#include <functional>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class PinchOfficer : public Behaviour {
public:
    using PinchStartProcess = std::function<void()>;

    PinchOfficer() = default;
    PinchOfficer(const PinchOfficer&) = default;

    bool pinchFirstFrame = true;
    bool pinching = false;
    float pinchSize = 0.0f;
    float pinchStartDistance = 0.0f;
    float pinchCurrentDistance = 0.0f;
    // The distance change that makes a pinch size of 1 (0 reads every pinch as size 0).
    float pinchMaxDistance = 0.0f;
    Event<> pinchStartProcess;

    void Update() override;
};

}  // namespace game
