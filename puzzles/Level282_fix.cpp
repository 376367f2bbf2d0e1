/*
 * Fixes the car on the first contact with its trigger, whatever the collider is: the looks are
 * swapped, smoke, sound and text stop, and the win follows.
 */
#include "puzzles/Level282_fix.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level282_fix::Start() {
    if (!car) return;
    car->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        // Switched off first, so that a later touch can't start another win.
        car->SetEnabled(false);
        if (smoke) smoke->SetActive(false);
        ExtensionMethods::ReplaceWith(carSad.get(), carHappy.get());
        if (auto* source = GetComponent<AudioSource>()) source->Stop();
        if (auto* text = GetComponent<Text>()) text->SetEnabled(false);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
}

}  // namespace game
