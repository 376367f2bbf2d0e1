/*
 * Hands a flame along three torches by way of one draggable hand. The first two torches share
 * OnTorch, which either loses the level on that torch's puddle or passes the flame to the next
 * torch; the third listens only for "trig", which wins. A handover starts in the trigger callback
 * and ends in TakeAtEndOfFrame, which attaches the new torch to the hand.
 */
#include "stories/CaptainMary/CaptainMary15.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void CaptainMary15::Start() {
    const Vector3 at = bg->position();
    bgPos = {at.x, at.y};
    torch1->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        OnTorch(torch1.get(), torch2.get(), "trig1", "torch2", other);
    });
    torch2->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        OnTorch(torch2.get(), torch3.get(), "trig2", "torch3", other);
    });
    torch3->OnTriggerEnter2d.AddListener(this, &CaptainMary15::OnLastTorch);
}

void CaptainMary15::LateUpdate() {
    // Undoes whatever moved bg earlier in the frame. Only x and y come from Start; the depth is
    // set to 0.
    if (bg) bg->SetPosition({bgPos.x, bgPos.y, 0.0f});
}

void CaptainMary15::OnTorch(TriggerEmitter* torch, TriggerEmitter* next, const char* puddle, const char* nextName,
                            Collider2D& other) {
    if (other.name() == puddle) {
        over = true;
        draggableItem->gameObject()->SetActive(false);
        Res(1.0f);
        return;
    }
    // If torch2 also reports meeting torch1, its own handler gets the name "torch1", which is
    // neither "trig2" nor "torch3", and stops here.
    if (other.name() != nextName) return;
    AudioManager::PlaySnap();
    torch->SetEnabled(false);
    RectTransform* spent = torch->transform()->asRect();
    RectTransform* lit = next->transform()->asRect();
    level::Show(Ref<GameObject>(level::ChildObject(spent, 0)), false);
    level::Show(Ref<GameObject>(level::ChildObject(lit, 0)), true);
    torch->GetComponent<Image>()->SetSprite(off);
    torch->gameObject()->SetActive(false);
    next->GetComponent<Image>()->SetSprite(on);
    spent->SetParent(bg.get());
    // Ends the drag in progress, so the hand can be put at the new torch instead of following the
    // finger.
    draggableItem->OnPointerUp(nullptr);
    draggableItem->transform()->SetPosition(lit->position());
    StartCoroutine(TakeAtEndOfFrame(next));
}

Routine CaptainMary15::TakeAtEndOfFrame(Ref<TriggerEmitter> next) {
    WaitForEndOfFrame endOfFrame;
    co_await endOfFrame;
    // Either object may have gone while the routine was waiting, so both are checked again.
    if (!next || !draggableItem) co_return;
    RectTransform* lit = next->transform()->asRect();
    lit->SetParent(draggableItem->transform());
    lit->SetAnchoredPosition({0.0f, 0.0f});
}

void CaptainMary15::OnLastTorch(Collider2D& other) {
    if (other.name() != "trig") return;
    over = true;
    draggableItem->Disable();
    Win(nullptr, 1.5f);
}

}  // namespace game
