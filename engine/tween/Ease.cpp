/*
 * Maps a tween's progress t to an eased fraction. EvaluateEase pins both ends, resolves the shared
 * overshoot parameter and picks the curve; the helpers above it supply the bounce, elastic and
 * power families and count on t lying strictly between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.0f;

// Four parabolas share the factor 7.5625, which is 2.75 squared, so each meets the next at height
// 1. The second is centred at 1.5/2.75 and reaches 0.5/2.75 to either side: 0.25 + 0.75 = 1.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Penner's elastic, on t in (0, 1).
float ElasticParams(float amplitude, float period, float defaultPeriod, float& a, float& s) {
    float p = period > 0.0f ? period : defaultPeriod;
    a = amplitude;
    // asin(1/a) has no value for a below 1, so the amplitude is raised to 1, where the shift is a
    // quarter period.
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        // This shift makes a * sin(2 pi s / p) equal 1, so OutElastic starts at 0 and InElastic
        // ends at 1. With a = 2 and p = 0.3, s is 0.025.
        s = p / (2.0f * kPi) * std::asin(1.0f / a);
    }
    return p;
}

float InElastic(float t, float amplitude, float period) {
    float a, s;
    float p = ElasticParams(amplitude, period, 0.3f, a, s);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p));
}

float OutElastic(float t, float amplitude, float period) {
    float a, s;
    float p = ElasticParams(amplitude, period, 0.3f, a, s);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    float a, s;
    float p = ElasticParams(amplitude, period, 0.45f, a, s);
    // Progress now runs from -1 to 1; both halves give 0.5 at the middle.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p));
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) * 0.5f + 1.0f;
}

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// In, Out and InOut of t^n.
float InPow(float t, int n) { return Power(t, n); }
float OutPow(float t, int n) { return 1.0f - Power(1.0f - t, n); }
float InOutPow(float t, int n) {
    // The factor 2^(n-1) makes the halves meet at 0.5. For n = 3, t = 0.25 gives 4 * 0.015625 =
    // 0.0625, and t = 0.75 gives 0.9375.
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    // The exponential and elastic formulas miss their ends slightly (InExpo gives 1/1024 at 0), so
    // the ends are returned exactly.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const bool defaulted = overshoot < 0.0f;
    if (defaulted) overshoot = kDefaultOvershoot;
    // One parameter serves two families: Back reads it as overshoot, Elastic as amplitude. A
    // negative value selects each family's own default.
    const float amplitude = defaulted ? 1.0f : overshoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                            : 0.5f * (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f);
        case Ease::InElastic: return InElastic(t, amplitude, period);
        case Ease::OutElastic: return OutElastic(t, amplitude, period);
        case Ease::InOutElastic: return InOutElastic(t, amplitude, period);
        // Negative while t is below overshoot / (overshoot + 1): with overshoot 2, t = 0.5 gives
        // -0.125. Callers must accept results outside 0 to 1.
        case Ease::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            float s = overshoot * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            // The second half runs u from -1 to 0; at the join both formulas give 0.5, whatever s
            // is.
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // An ease value without a case above falls back to linear.
    return t;
}

}  // namespace engine
