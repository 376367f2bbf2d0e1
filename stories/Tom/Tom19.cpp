/*
 * Runs a level where two characters must reach a bush between the lions' looks. Trigger events set
 * each character's safe and over flags, and the DoIt coroutine swaps the lion heads and reads the
 * safe flags as each look begins. A failure goes through Res, which puts back whoever is not yet
 * in the bush and starts a new coroutine. The win is requested when the second character enters
 * the bush.
 */
#include "stories/Tom/Tom19.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Tom/TomKit.h"

namespace game {

void Tom19::Start() {
    for (int who = 0; who < 2; ++who) {
        Ref<TriggerEmitter> relay = RelayOf(who);
        if (!relay) continue;
        // Res sends a failed character back to this spot, so it is read before any drag can move
        // them.
        startPos[who] = relay->gameObject()->rectTransform()->anchoredPosition();
        relay->OnTriggerEnter2d.AddListener([this, who](Collider2D& other) { OnEnter(who, other); });
        relay->OnTriggerExit2d.AddListener([this, who](Collider2D& other) { OnExit(who, other); });
    }
    if (auto* shake = GetComponent<ShakeDetector>())
        shake->onShake.AddListener([this] {
            ExtensionMethods::Play(leafAudio, false);
            if (!leaves || !leavesTargetPos) return;
            Tweens::Move(leaves->transform(), leavesTargetPos->position(), 1.0f).SetEase(Ease::OutQuart).OnComplete([this] {
                if (leaves) leaves->SetEnabled(true);
            });
        }, {.once = true});
    StartLions();
}

void Tom19::StartLions() { lions = StartCoroutine(DoIt()); }

// The first head's sprite is the only record of a look, so changing it also changes what OnExit
// does. Without a first head the answer is false.
bool Tom19::LionsLook() const { return !lionHeads.empty() && lionHeads[0] && lionHeads[0]->sprite() == lionHeadMidSprite; }

void Tom19::OnEnter(int who, Collider2D& other) {
    Character& me = characters[who];
    if (other.name() == "safeArea") {
        me.safe = true;
        return;
    }
    if (other.name() != "leaves") return;
    Ref<TriggerEmitter> relay = RelayOf(who);
    // With over set, OnExit ignores the slide out of safeArea; safe keeps the next look from
    // failing someone already in the bush.
    me.over = true;
    me.safe = true;
    if (auto* drag = relay->GetComponent<DraggableItem>()) drag->Disable();
    Tweens::Move(relay->transform(), other.transform()->position(), 1.0f);
    for (Image* picture : relay->GetComponentsInChildren<Image>(true)) Tweens::ColorTo(picture, Color(1, 1, 1, 0), 1.0f);
    if (characters[1 - who].over) level::Win(transform(), 1.5f);
    ExtensionMethods::Play(disappearAudio, false);
}

void Tom19::OnExit(int who, Collider2D& other) {
    Character& me = characters[who];
    if (other.name() != "safeArea" || me.over) return;
    me.safe = false;
    if (LionsLook()) {
        // Res starts a fresh loop through StartLions, so the old one has to stop first, or two
        // loops would swap the heads.
        StopCoroutine(lions);
        Res();
    }
}

void Tom19::Res() {
    for (int who = 0; who < 2; ++who)
        if (Ref<TriggerEmitter> relay = RelayOf(who))
            if (auto* drag = relay->GetComponent<DraggableItem>()) drag->Disable();
    tom::CrossInPlace(*this, [this] {
        for (int who = 0; who < 2; ++who) {
            Ref<TriggerEmitter> relay = RelayOf(who);
            // Whoever made it into the bush stays hidden there.
            if (!relay || characters[who].over) continue;
            relay->gameObject()->rectTransform()->SetAnchoredPosition(startPos[who]);
            if (auto* drag = relay->GetComponent<DraggableItem>()) drag->Enable();
        }
        for (Character& c : characters) c.safe = true;
        for (const Ref<Image>& head : lionHeads)
            if (head) head->SetSprite(lionHeadLeftSprite);
        StartLions();
    });
}

// Counted from the start of the coroutine, looks run from 2 s to 4 s, then 6 s to 8 s, and so on.
Routine Tom19::DoIt() {
    co_await WaitForSeconds{2.0f};
    while (true) {
        for (const Ref<Image>& head : lionHeads)
            if (head) head->SetSprite(lionHeadMidSprite);
        // This tests only the moment a look begins; stepping out later in the look is caught by
        // OnExit.
        if (!characters[0].safe || !characters[1].safe) {
            Res();
            co_return;
        }
        co_await WaitForSeconds{2.0f};
        for (const Ref<Image>& head : lionHeads)
            if (head) head->SetSprite(lionHeadLeftSprite);
        co_await WaitForSeconds{2.0f};
    }
}

}  // namespace game
