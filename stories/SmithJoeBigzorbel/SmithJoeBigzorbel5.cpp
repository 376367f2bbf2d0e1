/*
 * Turns a lever through three positions, each with its own button, so that pressing one handle
 * shows the next and switches doors and lights to match. The cycle runs from OnHandle1 to
 * OnHandle2 to OnHandle3 and back to the first handle. OnBrokenLight can swap the lamps at any
 * point and only sets door1Fixed; OnHandle3 is the one place that reads it, so the win comes when
 * the lever returns to position 1.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel5.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

namespace {
void ShowAll(const std::vector<Ref<GameObject>>& objects, bool on) {
    for (const auto& go : objects) level::Show(go, on);
}
}  // namespace

void SmithJoeBigzorbel5::Start() {
    if (light3) {
        // Saved before any drag, because by the time the lamps touch, light3 is no longer at its
        // starting place.
        light3Sp = light3->transform()->position();
        light3->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
    }
    if (handle1) handle1->onPress.AddListener(this, &SmithJoeBigzorbel5::OnHandle1);
    if (handle2) handle2->onPress.AddListener(this, &SmithJoeBigzorbel5::OnHandle2);
    if (handle3) handle3->onPress.AddListener(this, &SmithJoeBigzorbel5::OnHandle3);
    if (brokenLight) brokenLight->OnTriggerEnter2d.AddListener(this, &SmithJoeBigzorbel5::OnBrokenLight);
}

void SmithJoeBigzorbel5::OnHandle1() {
    ExtensionMethods::ReplaceWith(handle1->gameObject(), handle2->gameObject());
    ExtensionMethods::ReplaceWith(doorOpen1.get(), doorOpen2.get());
    ExtensionMethods::Play(kapiAcilma, false);
    level::Show(light1, false);
    ShowAll(lights2, true);
}

void SmithJoeBigzorbel5::OnHandle2() {
    ExtensionMethods::ReplaceWith(handle2->gameObject(), handle3->gameObject());
    ExtensionMethods::ReplaceWith(doorOpen2.get(), doorOpen3.get());
    ExtensionMethods::Play(kapiAcilma, false);
    ShowAll(lights2, false);
    ShowAll(lights3, true);
}

// Without the swap this returns with handle 1 showing again, so the player can go round as often
// as needed. A swap made while handle 1 shows still takes three presses to count.
void SmithJoeBigzorbel5::OnHandle3() {
    ExtensionMethods::ReplaceWith(handle3->gameObject(), handle1->gameObject());
    level::Show(doorOpen3, false);
    ShowAll(lights3, false);
    if (!door1Fixed) return;  // every door shut and dark: round again
    level::Show(light1, true);
    level::Show(doorOpen1, true);
    ExtensionMethods::Play(kapiAcilma, false);
    // The handle stays in view but no longer answers, so the lever can't leave door 1 after the
    // win.
    handle1->SetEnabled(false);
    ExtensionMethods::ReplaceWith(faces[0].get(), faces[1].get());
    Win(transform(), 1.5f);
}

void SmithJoeBigzorbel5::OnBrokenLight(Collider2D& other) {
    if (other.name() != "light3") return;
    light3->SetEnabled(false);
    // The lamps trade places.
    light3->transform()->SetPosition(brokenLight->transform()->position());
    brokenLight->transform()->SetPosition(light3Sp);
    door1Fixed = true;
    AudioManager::PlaySnap();
}

}  // namespace game
