/*
 * Runs the yard level as a chain of events: one shake swaps the sleeping dog for the falling one,
 * the end of that fall enables kapak, and the bone's drop decides the rest. Start records the
 * bone's home and hooks up the listeners; the trigger callbacks keep isBoneTriggering current, and
 * OnBoneDragEnded reads it to choose between gliding home and calling the dogs. The win hangs on
 * the end of dog2's run, so with dog2 unset the method returns before it.
 */
#include "stories/Tom/Tom8.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom8::Start() {
    if (shakeDetector) shakeDetector->onShake.AddListener(this, &Tom8::OnShake, {.once = true});
    if (!bone) return;
    Vector3 p = bone->transform()->position();
    bonePos = Vector2(p.x, p.y);
    bone->OnTriggerEnter2d.AddListener([this](Collider2D&) { isBoneTriggering = true; });
    bone->OnTriggerExit2d.AddListener([this](Collider2D&) { isBoneTriggering = false; });
    if (auto* drag = bone->GetComponent<DraggableItem>()) {
        drag->DragEndedEvent.AddListener(this, &Tom8::OnBoneDragEnded);
        drag->DragStartedEvent.AddListener(this, &Tom8::OnBoneDragStarted);
    }
}

void Tom8::OnShake() {
    if (dogSleepingFall) ExtensionMethods::ReplaceWith(dogSleeping.get(), dogSleepingFall->gameObject());
    ExtensionMethods::Play(fallAudio, false);
    if (dogSleepingFall)
        dogSleepingFall->OnAnimationEnd.AddListener([this] {
            if (kapak) kapak->Enable();
        }, {.once = true});
}

void Tom8::OnBoneDragEnded() {
    Transform* b = bone->transform();
    if (!isBoneTriggering) {
        // The bone serves as the tween's id, so that OnBoneDragStarted can kill this glide;
        // otherwise it would keep pulling at a bone held by the finger.
        Tweens::Move(b, Vector3(bonePos.x, bonePos.y, 0.0f), 1.0f).SetId(bone.get());
        return;
    }
    if (auto* drag = bone->GetComponent<DraggableItem>()) drag->SetEnabled(false);
    if (dog1) ExtensionMethods::ReplaceWith(dog1Idle.get(), dog1->gameObject());
    Vector3 at = b->position();
    if (dog1) Tweens::Move(dog1.get(), at, 1.0f);
    if (!dog2) return;
    // The spot is captured by value because the callback runs a second later, when the dogs
    // arrive.
    Tweens::Move(dog2.get(), at, 1.0f).OnComplete([this, at] {
        if (dogFight) {
            dogFight->transform()->SetPosition(at);
            // Zero scale goes in before the object is shown, so the fight grows from nothing in
            // half a second instead of flashing at full size.
            dogFight->transform()->SetLocalScale(Vector3::zero());
            dogFight->SetActive(true);
            Tweens::Scale(dogFight->transform(), 1.0f, 0.5f);
        }
        if (tomFace) tomFace->SetSprite(tomHappySprite);
        level::Win(transform(), 1.5f);
        ExtensionMethods::Play(fightAudio, false);
        ExtensionMethods::Play(barkAudio, false);
    });
}

void Tom8::OnBoneDragStarted() {
    Tweens::Kill(bone.get());
    // With the bone at index 4 and dog1 at 6, the bone moves to 5, directly before dog1 and so
    // drawn behind it.
    if (dog1) bone->transform()->SetSiblingIndex(dog1->GetSiblingIndex() - 1);
}

}  // namespace game
