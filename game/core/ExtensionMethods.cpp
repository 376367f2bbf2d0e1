/*
 * Stateless helpers for delayed calls, sounds, value mapping, vectors, angles and canvas
 * positions. A delayed call becomes a coroutine on the component passed in, and a delayed sound
 * takes that same route with the audio manager as its host. The clamped and degree variants build
 * on their plain counterparts, so a change to a plain formula reaches them as well.
 */
#include "game/core/ExtensionMethods.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"

namespace game {

namespace {
// The action is taken by value because a coroutine keeps its parameters in its own frame: a
// reference could be dead by the time the wait ends.
Routine WaitThenCall(float waitTime, std::function<void()> action) {
    co_await WaitForSeconds{waitTime};
    action();
}
}  // namespace

Coroutine ExtensionMethods::WaitAndDo(Behaviour* component, float waitTime, std::function<void()> action) {
    if (!component) return {};
    return component->StartCoroutine(WaitThenCall(waitTime, std::move(action)));
}

void ExtensionMethods::Play(const AudioClip& audioClip, bool stopOnSceneChange) {
    if (AudioManager* am = AudioManager::instance()) am->Play(audioClip, stopOnSceneChange);
}

void ExtensionMethods::Play(const AudioClip& audioClip, float delay) {
    AudioManager* am = AudioManager::instance();
    if (!am) return;
    // The clip is copied into the action, as the caller's reference need not outlive the delay,
    // and the manager is looked up again when the delay ends.
    WaitAndDo(am, delay, [audioClip] {
        if (AudioManager* m = AudioManager::instance()) m->Play(audioClip, false);
    });
}

void ExtensionMethods::ReplaceWith(GameObject* go, GameObject* other) {
    if (go) go->SetActive(false);
    if (other) other->SetActive(true);
}

// Linear and unbounded: 5 from 0..10 onto 100..200 gives 150, and 15 gives 250. baseMin and
// baseMax must differ, since their difference is the divisor.
float ExtensionMethods::Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    return (baseCurrent - baseMin) / (baseMax - baseMin) * (targetMax - targetMin) + targetMin;
}

// Expects targetMin <= targetMax. For a falling mapping, keep the range rising and call
// MapClampedInverse.
float ExtensionMethods::MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    float v = Map(baseCurrent, baseMin, baseMax, targetMin, targetMax);
    if (v < targetMin) return targetMin;
    if (v > targetMax) return targetMax;
    return v;
}

// Mirrors Map: baseMin lands on targetMax, so 2 from 0..10 onto 0..100 gives 80.
float ExtensionMethods::MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    return (1.0f - (baseCurrent - baseMin) / (baseMax - baseMin)) * (targetMax - targetMin) + targetMin;
}

float ExtensionMethods::MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin,
                                          float targetMax) {
    float v = MapInverse(baseCurrent, baseMin, baseMax, targetMin, targetMax);
    if (v < targetMin) return targetMin;
    if (v > targetMax) return targetMax;
    return v;
}

// An explicit 0 counts as given; only an empty optional keeps the old channel.
Color ExtensionMethods::Set(Color c, std::optional<float> r, std::optional<float> g, std::optional<float> b,
                            std::optional<float> a) {
    return {r.value_or(c.r), g.value_or(c.g), b.value_or(c.b), a.value_or(c.a)};
}

Vector2 ExtensionMethods::Set(Vector2 c, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(c.x), y.value_or(c.y)};
}

Vector3 ExtensionMethods::Set(Vector3 c, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    return {x.value_or(c.x), y.value_or(c.y), z.value_or(c.z)};
}

Vector3 ExtensionMethods::SetNoDepth(Vector3 c, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(c.x), y.value_or(c.y), 0.0f};
}

// With y pointing up, positive degrees turn counterclockwise: (1, 0) by 90 gives about (0, 1).
Vector2 ExtensionMethods::Rotate(Vector2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 ExtensionMethods::RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }

Vector2 ExtensionMethods::DegreeToVector2(float degree) { return RadianToVector2(degree * Mathf::Deg2Rad); }

namespace {
// Far from zero, whole turns are taken off at once (exactly, as the loops below would), keeping
// the sign so the loops end on the same side: a huge angle would otherwise loop for ever.
float TakeOffTurns(float angle) {
    // For 7300, fmod leaves 100 and the added turn makes 460, which ClampAngle0360 brings down to
    // 100. For 7200 it gives 360, the same end as subtracting turn by turn.
    if (angle > 3600.0f || angle < -3600.0f) return std::fmod(angle, 360.0f) + std::copysign(360.0f, angle);
    return angle;
}
}  // namespace

Vector2 ExtensionMethods::ScreenToCanvasPoint(const RectTransform* canvas, Vector2 screenPoint, bool isScreenSpace) {
    if (isScreenSpace)
        return screenPoint - Vector2(static_cast<float>(Screen::width()) / 2.0f, static_cast<float>(Screen::height()) / 2.0f);
    if (!canvas) return screenPoint;
    float s = canvas->localScale().x;
    // A zero scale would divide by zero, so it counts as 1.
    if (s == 0.0f) s = 1.0f;
    return (screenPoint - canvas->anchoredPosition()) / s;
}

Tween ExtensionMethods::DOAnchorPosPath(RectTransform* target, std::vector<Vector3> path, float duration,
                                        PathType pathType, PathMode, int resolution, std::optional<Color>) {
    return Tweens::AnchorPath(target, std::move(path), duration, pathType, resolution < 1 ? 1 : resolution);
}

float ExtensionMethods::ClampAngle0360(float angle) {
    // Adding or subtracting 360 leaves infinity unchanged, so the loops below would never end on
    // it.
    if (!std::isfinite(angle)) return angle;
    angle = TakeOffTurns(angle);
    while (angle < 0.0f) angle += 360.0f;
    while (angle > 360.0f) angle -= 360.0f;
    return angle;
}

float ExtensionMethods::ClampAngle_180(float angle) {
    if (!std::isfinite(angle)) return angle;
    angle = TakeOffTurns(angle);
    while (angle < -180.0f) angle += 360.0f;
    while (angle > 180.0f) angle -= 360.0f;
    return angle;
}

}  // namespace game
