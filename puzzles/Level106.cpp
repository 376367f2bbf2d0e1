/*
 * Turns the hat by the angle the pointer sweeps round its centre, then follows a chain of trigger
 * events to the win. The press handler sets hatPressing and the starting vector, and Update adds
 * each frame's sweep until the hat locks upside down. Locking enables the hat's collider, which
 * lets the hair enter it; the hat is then replaced by hatWithHair, whose own trigger ends the
 * level.
 */
#include "puzzles/Level106.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level106::Start() {
    cam = Camera::main();
    if (hat) {
        hat->onPress.AddListener([this] {
            hatPressing = true;
            mousePos = puzzles::PointerWorld(*hat);
            dragStartVec = mousePos - hat->transform()->position();
        });
        hat->onRelease.AddListener([this] { hatPressing = false; });
        if (auto* emitter = hat->GetComponent<TriggerEmitter>()) {
            emitter->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
                puzzles::Snap();
                hat->gameObject()->SetActive(false);
                other.gameObject()->SetActive(false);
                if (hatWithHair) hatWithHair->gameObject()->SetActive(true);
            });
        }
    }
    if (hatWithHair) {
        hatWithHair->OnTriggerEnter2d.AddListener([this](Collider2D&) {
            if (auto* drag = hatWithHair->GetComponent<DraggableItem>()) drag->SetEnabled(false);
            if (girl) girl->SetSprite(girlHappy);
            if (smileSound) smileSound->SetActive(true);
            hatWithHair->gameObject()->SetActive(false);
            puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
        });
    }
    if (hair) {
        hair->DragStartedEvent.AddListener([this] {
            // The scene draws the hair at 0.9 opacity; it turns solid once it is lifted off, and
            // the girl is shown bald.
            if (auto* picture = hair->GetComponent<Image>()) picture->SetColor(Color(1, 1, 1, 1));
            if (girl) girl->SetSprite(girlBald);
        });
    }
    StartCoroutine(Cry());
}

// The first cry plays at once because the wait comes after it. The co_await also hands control
// back; without it the loop would never end.
Routine Level106::Cry() {
    while (true) {
        if (auto* source = GetComponent<AudioSource>()) source->Play();
        co_await WaitForSeconds{5.0f};
    }
}

void Level106::Update() {
    if (!hat) return;
    mousePos = puzzles::PointerWorld(*hat);
    if (!hatPressing) return;
    const Vector3 a = dragStartVec;
    const Vector3 b = mousePos - hat->transform()->position();
    float angle = 0.0f;
    const float lengths = a.magnitude() * b.magnitude();
    // With the pointer on the hat's centre there is no direction to measure, so the angle stays 0
    // and nothing is divided by zero.
    if (lengths >= 1e-15f) {
        // Rounding can carry the quotient slightly past 1, where acos returns NaN.
        const float cosine = Mathf::Clamp(Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
        angle = std::acos(cosine) * Mathf::Rad2Deg;
        // acos gives no direction, so the cross product supplies the sign: from (1, 0) to (0, -1)
        // it is -1, which makes the angle -90, a clockwise turn.
        if (a.x * b.y - a.y * b.x < 0.0f) angle = -angle;
    }
    Transform* t = hat->transform();
    const float turn = ExtensionMethods::ClampAngle0360(t->localEulerAngles().z + angle);
    t->SetLocalEulerAngles({0, 0, turn});
    // The next frame measures from here; keeping the vector from the press would add the whole
    // sweep again every frame.
    dragStartVec = b;
    const float now = t->localEulerAngles().z;
    // Within 10 degrees of upside down the hat snaps to exactly 180, and with its button off it
    // can no longer be turned.
    if (now >= 170.0f && now <= 190.0f) {
        hat->SetEnabled(false);
        hatPressing = false;
        t->SetLocalEulerAngles({0, 0, 180.0f});
        if (auto* box = hat->GetComponent<BoxCollider2D>()) box->SetEnabled(true);
    }
}

}  // namespace game
