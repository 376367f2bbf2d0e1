/*
 * A chain of steps, each opening the next: the lid is swiped up, the pillows are swiped away, andy
 * is held over his trigger once four are counted, the lid closes, and Drive moves guy and then the
 * car. Tween completions carry the chain from lid to pillows and from the closed lid to the win.
 */
#include "stories/Prison/Prison10.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Prison10::Start() {
    andy->OnTriggerStay2d.AddListener(this, &Prison10::AndyOver);
    ExtensionMethods::AddListenerOnce(kapak->onSwiped, [this] { LidSwiped(); });
    for (const Ref<SwipeableItem>& pillow : pillows) {
        SwipeableItem* p = pillow.get();
        ExtensionMethods::AddListenerOnce(p->onSwiped, [this, p] { PillowSwiped(p); });
    }
}

void Prison10::LidSwiped() {
    ExtensionMethods::Play(openKapakAudio, false);
    kapak->GetComponent<Image>()->raycastTarget = false;
    Tweens::AnchorPosY(kapak->gameObject()->rectTransform(), 150.0f, 1.0f).SetRelative().OnComplete([this] {
        for (const Ref<SwipeableItem>& pillow : pillows) pillow->SetEnabled(true);
    });
}

void Prison10::PillowSwiped(SwipeableItem* pillow) {
    pillow->GetComponent<Image>()->raycastTarget = false;
    pillow->transform()->SetParent(transform(), true);
    const Vector2 swipe = pillow->holdVec();
    // The slide is 150 units long however far the finger went: a swipe of (30, 40) has length 50
    // and gives (90, 120). A swipe of almost no length gives zero, so the pillow stays in place
    // but still counts.
    const Vector2 away = swipe.magnitude() > 0.00001f ? swipe.normalized() * 150.0f : Vector2{};
    Ref<SwipeableItem> kept(pillow);
    Tweens::AnchorPos(pillow->gameObject()->rectTransform(), away, 0.75f).SetRelative().OnComplete([kept] {
        if (kept) kept->transform()->SetAsFirstSibling();
    });
    ++count;
    ExtensionMethods::Play(havluAudio, false);
}

void Prison10::AndyOver(Collider2D& other) {
    // Stay events keep coming, so andy may already lie over the trigger when the fourth pillow
    // goes.
    if (other.name() != "andyTrig" || count != 4) return;
    // Turned off first so that further stay events don't run the sequence again.
    andy->SetEnabled(false);
    Transform* lid = kapak->transform();
    andy->transform()->SetParent(lid->parent(), true);
    // Taking the lid's sibling index puts andy just before it, so the closing lid is drawn over
    // him.
    andy->transform()->SetSiblingIndex(lid->GetSiblingIndex());
    andy->GetComponent<DraggableItem>()->SetEnabled(false);
    Tweens::Scale(andy->transform(), 0.0f, 1.0f);
    Tweens::Move(andy->transform(), other.transform()->position(), 1.0f);
    ExtensionMethods::Play(goInAudio, false);
    ExtensionMethods::Play(closeKapakAudio, 0.5f);
    Tweens::AnchorPosY(kapak->gameObject()->rectTransform(), -150.0f, 1.0f).SetRelative().OnComplete([this] { Drive(); });
}

void Prison10::Drive() {
    Tweens::AnchorPos(guy.get(), guyTarget->anchoredPosition(), 1.0f).SetEase(Ease::Linear).OnComplete([this] {
        // The car needs 0.75 + 1.5 = 2.25 s, less than the 2.5 passed to WinGame at the same
        // moment.
        Tweens::Move(car.get(), carTarget->position(), 1.5f).SetEase(Ease::Linear).SetDelay(0.75f);
        GameManager::WinGame(transform(), 2.5f);
    });
}

}  // namespace game
