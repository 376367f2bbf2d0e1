/*
 * While the minute hand is held, Update turns the finger's place into an angle, HandRotation
 * rounds it to an hour mark, and the hand jumps there. Reaching rotation 0 wins and stops further
 * turning.
 */
#include "puzzles/Level180.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

// Each mark owns the 30 degrees around it. A finger at 90 falls in 75 to 105, so k is 3 and the
// result 270; at -90, k is 9 and the result 90.
float Level180::HandRotation(float a) {
    if (a > 165.0f || a < -165.0f) return 180.0f;
    for (int k = 1; k <= 5; ++k) {
        const float lo = 15.0f + 30.0f * static_cast<float>(k - 1);
        if (a > lo && a < lo + 30.0f) return 360.0f - 30.0f * static_cast<float>(k);
    }
    for (int k = 7; k <= 11; ++k) {
        const float lo = -165.0f + 30.0f * static_cast<float>(k - 7);
        if (a > lo && a < lo + 30.0f) return 360.0f - 30.0f * static_cast<float>(k);
    }
    return 0.0f;  // twelve, and every border
}

void Level180::Awake() {
    cam = Camera::main();
    if (!yelkovan) return;
    yelkovan->onPress.AddListener([this] {
        pressing = true;
        if (ses) ses->Play();
    });
    yelkovan->onRelease.AddListener([this] {
        pressing = false;
        if (ses) ses->Stop();
    });
}

void Level180::Update() {
    if (!pressing || over || !cam || !yelkovan) return;
    const Vector3 w = cam->ScreenToWorldPoint(Input::mousePosition());
    const Vector2 p{w.x, w.y};
    float a = 0.0f;
    if (p.magnitude() >= 1e-15f) {
        // Rounding could push the ratio just past 1, where acos gives NaN. Since acos only covers
        // 0 to 180, the sign of x then tells left from right.
        const float cosine = Mathf::Clamp(p.y / p.magnitude(), -1.0f, 1.0f);
        a = std::acos(cosine) * Mathf::Rad2Deg;
        if (p.x < 0.0f) a = -a;
    }
    const float rotation = HandRotation(a);
    yelkovan->transform()->SetLocalEulerAngles({0.0f, 0.0f, rotation});
    if (rotation == 0.0f) {
        over = true;
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    }
}

}  // namespace game
