/*
 * Makes the flowers bloom when the sun is uncovered and the valve is in place, in either order.
 * The trigger that completes the pair starts a one-second wait for Bloom, which tests both flags
 * again before it wins. The valve depends on the cow, since OnCowPress is what makes its picture
 * respond to touch.
 */
#include "stories/Emily/Emily5.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Emily5::Start() {
    if (cloud) {
        cloud->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.name() == "sunTrig") isSunOpen = false;
        });
        cloud->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (other.name() != "sunTrig") return;
            isSunOpen = true;
            if (isValveOpen) ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Bloom(); });
        });
    }
    if (cowSleeping) cowSleeping->onPress.AddListener(this, &Emily5::OnCowPress);
    if (valve) valve->OnTriggerEnter2d.AddListener(this, &Emily5::OnValve);
}

void Emily5::Update() {
    if (timer <= 0.0f) return;
    timer -= Time::deltaTime();
    if (timer <= 0.0f) count = 0;
}

// The first press wakes the cow and starts a one-second window. Further presses inside it only
// raise count, until Update sets it back to 0.
void Emily5::OnCowPress() {
    if (count != 0) {
        ++count;
        return;
    }
    timer = 1.0f;
    count = 1;
    ExtensionMethods::Play(cowPokeAudio, false);
    ExtensionMethods::ReplaceWith(cowSleeping->gameObject(), cowAwake.get());
    // The handle was under the cow: now it can be taken.
    if (valve && valve->transform()->childCount() > 0)
        if (auto* picture = valve->transform()->GetChild(0)->gameObject()->GetComponent<Image>()) picture->raycastTarget = true;
}

void Emily5::OnValve(Collider2D& other) {
    if (other.name() != "valveTrig") return;
    // Emitter and drag go off before the snap, so the handle stays put and the water is turned on
    // once.
    valve->SetEnabled(false);
    if (auto* drag = valve->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    valve->transform()->SetPosition(other.transform()->position());
    level::Show(water, true);
    if (waterAS) waterAS->Play();
    ExtensionMethods::Play(muslukAudio, false);
    isValveOpen = true;
    if (isSunOpen) ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Bloom(); });
}

void Emily5::Bloom() {
    // Things can change during the wait: the cloud may be back over the sun, or, moved off twice
    // within a second, may have queued two calls. The flags stop the first case and over the
    // second.
    if (over || !isSunOpen || !isValveOpen) return;
    over = true;
    for (const auto& sprout : spouts) level::Show(sprout, false);
    for (const auto& flower : flowers) {
        if (!flower) continue;
        flower->SetActive(true);
        flower->transform()->SetLocalScale(Vector3::zero());
        Tweens::Scale(flower->transform(), 1.0f, 1.0f).SetEase(Ease::OutBack);
    }
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        if (emilyFace) emilyFace->SetSprite(emilyHappy);
        ExtensionMethods::Play(winAudio, false);
    });
    ExtensionMethods::Play(flowerAudio, false);
    level::Win(transform(), 1.5f);
}

}  // namespace game
