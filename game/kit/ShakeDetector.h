#pragma once
// Reports a shake: the acceleration is low-pass filtered, and every frame in which the reading
// departs from the filtered value by at least the threshold raises onShake (no pause between).
#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace game {

class ShakeDetector : public Behaviour {
public:
    ShakeDetector() = default;
    ShakeDetector(const ShakeDetector&) = default;

    Event<> onShake;
    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 5.0f;
    float shakeDetectionThreshold = 3.0f;  // squared at the first frame
    float lowPassFilterFactor = 0.0f;
    Vector3 lowPassValue;

    void Start() override;
    void Update() override;
};

}  // namespace game
