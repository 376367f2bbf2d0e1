/*
 * Runs a chain of swaps driven by two inputs, phone rotation and fish triggers. Turning the phone
 * to landscape replaces eskimo1 with eskimo2, while fish1 reaching "fishTrig" gives way to fish2
 * and later fish3. The level is won when fish3 meets the collider named "eskimo2".
 */
#include "stories/Betty/Betty16.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty16::Start() {
    if (fish1) fish1->OnTriggerEnter2d.AddListener(this, &Betty16::OnFish);
    if (fish3) fish3->OnTriggerEnter2d.AddListener(this, &Betty16::OnFreshFish);
}

// He turns with the phone once, and stays turned.
void Betty16::Update() {
    // The visibility of eskimo1 doubles as the state here: no separate flag records that the turn
    // has happened.
    if (over || !level::Shown(eskimo1)) return;
    const DeviceOrientation o = GameManager::orientation();
    if (o != DeviceOrientation::LandscapeLeft && o != DeviceOrientation::LandscapeRight) return;
    ExtensionMethods::ReplaceWith(eskimo1.get(), eskimo2.get());
    ExtensionMethods::Play(rotateAudio, false);
}

void Betty16::OnFish(Collider2D& other) {
    if (other.name() != "fishTrig") return;
    ExtensionMethods::ReplaceWith(fish1->gameObject(), fish2.get());
    AudioManager::PlaySnap();
    // fish2 stays up for two seconds before fish3, the one whose trigger can win, takes its place.
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
        if (fish3) ExtensionMethods::ReplaceWith(fish2.get(), fish3->gameObject());
    });
}

void Betty16::OnFreshFish(Collider2D& other) {
    if (other.name() != "eskimo2") return;
    fish3->SetEnabled(false);
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    ExtensionMethods::Play(wakeAudio, false);
    level::Show(zz, false);
    level::Win(transform(), 1.5f);
}

}  // namespace game
