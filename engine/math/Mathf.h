#pragma once
// Float maths as the game's scripts use it. Conventions kept on purpose:
// - Clamp tests the lower bound first (never std::clamp, which forbids lo > hi): with crossed
//   bounds Clamp(10, 5, 1) is 1 and Clamp(3, 5, 1) is 5.
// - Epsilon is the smallest positive float (a denormal), not FLT_EPSILON.
// - Round rounds half to even, as the scripts' runtime did.
#include <cmath>
#include <cstdint>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.401298e-45f;
inline constexpr float Infinity = __builtin_huge_valf();
inline constexpr float NegativeInfinity = -__builtin_huge_valf();

inline float Abs(float v) { return std::fabs(v); }
inline int Abs(int v) { return v < 0 ? -v : v; }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
inline float Sqrt(float v) { return std::sqrt(v); }
inline float Pow(float b, float e) { return std::pow(b, e); }
inline float Sin(float r) { return std::sin(r); }
inline float Cos(float r) { return std::cos(r); }
inline float Tan(float r) { return std::tan(r); }
inline float Asin(float v) { return std::asin(v); }
inline float Acos(float v) { return std::acos(v); }
inline float Atan(float v) { return std::atan(v); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Exp(float v) { return std::exp(v); }
inline float Log(float v) { return std::log(v); }
inline float Log10(float v) { return std::log10(v); }
inline float Floor(float v) { return std::floor(v); }
inline float Ceil(float v) { return std::ceil(v); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
inline float Round(float v) { return std::nearbyint(v); }  // default rounding mode: half to even
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

inline float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
inline int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

inline bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

inline float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

// Shortest difference between two angles in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

inline float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Critically damped spring towards target; velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime);

// atan2 in degrees.
inline float Atan2Deg(float y, float x) { return std::atan2(y, x) * Rad2Deg; }

}  // namespace engine::Mathf
