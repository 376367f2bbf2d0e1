#pragma once
// The helpers every level uses.
#include <functional>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

// How a path tween would turn its target along the path. Our path tweens never turn their
// target, so every mode moves alike; the argument is kept for the callers.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

class ExtensionMethods {
public:
    // Calls `action` after `waitTime` seconds of game time, never in the frame of the call (even
    // for 0); the wait dies with the component's object, and the action then never runs.
    static Coroutine WaitAndDo(Behaviour* component, float waitTime, std::function<void()> action);

    // Plays a clip through the audio manager (nothing without one).
    static void Play(const AudioClip& audioClip, bool stopOnSceneChange);
    // After `delay` seconds, on the audio manager's object (so it outlives the scene).
    static void Play(const AudioClip& audioClip, float delay);

    // Deactivates `go`, then activates `other`.
    static void ReplaceWith(GameObject* go, GameObject* other);

    // `action` runs at the first raising only.
    template <class... Args, class F>
    static void AddListenerOnce(Event<Args...>& ev, F&& action) {
        ev.AddListener(std::function<void(Args...)>(std::forward<F>(action)), {.once = true});
    }

    static float Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
    static float MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
    static float MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
    static float MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);

    static Color Set(Color c, std::optional<float> r = {}, std::optional<float> g = {}, std::optional<float> b = {},
                     std::optional<float> a = {});
    static Vector2 Set(Vector2 c, std::optional<float> x = {}, std::optional<float> y = {});
    static Vector3 Set(Vector3 c, std::optional<float> x = {}, std::optional<float> y = {},
                       std::optional<float> z = {});
    static Vector3 SetNoDepth(Vector3 c, std::optional<float> x = {}, std::optional<float> y = {});
    static Vector2 Rotate(Vector2 v, float degrees);
    static Vector2 RadianToVector2(float radian);
    static Vector2 DegreeToVector2(float degree);

    // A screen point in canvas units: from the screen centre with isScreenSpace, otherwise from
    // the canvas's anchored position, divided by its horizontal scale on both axes. A missing
    // canvas counts as one at the origin with scale 1.
    static Vector2 ScreenToCanvasPoint(const RectTransform* canvas, Vector2 screenPoint, bool isScreenSpace);

    // 0 and 360 stay as they are. Infinite or NaN angles come back unchanged.
    static float ClampAngle0360(float angle);
    // -180 and 180 stay as they are. Infinite or NaN angles come back unchanged.
    static float ClampAngle_180(float angle);

    // Moves the anchored position along the points (read as (x, y, 0), x and y written back);
    // the tween's target is `target`. A resolution below 1 counts as 1; the colour is the
    // editor's path drawing and has no effect here.
    static Tween DOAnchorPosPath(RectTransform* target, std::vector<Vector3> path, float duration,
                                 PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D,
                                 int resolution = 10, std::optional<Color> gizmoColor = std::nullopt);
};

struct Mathf2 {
    static float MapValue(float baseValue, float baseMin, float baseMax, float targetMin, float targetMax) {
        return ExtensionMethods::Map(baseValue, baseMin, baseMax, targetMin, targetMax);
    }
};

}  // namespace game
