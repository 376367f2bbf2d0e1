/*
 * Start seeds the filter with the current reading; each Update first moves the filter, then
 * compares the reading with it.
 */
#include "game/kit/ShakeDetector.h"

#include "engine/input/Input.h"

namespace game {

void ShakeDetector::Start() {
    shakeDetectionThreshold *= shakeDetectionThreshold;
    // With the defaults, (1/60) / 5 is about 0.0033 per frame, so the filter follows slowly and a
    // sudden jolt stands out.
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    lowPassValue = Input::acceleration();
}

void ShakeDetector::Update() {
    Vector3 acceleration = Input::acceleration();
    lowPassValue = Vector3::Lerp(lowPassValue, acceleration, lowPassFilterFactor);
    Vector3 delta = acceleration - lowPassValue;
    if (delta.sqrMagnitude() >= shakeDetectionThreshold) onShake.Invoke();
}

}  // namespace game
