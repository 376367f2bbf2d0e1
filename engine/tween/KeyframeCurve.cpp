/*
 * Finds the two keys around a time and blends them with a cubic Hermite segment; the filled
 * constructors and AddKey re-sort, because the binary search needs time order.
 */
#include "engine/tween/KeyframeCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

KeyframeCurve::KeyframeCurve(std::initializer_list<CurveKey> keys) : keys_(keys) { Sort(); }

KeyframeCurve::KeyframeCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) { Sort(); }

void KeyframeCurve::AddKey(CurveKey key) {
    keys_.push_back(key);
    Sort();
}

void KeyframeCurve::Sort() {
    // The stable sort leaves keys with equal times in the order they were given.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float KeyframeCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *it;
    const CurveKey& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Slopes are per unit of time, so dt scales them to s. Flat keys (0, 0) and (2, 10) at time 1
    // give s = 0.5 and the value 5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
