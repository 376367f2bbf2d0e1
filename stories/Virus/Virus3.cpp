/*
 * Takes the washing through three gated steps that share one centre zone. Each step unlocks the
 * next: HandIn makes the tap interactable, OpenTap lets the soap be dragged, and Soaped runs the
 * timed change of hand pictures that ends in the win.
 */
#include "stories/Virus/Virus3.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

namespace {
bool IsCenter(const Collider2D& other) { return other.gameObject()->name() == "centerTrig"; }
}  // namespace

void Virus3::Start() {
    if (soap) soapStartPos = soap->gameObject()->rectTransform()->anchoredPosition();
    auto wire = [this](const Ref<TriggerEmitter>& hand, bool& flag, bool& other) {
        if (!hand) return;
        // The references are to members, so they outlive this call to wire, and the other hand's
        // flag is read at the moment of entry, not when the listener is added.
        hand->OnTriggerEnter2d.AddListener([this, &flag, &other](Collider2D& c) {
            if (IsCenter(c)) HandIn(flag, other);
        });
        hand->OnTriggerExit2d.AddListener([&flag](Collider2D& c) {
            if (IsCenter(c)) flag = false;
        });
    };
    wire(hand1, isHand1Tocuhing, isHand2Tocuhing);
    wire(hand2, isHand2Tocuhing, isHand1Tocuhing);
    if (musluk) musluk->onPress.AddListener([this] { OpenTap(); });
    if (soap)
        soap->OnTriggerEnter2d.AddListener([this](Collider2D& c) {
            if (IsCenter(c)) Soaped();
        });
}

void Virus3::HandIn(bool& flag, bool other) {
    flag = true;
    // The first hand in only sets its flag. The second finds the other flag true and completes the
    // pair, whichever hand came first; a hand dragged out again has cleared its flag and no longer
    // counts.
    if (!other) return;
    if (hand1) hand1->gameObject()->SetActive(false);
    if (hand2) hand2->gameObject()->SetActive(false);
    level::Show(handsTogether, true);
    if (musluk) musluk->interactable = true;
    AudioManager::PlaySnap();
}

void Virus3::OpenTap() {
    ExtensionMethods::Play(muslukOpenAudio, false);
    ExtensionMethods::WaitAndDo(this, 0.3f, [this] {
        if (auto* running = GetComponent<AudioSource>()) running->Play();
    });
    for (const Ref<GameObject>& w : water) level::Show(w, true);
    if (auto* drag = soap ? soap->gameObject()->GetComponent<DraggableItem>() : nullptr) drag->Enable();
}

void Virus3::Soaped() {
    // Put back while hidden, so that the soap is on its starting place when it shows again a
    // second later.
    soap->gameObject()->rectTransform()->SetAnchoredPosition(soapStartPos);
    soap->gameObject()->SetActive(false);
    if (auto* drag = soap->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    ExtensionMethods::ReplaceWith(handsTogether.get(), handsTogether2.get());
    ExtensionMethods::Play(sabunAudio, false);
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] { ExtensionMethods::Play(sabunAudio, false); });
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        ExtensionMethods::ReplaceWith(handsTogether2.get(), handsTogether3.get());
        if (soap) soap->gameObject()->SetActive(true);
        // This wait starts inside the one-second step, so the plain hands return 1 + 2 = 3 seconds
        // after the soap touched the zone.
        ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
            ExtensionMethods::ReplaceWith(handsTogether3.get(), handsTogether.get());
            level::Win(transform(), 1.0f);
        });
    });
}

}  // namespace game
