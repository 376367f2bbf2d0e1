#pragma once
// A keyframed curve, as scene data gives it: keys with a time, a value and in/out tangents
// (slopes), evaluated piecewise as cubic Hermite segments. Before the first key and after the
// last the curve holds the end values. An infinite tangent makes the segment a step.
// Used as a tween ease: the curve's time range is stretched over the tween's duration.
#include <initializer_list>
#include <vector>

namespace engine {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class KeyframeCurve {
public:
    KeyframeCurve() = default;
    // Keys in any order; they are kept sorted by time.
    KeyframeCurve(std::initializer_list<CurveKey> keys);
    explicit KeyframeCurve(std::vector<CurveKey> keys);

    void AddKey(CurveKey key);
    const std::vector<CurveKey>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // 0 with no keys.
    float Evaluate(float time) const;

private:
    void Sort();
    std::vector<CurveKey> keys_;
};

}  // namespace engine
