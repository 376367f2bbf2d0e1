/*
 * Pressing the shut fridge swaps in the open one, the basin touching trig1 swaps the girl for the
 * one standing in it, and the jug touching trig2 pours and wins. The order holds without a flag:
 * the scene puts trig2 under girl2, which stays inactive until the basin arrives.
 */
#include "stories/Fitness/Fitness5.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Fitness5::Start() {
    if (fridge1)
        fridge1->onPress.AddListener([this] {
            ExtensionMethods::ReplaceWith(fridge1->gameObject(), fridge2.get());
            ExtensionMethods::Play(openFridgeAudio, false);
        });
    if (legen) legen->OnTriggerEnter2d.AddListener(this, &Fitness5::OnBasin);
    if (water) water->OnTriggerEnter2d.AddListener(this, &Fitness5::OnWater);
}

void Fitness5::OnBasin(Collider2D& other) {
    if (other.name() != "trig1") return;
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(girl1.get(), girl2.get());
    legen->gameObject()->SetActive(false);
}

void Fitness5::OnWater(Collider2D& other) {
    // Both fills are indexed below, so a shorter list returns before the jug is swapped.
    if (other.name() != "trig2" || waterInLegen.size() < 2) return;
    ExtensionMethods::ReplaceWith(water->gameObject(), water2.get());
    ExtensionMethods::Play(waterAudio, false);
    Tweens::ColorTo(waterInLegen[0].get(), {1, 1, 1, 1}, 1.5f);
    // The second fill decides; the first runs alongside.
    Tweens::ColorTo(waterInLegen[1].get(), {1, 1, 1, 1}, 1.5f).OnComplete([this] {
        // Runs when the fade ends, so the win, with its own 1.5 s delay, comes about 3 s after the
        // pour began.
        level::Show(water2, false);
        ExtensionMethods::ReplaceWith(face1.get(), face2.get());
        Win(nullptr, 1.5f);
    });
}

}  // namespace game
