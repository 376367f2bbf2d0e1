#pragma once
// The helpers every level uses.
#include <functional>
#include <optional>

#include "base/Event.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace game {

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

    // 0 and 360 stay as they are.
    static float ClampAngle0360(float angle);
    // -180 and 180 stay as they are.
    static float ClampAngle_180(float angle);
};

struct Mathf2 {
    static float MapValue(float baseValue, float baseMin, float baseMax, float targetMin, float targetMax) {
        return ExtensionMethods::Map(baseValue, baseMin, baseMax, targetMin, targetMax);
    }
};

}  // namespace game
