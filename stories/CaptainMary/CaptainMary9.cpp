/*
 * Leads a monkey to a goal by dropped bananas, then lets its tail be pulled. Each drop sends it to
 * the allowed point nearest the banana; the first touch of the goal ends the dragging and opens
 * the tail. A pull shuts the tail until the neck has finished growing, and the last pull changes
 * the face, starts coco and wins.
 */
#include "stories/CaptainMary/CaptainMary9.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void CaptainMary9::Start() {
    if (banana) banana->DragEndedEvent.AddListener([this] { BananaDropped(); });
    if (monkey)
        if (auto* emitter = monkey->gameObject()->GetComponent<TriggerEmitter>())
            emitter->OnTriggerEnter2d.AddListener([this](Collider2D& c) {
                // Once: the physics tells of the goal again whenever the monkey's parts move, which
                // must not free the tail in the middle of a pull.
                if (atGoal_ || c.gameObject()->name() != "monkeyTrig") return;
                atGoal_ = true;
                if (banana) banana->Disable();
                if (tail) tail->interactable = true;
            });
    if (tail) tail->onPress.AddListener([this] { Pulled(); });
}

void CaptainMary9::PlayBreak() { ExtensionMethods::Play(breakAudio, false); }

void CaptainMary9::BananaDropped() {
    if (!banana || !monkey) return;
    const Vector2 at = banana->gameObject()->rectTransform()->anchoredPosition();
    Ref<Collider2D> body = monkey->gameObject()->GetComponent<Collider2D>();
    // Off during the walk, so this collider meets the goal only where the monkey stops, not in
    // passing.
    if (body) body->SetEnabled(false);
    ExtensionMethods::Play(moveAudio, false);
    // The monkey keeps to the beach: the nearest point of it to where the banana fell.
    const Vector2 to{std::clamp(at.x, 0.0f, 449.0f), std::clamp(at.y, -160.0f, 41.0f)};
    // A banana dropped at (600, -300) brings the monkey to (449, -160).
    Tweens::AnchorPos(monkey.get(), to, 1.0f).OnComplete([body] {
        if (body) body->SetEnabled(true);
    });
}

void CaptainMary9::Face(const Ref<GameObject>& shown) {
    for (const Ref<GameObject>* f : {&face1, &face2, &face3}) level::Show(*f, f->get() == shown.get());
}

void CaptainMary9::Pulled() {
    ExtensionMethods::Play(tailAudio, false);
    tail->interactable = false;
    ++count;
    Face(face2);
    Tweens::Rotate(tail->transform(), {0.0f, 0.0f, -61.0f}, 0.5f).SetLoops(2, LoopType::Yoyo);
    // The cast makes the division fractional, so the target height rises in equal steps up to
    // kNeckMax.
    if (neck)
        Tweens::SizeDelta(neck.get(), {neck->sizeDelta().x, static_cast<float>(count) / kPulls * kNeckMax}, 1.0f)
            .SetEase(Ease::OutBack)
            .OnComplete([this] {
                // The last pull's tween takes 1 s and outlasts the 0.5 s wait below; without this
                // return it would put face1 back in place of face3 and reopen the tail.
                if (count == kPulls) return;
                Face(face1);
                if (tail) tail->interactable = true;
            });
    if (count != kPulls) return;
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        Face(face3);
        if (coco) {
            coco->SetEnabled(true);
            // The count reaches kPulls on a single pull, so this listener is added once.
            if (auto* emitter = coco->GetComponent<AnimationEventEmitter>())
                emitter->OnAnimationEnd.AddListener([this] { PlayBreak(); });
        }
        ExtensionMethods::Play(cocoAudio, false);
        Win(nullptr, 2.0f);
    });
}

}  // namespace game
