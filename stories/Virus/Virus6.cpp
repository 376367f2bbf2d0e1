/*
 * Runs the parcel level. Pressing the button swaps the shut door for the open one and shows the
 * parcel; after that, the name of whatever enters the parcel's trigger picks the next step. The
 * spray starts a cleaning animation, and only its end sets isClean. The man ends the level, and
 * that flag decides between a win and a restart.
 */
#include "stories/Virus/Virus6.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

namespace {
// Null for a null object as well as for one without the component, so callers test just the
// result.
DraggableItem* DragOn(const GameObject* go) { return go ? go->GetComponent<DraggableItem>() : nullptr; }
}  // namespace

void Virus6::Start() {
    if (spray) sprayPos = spray->anchoredPosition();
    if (btn)
        ExtensionMethods::AddListenerOnce(btn->onPress, [this] {
            ExtensionMethods::Play(doorAudio, false);
            ExtensionMethods::ReplaceWith(door.get(), doorOpen.get());
            if (box) box->gameObject()->SetActive(true);
        });
    if (box)
        box->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            const std::string& name = other.gameObject()->name();
            if (name == "spray") Sprayed();
            else if (name == "guy") Delivered();
        });
}

void Virus6::Sprayed() {
    GameObject* parcel = box->gameObject();
    // The parcel cannot be dragged to the man during the cleaning, while isClean is still false.
    if (auto* drag = DragOn(parcel)) drag->Disable();
    if (spray) {
        if (auto* collider = spray->gameObject()->GetComponent<Collider2D>()) collider->SetEnabled(false);
        spray->gameObject()->SetActive(false);
        if (auto* drag = DragOn(spray->gameObject())) drag->Disable();
    }
    // The scene builds this animator switched off, so enabling it is what starts the cleaning.
    if (auto* animator = parcel->GetComponent<Animator>()) animator->SetEnabled(true);
    if (auto* emitter = parcel->GetComponent<AnimationEventEmitter>())
        ExtensionMethods::AddListenerOnce(emitter->OnAnimationEnd, [this] {
            if (auto* drag = DragOn(box->gameObject())) drag->Enable();
            isClean = true;
            if (spray) {
                // Back to the place saved in Start, not where it was dropped. Its collider and
                // drag are not switched on again here.
                spray->SetAnchoredPosition(sprayPos);
                spray->gameObject()->SetActive(true);
            }
        });
}

void Virus6::Delivered() {
    if (auto* drag = DragOn(box->gameObject())) drag->Disable();
    if (isClean) level::Win(transform(), 0.0f);
    else Res();
}

void Virus6::Res() { level::Restart(*this, resetted); }

}  // namespace game
