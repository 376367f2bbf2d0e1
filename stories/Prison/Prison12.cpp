/*
 * Each frame Update checks the patrolling guard's x against the vent that the swiped toilet leaves
 * open. Meanwhile every screwdriver contact with the lid takes one screw and starts a timed
 * close-up that ends in ScrewOut. Both paths share the over flag: whichever sets it first, the
 * catch or the last screw, decides the level.
 */
#include "stories/Prison/Prison12.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/PrisonKit.h"

namespace game {

namespace {

RectTransform* RectOf(Component* c) { return c ? c->gameObject()->rectTransform() : nullptr; }

}  // namespace

void Prison12::Start() {
    screwDriverPos = RectOf(screwDriver.get())->anchoredPosition();
    toiletPos = RectOf(toilet.get())->anchoredPosition();
    guardPos = Vector3(guard->anchoredPosition().x, guard->anchoredPosition().y, 0.0f);
    prison::Patrol(guard.get(), guardTarget->anchoredPosition(), {guardPos.x, guardPos.y}, guardMoveDur, guardWaitDur);
    // Order matters: option 0 uncovers the vent and option 1 covers it.
    if (toilet->swipeOptions.size() >= 2) {
        toilet->swipeOptions[0].onSwiped.AddListener(this, &Prison12::ToiletAside);
        toilet->swipeOptions[1].onSwiped.AddListener(this, &Prison12::ToiletBack);
    }
    screwDriver->OnTriggerEnter2d.AddListener(this, &Prison12::OnScrewDriver);
}

void Prison12::ToiletAside() {
    if (over || isToiletMoved) return;
    // Set as the slide begins, so the vent counts as open at once; ToiletBack likewise hides it
    // before its slide ends.
    isToiletMoved = true;
    RectTransform* rt = RectOf(toilet.get());
    // Stops a slide still running the other way, which would pull at the same position.
    Tweens::Kill(rt);
    Tweens::AnchorPos(rt, toiletTarget->anchoredPosition(), 0.5f).SetId(rt);
    ExtensionMethods::Play(wcSlideAudio, false);
}

void Prison12::ToiletBack() {
    if (over || !isToiletMoved) return;
    isToiletMoved = false;
    RectTransform* rt = RectOf(toilet.get());
    Tweens::Kill(rt);
    Tweens::AnchorPos(rt, toiletPos, 0.5f).SetId(rt);
    ExtensionMethods::Play(wcSlideAudio, false);
}

void Prison12::Update() {
    if (over || !isToiletMoved) return;
    const float x = guard->anchoredPosition().x;
    // Both bounds count as seen: with a minimum of -150, x = -150 is caught and -150.01 is not.
    if (x < guardXMin || x > guardXMax) return;
    over = true;
    bg2->SetActive(false);
    Tweens::Kill(guard.get());
    Tweens::AnchorPosY(guard.get(), 60.0f, 0.5f).SetRelative().SetLoops(2, LoopType::Yoyo);
    disclamer->SetParent(transform(), true);
    Tweens::Scale(disclamer.get(), 1.0f, 0.75f).SetEase(Ease::OutBack);
    Res(1.5f);
}

void Prison12::OnScrewDriver(Collider2D& other) {
    if (other.name() != "airLid" || over || !isToiletMoved) return;
    // Every screw is out already: the lid has nothing more to give until the wall falls.
    if (count >= static_cast<int>(vidas.size())) return;
    // Ends the drag, so the finger no longer holds the screwdriver during the close-up.
    if (auto* drag = screwDriver->GetComponent<DraggableItem>()) drag->OnPointerUp(nullptr);
    bg2->SetActive(true);
    ExtensionMethods::Play(popAppearAudio, false);
    RectTransform* vida = vidas[static_cast<size_t>(count)].get();
    screwDriverBig->SetAnchoredPosition(vida->anchoredPosition());
    vida->gameObject()->SetActive(false);
    // Counted on contact, before the turn: with count 2, vidas[2] is taken and count becomes 3.
    // ScrewOut follows 1.5 s later, after the 0.5 s wait and the 1 s turn.
    ++count;
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        ExtensionMethods::Play(vidaSokAudio, false);
        Tweens::AnchorPosX(screwDriverBig.get(), -72.0f, 1.0f).OnComplete([this] { ScrewOut(); });
    });
}

void Prison12::ScrewOut() {
    // Scheduled before the check below, so the close-up shuts and the screwdriver returns after a
    // catch too.
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        bg2->SetActive(false);
        RectOf(screwDriver.get())->SetAnchoredPosition(screwDriverPos);
    });
    // A catch during the turn has already set over, so the fourth screw no longer wins. With fewer
    // than four vidas, count could not reach 4.
    if (over || count != 4) return;
    over = true;
    Tweens::Kill(guard.get());
    if (auto* drag = screwDriver->GetComponent<DraggableItem>()) drag->SetEnabled(false);
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    ExtensionMethods::ReplaceWith(duvar1.get(), duvar2.get());
    ExtensionMethods::Play(fallAudio, false);
    GameManager::WinGame(transform(), 1.5f);
}

}  // namespace game
