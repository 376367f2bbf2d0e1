#include "stories/SmithJoe2/SmithJoe35.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

bool SmithJoe35::IsBox(const Collision2D& collision) {
    const Collider2D* other = collision.collider();
    return other && other->name().find("box") != std::string::npos;
}

void SmithJoe35::Start() {
    boxesDI.clear();
    boxesC.clear();
    for (const Ref<Rigidbody2D>& box : boxes) {
        boxesDI.emplace_back(box->GetComponent<DraggableItem>());
        boxesC.emplace_back(box->GetComponent<Collider2D>());
        Ref<Rigidbody2D> body = box;
        if (DraggableItem* drag = boxesDI.back().get())
            ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [body] {
                if (!body) return;
                body->SetVelocity(Vector2::zero());
                body->SetIsKinematic(false);
            });
        if (auto* emitter = box->GetComponent<TriggerEmitter>()) {
            RectTransform* self = box->transform()->asRect();
            emitter->OnCollisionEnter2d.AddListener([this, self](Collision2D& c) { OnBoxEnter(self, c); });
            emitter->OnCollisionExit2d.AddListener(this, &SmithJoe35::OnBoxExit);
        }
    }
    wrench->OnTriggerEnter2d.AddListener(this, &SmithJoe35::OnWrenchEnter);
    exitTrig->OnTriggerStay2d.AddListener(this, &SmithJoe35::OnExitStay);
}

void SmithJoe35::OnBoxEnter(RectTransform* self, Collision2D& collision) {
    if (!IsBox(collision)) return;
    if (RectTransform* other = collision.transform()->asRect()) {
        const Vector2 d = self->anchoredPosition() - other->anchoredPosition();
        if (d.y > 75.0f && std::abs(d.x) < 100.0f) AudioManager::PlaySnap();
    }
    ++count;
}

void SmithJoe35::OnBoxExit(Collision2D& collision) {
    if (IsBox(collision)) --count;
}

void SmithJoe35::OnWrenchEnter(Collider2D& other) {
    if (other.name() != "lid") return;
    ExtensionMethods::Play(sokAudio, false);
    ExtensionMethods::WaitAndDo(this, 0.75f, [this] {
        ExtensionMethods::Play(slideAudio, false);
        Tweens::AnchorPosX(lid.get(), 100.0f, 0.75f).SetRelative();
        wrench->SetEnabled(false);
        exitTrig->gameObject()->SetActive(true);
    });
}

void SmithJoe35::OnExitStay(Collider2D& other) {
    if (over || other.name() != "joeTrig" || count != 11) return;
    over = true;
    for (const Ref<Rigidbody2D>& box : boxes) {
        box->SetIsKinematic(true);
        box->SetVelocity(Vector2::zero());
    }
    for (const Ref<DraggableItem>& drag : boxesDI)
        if (drag) drag->Disable();
    Win(nullptr, 1.5f);
}

}  // namespace game
