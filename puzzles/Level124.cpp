/*
 * Lets a hand take a wallet while at least one of two buttons holds the jaws open. The buttons set
 * their flags and Mouth swaps which collider is on, the jaws' or the wallet's, so the tag the hand
 * meets decides the outcome. A bite bars the win until Reset, and a win bars a bite.
 */
#include "puzzles/Level124.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level124::Start() {
    if (hand) {
        handStarPos = hand->transform()->position();
        handDrag = hand->GetComponent<DraggableItem>();
        hand->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.CompareTag("Enemy")) {
                if (over) return;
                if (handDrag) handDrag->SetEnabled(false);
                if (croc) croc->SetSprite(crocClose);
                if (auto* bite = GetComponent<AudioSource>()) bite->Play();
                // Set before the one-second wait, so that opening the jaws meanwhile cannot turn
                // the bite into a win.
                lost = true;
                ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
                    puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Reset(); });
                });
            } else if (other.CompareTag("Player")) {
                if (lost) return;
                over = true;
                if (handDrag) handDrag->SetEnabled(false);
                puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
            }
        });
    }
    if (crocBtn1) {
        crocBtn1->onPress.AddListener([this] { Held(btn1Pressing); });
        crocBtn1->onRelease.AddListener([this] { Let(btn1Pressing, btn2Pressing); });
    }
    if (crocBtn2) {
        crocBtn2->onPress.AddListener([this] { Held(btn2Pressing); });
        crocBtn2->onRelease.AddListener([this] { Let(btn2Pressing, btn1Pressing); });
    }
}

void Level124::Mouth(bool open) {
    if (croc)
        if (auto* jaws = croc->GetComponent<BoxCollider2D>()) jaws->SetEnabled(!open);
    if (wallet) wallet->SetEnabled(open);
}

void Level124::Held(bool& flag) {
    flag = true;
    Mouth(true);
}

void Level124::Let(bool& flag, bool other) {
    // After the win the jaws' collider stays off, or letting go would close them on the hand at
    // the wallet.
    if (over) return;
    flag = false;
    // With both held, letting one go keeps the mouth open; the second release shuts it.
    if (!other) Mouth(false);
}

void Level124::Reset() {
    lost = btn1Pressing = btn2Pressing = false;
    if (handDrag) {
        handDrag->SetEnabled(true);
        handDrag->OnPointerUp(nullptr);
    }
    if (hand) hand->transform()->SetPosition({handStarPos.x, handStarPos.y, 0.0f});
    if (croc) croc->SetSprite(crocOpen);
    // Comes after the hand is back at its start, away from the jaws' collider that this turns on.
    Mouth(false);
}

}  // namespace game
