/*
 * Runs a coffee recipe whose two ingredients may be poured in either order. Start connects the
 * closet, the kettle and the emitters; the tag of the touched collider decides whether a contact
 * counts. Coffee and hot water share Pour, which swaps in the full cup once both flags are set,
 * and bringing that cup to an "Enemy" collider leads to Drink and the win.
 */
#include "puzzles/Level288.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level288::Start() {
    if (closetClosed) closetClosed->onPress.AddListener([this] {
        puzzles::PlayClip(closetSound);
        ExtensionMethods::ReplaceWith(closetClosed->gameObject(), closetOpen.get());
        if (coffee) coffee->gameObject()->SetActive(true);
    });
    if (coffee) {
        if (auto* drag = coffee->GetComponent<DraggableItem>())
            drag->DragStartedEvent.AddListener([this] { coffee->transform()->SetAsLastSibling(); });
        coffee->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            // Pour gets its own flag by reference to set and the other one by value: with
            // waterAdded still false the cup stays half done, with it true the cup is full.
            if (other.CompareTag("Player")) Pour(*coffee, other, coffeeAdded, waterAdded, false);
        });
    }
    if (cattleOff) cattleOff->onPress.AddListener([this] {
        // Switched off before the 2 s wait, so further presses cannot start a second heating.
        cattleOff->interactable = false;
        puzzles::Click();
        ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
            ExtensionMethods::ReplaceWith(cattleOff->gameObject(), cattleOn ? cattleOn->gameObject() : nullptr);
        });
    });
    if (cattleOn) cattleOn->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (other.CompareTag("Player")) Pour(*cattleOn, other, waterAdded, coffeeAdded, true);
    });
    if (cupFull) cupFull->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (other.CompareTag("Enemy")) Drink();
    });
}

void Level288::Pour(TriggerEmitter& ingredient, Collider2D& touched, bool& added, bool otherAdded,
                    bool pulseTouchedWhenHalf) {
    // Disabled first, so one ingredient is not poured twice.
    ingredient.SetEnabled(false);
    Transform* target = touched.transform();
    // Ends a pulse still running on the touched transform, which Pulse registers under that
    // transform as id.
    Tweens::Kill(target);
    added = true;
    puzzles::PlayClip(fillSound);
    if (auto* drag = ingredient.GetComponent<DraggableItem>()) drag->SetEnabled(false);
    if (cup) Tweens::Move(ingredient.transform(), cup->transform()->position(), 1.0f);
    Tweens::Scale(ingredient.transform(), 0.0f, 1.0f);
    if (otherAdded) {
        ExtensionMethods::ReplaceWith(cup.get(), cupFull ? cupFull->gameObject() : nullptr);
        if (cupFull) Pulse(cupFull->transform());
    } else {
        Pulse(pulseTouchedWhenHalf ? target : (cup ? cup->transform() : nullptr));
    }
}

void Level288::Pulse(Transform* target) {
    if (!target) return;
    // Two yoyo loops of 0.5 s: a cup at scale 1 grows to 2 and is back at 1 after 1 s.
    Tweens::Scale(target, 2.0f, 0.5f).SetLoops(2, LoopType::Yoyo).SetId(target);
}

void Level288::Drink() {
    if (!cupFull) return;
    if (auto* source = GetComponent<AudioSource>()) source->Stop();
    if (auto* drag = cupFull->GetComponent<DraggableItem>()) drag->SetEnabled(false);
    Transform* full = cupFull->transform();
    if (mouth) Tweens::Move(full, mouth->position(), 1.0f);
    // The face changes and the win starts only when the cup has shrunk away, 1 s after the
    // contact.
    Tweens::Scale(full, 0.0f, 1.0f).OnComplete([this] {
        puzzles::PlayClip(drinkSound);
        ExtensionMethods::ReplaceWith(faceSad.get(), faceHappy.get());
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
    // Keeps a further contact during that second from starting the drink again.
    cupFull->SetEnabled(false);
}

}  // namespace game
