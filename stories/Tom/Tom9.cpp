/*
 * Fills the smell picture from the slider every frame and wakes Tom once the value reaches 0.98.
 * The flag over is set first on waking, so the later frames return at once and the swap, the sound
 * and the win happen a single time. PlayAudio and StopAudio stand apart from this and do nothing
 * without an AudioManager.
 */
#include "stories/Tom/Tom9.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"

namespace game {

void Tom9::PlayAudio() {
    if (AudioManager* audio = AudioManager::instance()) audio->Play(smellAudio, false);
}

void Tom9::StopAudio() {
    if (AudioManager* audio = AudioManager::instance()) audio->Stop(smellAudio);
}

void Tom9::Update() {
    if (over || !slider) return;
    if (image) image->SetFillAmount(slider->value());
    if (slider->value() < 0.98f) return;
    over = true;
    slider->SetEnabled(false);
    slider->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(tomSleeling.get(), tomAwake.get());
    ExtensionMethods::Play(miyavAudio, false);
    level::Win(transform(), 1.5f);
}

}  // namespace game
