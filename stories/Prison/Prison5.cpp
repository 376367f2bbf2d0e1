/*
 * Chains three drags into one solution: donuts on the cook bring out the loaf, the chisel on the
 * loaf sets isChiselHidden, and the loaf on the tray wins once that flag is set. Each handler
 * picks its target by the collider's object name.
 */
#include "stories/Prison/Prison5.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Prison5::Start() {
    donuts->OnTriggerEnter2d.AddListener(this, &Prison5::DonutsTouched);
    chisel->OnTriggerEnter2d.AddListener(this, &Prison5::ChiselTouched);
    bread->GetComponent<TriggerEmitter>()->OnTriggerEnter2d.AddListener(this, &Prison5::BreadTouched);
}

void Prison5::DonutsTouched(Collider2D& other) {
    if (other.name() != "donutTrig") return;
    AudioManager::PlaySnap();
    donuts->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(kas.get(), kas2.get());
    bread->gameObject()->SetActive(true);
    // The offset is relative: a random (0.6, -0.8) moves a loaf at (0, 250) to (60, 170).
    Tweens::AnchorPos(bread.get(), Random::insideUnitCircle() * 100.0f, 0.75f).SetRelative();
}

void Prison5::ChiselTouched(Collider2D& other) {
    if (other.name() != "bread") return;
    ExtensionMethods::Play(hideAudio, false);
    chisel->GetComponent<DraggableItem>()->SetEnabled(false);
    // Aims at the loaf's position at the moment of contact.
    Tweens::Move(chisel->transform(), other.transform()->position(), 0.75f);
    Tweens::Scale(chisel->transform(), 0.0f, 0.75f);
    // Set at once, so the loaf can win before the 0.75 s shrink ends.
    isChiselHidden = true;
}

void Prison5::BreadTouched(Collider2D& other) {
    if (other.name() != "breadTrig" || !isChiselHidden) return;
    AudioManager::PlaySnap();
    bread->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    Win(nullptr, 1.5f);
}

}  // namespace game
