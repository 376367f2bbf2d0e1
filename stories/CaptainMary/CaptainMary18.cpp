/*
 * Dresses the captain and, on a tap, picks her jump from what she wears. Start ties each piece to
 * its worn picture, whose enabled flag is the only record of what is on. OnMary reads those flags,
 * and events in the chosen clip call WinGame or ResetGame to end the level.
 */
#include "stories/CaptainMary/CaptainMary18.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void CaptainMary18::Start() {
    ExtensionMethods::AddListenerOnce(mary->onPress, [this] { OnMary(); });
    // Each place takes one piece: the first of its two to arrive.
    Wire(corr1, corr1Snapped, wrong4Snapped);
    Wire(wrong4, wrong4Snapped, corr1Snapped);
    Wire(corr2, corr2Snapped, wrong3Snapped);
    Wire(wrong3, wrong3Snapped, corr2Snapped);
}

void CaptainMary18::Wire(const Ref<TriggerEmitter>& piece, const Ref<Image>& snapped, const Ref<Image>& rivalSnapped) {
    piece->OnTriggerEnter2d.AddListener([piece, snapped, rivalSnapped](Collider2D& other) {
        if (!snapped || other.gameObject() != snapped->gameObject()) return;
        piece->gameObject()->SetActive(false);
        AudioManager::PlaySnap();
        snapped->SetEnabled(true);
        // The rival piece reacts only to this object, so making it inactive leaves that piece
        // nothing to touch.
        if (rivalSnapped) rivalSnapped->gameObject()->SetActive(false);
    });
}

void CaptainMary18::OnMary() {
    for (const Ref<DraggableItem>& item : items)
        if (item) item->SetEnabled(false);
    anim->SetEnabled(true);
    const bool head = corr1Snapped->enabled();
    const bool feet = corr2Snapped->enabled();
    // The head is judged first: hat and flippers give lose1, helmet and boots give lose2.
    anim->Play(head && feet ? "win" : head ? "lose2" : "lose1");
    if (auto* source = GetComponent<AudioSource>()) source->Play();
}

void CaptainMary18::WinGame() { Win(nullptr, 1.5f); }

void CaptainMary18::ResetGame() { Res(0.0f); }

void CaptainMary18::PlayDisappearAudio() {
    ExtensionMethods::Play(disappearAudio, false);
    StopOwnSound();
}

void CaptainMary18::PlayFallAudio() {
    ExtensionMethods::Play(falAudio, false);
    StopOwnSound();
}

// The scene sets this source to loop, so what OnMary started plays on until a clip event leads
// here.
void CaptainMary18::StopOwnSound() {
    if (auto* source = GetComponent<AudioSource>()) source->Stop();
}

}  // namespace game
