/*
 * Runs a lock in two stages. OnHole waits for a collider named "t", then shows t2 in place of the
 * hole, and t2 being active is what lets Update start comparing the three rings. Once neighbouring
 * rings have stayed within the threshold for more than a second, Update wins the level and stops
 * the rings turning.
 */
#include "stories/CaptainMary/CaptainMary14.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/ButtonTrigger.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMaryLooks.h"

namespace game {

void CaptainMary14::Start() {
    hole->OnTriggerEnter2d.AddListener(this, &CaptainMary14::OnHole);
    for (const Ref<Transform>& ring : {ring1, ring2, ring3}) {
        // A ring on a collider takes its press through a ButtonTrigger, one on the canvas
        // through a ButtonExtended; either drives its RotateableItem.
        IButton* press = ring->GetComponent<ButtonTrigger>();
        if (!press) press = ring->GetComponent<ButtonExtended>();
        if (press) press->onPress.AddListener([this] { ExtensionMethods::Play(rotateAudio, false); });
    }
}

void CaptainMary14::OnHole(Collider2D& other) {
    if (other.name() != "t") return;
    other.gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(hole->gameObject(), t2.get());
    AudioManager::PlaySnap();
}

void CaptainMary14::Update() {
    if (!t2 || !t2->activeSelf() || over) return;
    // The rings' marks as they show on the screen: their right directions without the depth.
    auto flat = [](const Ref<Transform>& ring) {
        const Vector3 r = ring->right();
        return Vector2{r.x, r.y};
    };
    // Only neighbours are compared, and no fixed direction is asked for. Rings at 0, 9 and 18
    // degrees give a = 9 and b = 9, which passes a threshold of 10 although the outer two are 18
    // apart.
    const float a = Vector2::Angle(flat(ring1), flat(ring2));
    const float b = Vector2::Angle(flat(ring2), flat(ring3));
    if (!(a < threshold && b < threshold)) {
        // One frame out of line discards the time gathered so far, so a quick sweep past the right
        // spot does not open the lock.
        timer = 0.0f;
        return;
    }
    timer += Time::deltaTime();
    if (timer <= 1.0f) return;
    Win(nullptr, 1.5f);
    SetRingsTurnable(false);
    over = true;
    mary::Swap(face1, face2);
    ExtensionMethods::Play(openAudio, false);
}

void CaptainMary14::SetRingsTurnable(bool on) {
    for (const Ref<Transform>& ring : {ring1, ring2, ring3})
        if (auto* turn = ring->GetComponent<RotateableItem>()) turn->SetEnabled(on);
}

}  // namespace game
