/*
 * Runs the level as a chain of events that Start wires up. The swipe on the window swaps the
 * sleeping picture for the standing Joe, and from then on trigger contacts dress him. A contact
 * counts only when the collider's name fits the piece, and count holds back the hat and the
 * crossbow until the piece before them is on. The crossbow wins the level.
 */
#include "stories/Joe/Joe1.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Joe1::Start() {
    if (window) window->onSwiped.AddListener(this, &Joe1::OnWindowSwiped, {.once = true});
    if (jacket) {
        if (auto* drag = jacket->GetComponent<DraggableItem>()) drag->DragStartedEvent.AddListener(this, &Joe1::OnJacketDragStarted);
        jacket->OnTriggerEnter2d.AddListener(this, &Joe1::OnJacket);
    }
    if (hat) hat->OnTriggerEnter2d.AddListener(this, &Joe1::OnHat);
    if (crossbow) crossbow->OnTriggerEnter2d.AddListener(this, &Joe1::OnCrossbow);
    // Every start of the story's first level, replays included.
    level::LogEvent("c_start_story_joe");
}

void Joe1::OnWindowSwiped() {
    ExtensionMethods::Play(curtainAudio, false);
    if (auto* image = window->GetComponent<Image>()) image->SetColor(Color(1, 1, 1, 1));
    for (auto& piece : joe)
        if (piece) piece->SetActive(true);
    if (bed) bed->SetSprite(bedEmptySprite);
    if (sleepFX) sleepFX->SetActive(false);
    // The snoring sits on the level's own object and loops, so it would go on after Joe is up.
    if (auto* snoring = GetComponent<AudioSource>()) snoring->Stop();
}

void Joe1::OnJacketDragStarted() {
    if (jacketFront) jacketFront->SetActive(false);
    // The last sibling is drawn on top, so the dragged jacket is not covered by the pictures
    // beside it.
    jacket->transform()->SetAsLastSibling();
}

void Joe1::OnJacket(Collider2D& other) {
    if (other.name() != "jacketTrig") return;
    ExtensionMethods::ReplaceWith(jacket->gameObject(), joeJacket.get());
    AudioManager::PlaySnap();
    count = 1;
}

void Joe1::OnHat(Collider2D& other) {
    // A hat dropped before the jacket changes nothing and can be tried again.
    if (other.name() != "hatTrig" || count != 1) return;
    ExtensionMethods::ReplaceWith(hat->gameObject(), joeHat.get());
    AudioManager::PlaySnap();
    count = 2;
}

void Joe1::OnCrossbow(Collider2D& other) {
    if (other.name() != "crossbowTrig" || count != 2) return;
    crossbow->gameObject()->SetActive(false);
    if (joeJacket) joeJacket->SetActive(false);
    AudioManager::PlaySnap();
    if (joeBody) joeBody->SetSprite(joeWithCrossbow);
    if (arrow) arrow->SetActive(true);
    level::Win(transform(), 1.5f);
}

}  // namespace game
