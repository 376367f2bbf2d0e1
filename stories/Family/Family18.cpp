/*
 * Turns noses dropped on faces into buttons and wins when all the buttons are held at the same
 * moment. Contact with a face makes its button pressable, and presses and releases then keep one
 * held flag per face in pressing. The win is checked on a press alone, since a release can't
 * complete the set.
 */
#include "stories/Family/Family18.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Family18::Start() {
    // Sized before the listeners are added, because they index it directly. A face whose button is
    // never pressed keeps its false and so holds back the win.
    pressing.assign(nosesPlaced.size(), false);
    for (size_t i = 0; i < noses.size(); ++i) {
        if (noses[i]) {
            TriggerEmitter* nose = noses[i].get();
            nose->OnTriggerEnter2d.AddListener([this, nose](Collider2D& other) { OnNose(*nose, other); });
        }
        if (i < nosesPlaced.size() && nosesPlaced[i]) {
            const int index = static_cast<int>(i);
            nosesPlaced[i]->onPress.AddListener([this, index] { OnPressed(index); });
            nosesPlaced[i]->onRelease.AddListener([this, index] { pressing[static_cast<size_t>(index)] = false; });
        }
    }
}

void Family18::OnNose(TriggerEmitter& nose, Collider2D& other) {
    if (other.name().find("nosePlaced") == std::string::npos) return;
    AudioManager::PlaySnap();
    // A face that has its nose stops taking others, so a second nose isn't used up on it.
    other.SetEnabled(false);
    nose.gameObject()->SetActive(false);
    if (auto* image = other.GetComponent<Image>()) image->SetEnabled(true);
    if (auto* button = other.GetComponent<ButtonExtended>()) button->interactable = true;
    AudioManager::PlaySnap();
}

void Family18::OnPressed(int index) {
    ExtensionMethods::Play(burunAudio, false);
    pressing[static_cast<size_t>(index)] = true;
    // With three faces, true, true, false returns here; the third press goes on only if the first
    // two are still down.
    if (!std::all_of(pressing.begin(), pressing.end(), [](bool held) { return held; })) return;
    // The buttons are locked before the win is called, so further presses can't call it again.
    for (const auto& placed : nosesPlaced)
        if (placed) placed->interactable = false;
    level::Win(transform(), 1.0f);
    if (auto* source = GetComponent<AudioSource>()) source->Stop();
    ExtensionMethods::Play(happyAudio, false);
    for (const auto& go : sad) level::Show(go, false);
    for (const auto& go : happy) level::Show(go, true);
}

}  // namespace game
