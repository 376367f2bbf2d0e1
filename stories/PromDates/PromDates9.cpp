/*
 * Runs a race between two endings. Headphones dropped on a guest go to OnGuest, which wins once
 * both guests dance; a swipe on the volume handle goes to SoundUp, which loses once the handle has
 * slid home. Both paths test and set over, so the first to finish decides the level.
 */
#include "stories/PromDates/PromDates9.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"

namespace game {

void PromDates9::Start() {
    if (AudioManager* audio = AudioManager::instance()) promdates::SetMusic(audio->musicParty, 0.4f);
    promdates::DragSounds(draggables, pickUp, {});
    if (soundHandle) soundHandle->onSwiped.AddListener([this] { SoundUp(); });
    if (headphoneButton) headphoneButton->onPress.AddListener([this] { TakeJacksHeadphones(); });
    // One handler serves both guests; the flag picks which set of fields it works on.
    if (brownEmitter) brownEmitter->OnTriggerEnter2d.AddListener([this](Collider2D& other) { OnGuest(other, true); });
    if (yellowEmitter) yellowEmitter->OnTriggerEnter2d.AddListener([this](Collider2D& other) { OnGuest(other, false); });
}

// The loss is not settled by the swipe but 0.5 s later, when the handle arrives, and over stays
// false until then. The result follows 2 s after that, so the crack at 1 s is seen first.
void PromDates9::SoundUp() {
    if (over || !soundHandle) return;
    promdates::MoveTo(soundHandle->transform(), soundHandleTarget.get(), 0.5f).OnComplete([this] {
        // Both dancing while the handle was still on its way: the party is already won.
        if (over) return;
        if (AudioManager* audio = AudioManager::instance())
            if (audio->musicSource) audio->musicSource->SetVolume(1.0f);
        over = true;
        Res(2.0f);
    });
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { promdates::Switch(windowCrack, true); });
    for (const Ref<Transform>& note : notes) {
        if (!note) continue;
        note->gameObject()->SetActive(true);
        // The scene builds the notes at scale 0.2, so they grow as they appear.
        Tweens::Scale(note.get(), Vector3{1.0f, 1.0f, 1.0f}, 1.0f);
    }
}

void PromDates9::TakeJacksHeadphones() {
    // The image's enabled flag also records whether Jack's pair has been taken off: the scene
    // starts it disabled, and a second press ends here.
    if (!dragHeadphone || dragHeadphone->enabled()) return;
    // Needs no null check, as this method is reached through the button's own press.
    headphoneButton->interactable = false;
    dragHeadphone->SetEnabled(true);
    promdates::Switch(jackHeadphoneLeft, false);
    promdates::Switch(jackHeadphoneRight, false);
}

void PromDates9::OnGuest(Collider2D& other, bool isBrown) {
    // Both pairs carry this same name, so either one suits either guest.
    if (over || !promdates::Named(other, "draggableHeadphone")) return;
    other.gameObject()->SetActive(false);
    // One pair a guest.
    (isBrown ? brownEmitter : yellowEmitter)->SetEnabled(false);
    const Ref<GameObject>& guest = isBrown ? brown : yellow;
    const Ref<GameObject>& dancer = isBrown ? brownHappy : yellowHappy;
    const Ref<GameObject>& target = isBrown ? brownHappyTarget : yellowHappyTarget;
    if (guest && dancer) ExtensionMethods::ReplaceWith(guest.get(), dancer.get());
    ExtensionMethods::Play(ziplama, false);
    // Hops between the starting spot and the target without end, 0.5 s each way; the scene puts
    // the target 50 units higher.
    if (dancer && target)
        Tweens::Move(dancer->transform(), target->transform()->position(), 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    // One full hop, up and down, takes 1 s, so the second sound falls on the start of the next.
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { ExtensionMethods::Play(ziplama, false); });
    (isBrown ? brownDancing : yellowDancing) = true;
    // Two flags rather than an order: whichever guest is served last gets past this line.
    if (!(brownDancing && yellowDancing)) return;
    // Stops new swipes; a handle already sliding is caught by the check of over in SoundUp.
    if (soundHandle) soundHandle->SetEnabled(false);
    if (reginaNormalFace && reginaHappyFace)
        ExtensionMethods::ReplaceWith(reginaNormalFace.get(), reginaHappyFace.get());
    ExtensionMethods::Play(laugh, false);
    over = true;
    Win(nullptr, 1.5f);
}

}  // namespace game
