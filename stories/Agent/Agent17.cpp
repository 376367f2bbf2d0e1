#include "stories/Agent/Agent17.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

DraggableItem* Agent17::HammerDrag() const { return hammer ? hammer->GetComponent<DraggableItem>() : nullptr; }

void Agent17::Start() {
    if (hammer) hammerPOs = hammer->gameObject()->rectTransform()->anchoredPosition();
    if (xRay) xRay->OnTriggerEnter2d.AddListener(this, &Agent17::OnXray);
    if (hammer) hammer->OnTriggerEnter2d.AddListener(this, &Agent17::OnHammer);
}

void Agent17::LateUpdate() {
    // The bomb's picture inside the scanner's view stays over the real bomb as the view moves.
    if (bombXray && bombXrayPos) bombXray->SetPosition(bombXrayPos->position());
}

void Agent17::OnXray(Collider2D& other) {
    // Stays set once the scanner moves away, so the scanner need not be held over the bomb.
    if (other.name() == "xraybombtrig") isSeen = true;
}

void Agent17::OnHammer(Collider2D& other) {
    if (other.name() != "xraybombtrig" || !isSeen || !hammerHitting) return;
    if (auto* drag = HammerDrag()) drag->Disable();
    // Sent home while out of use, so the second blow needs a new drag to the bomb.
    hammer->gameObject()->rectTransform()->SetAnchoredPosition(hammerPOs);
    ExtensionMethods::ReplaceWith(hammer->gameObject(), hammerHitting->gameObject());
    if (auto* animator = hammerHitting->GetComponent<Animator>()) animator->Play("anim");
    // Registered for a single call, because each blow adds its own listener; a lasting one would
    // make the second blow count twice.
    ExtensionMethods::AddListenerOnce(hammerHitting->OnAnimationEnd, [this] { BlowEnded(); });
}

void Agent17::BlowEnded() {
    ExtensionMethods::ReplaceWith(hammerHitting->gameObject(), hammer->gameObject());
    if (auto* drag = HammerDrag()) drag->Enable();
    // The first crack serves as the blow counter: hidden means this was the first blow, shown
    // means the second.
    if (level::Shown(crack1)) {
        ExtensionMethods::Play(hit2Audio, false);
        ExtensionMethods::ReplaceWith(crack1.get(), crack2.get());
        if (auto* drag = HammerDrag()) drag->Disable();
        Win(nullptr, 1.5f);
    } else {
        ExtensionMethods::Play(hit1Audio, false);
        level::Show(crack1, true);
    }
}

}  // namespace game
