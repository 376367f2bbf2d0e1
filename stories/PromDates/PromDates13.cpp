/*
 * The level runs in two phases. At first only the board's trigger has a listener: the pin dropped
 * there ends the idle motions and scratches its way down, and its arrival swaps the faces and
 * hooks up the three pencil triggers. From then on a student given the pencil walks to the board
 * and back while the pencil flies home, and Lee given the pencil leads to the win. One pencil
 * object serves all these handlers, which hide, move and show it, so its state and that of the
 * triggers must be put right at the end of each round.
 */
#include "stories/PromDates/PromDates13.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"
#include "stories/PromDates/PromDatesMoves.h"

namespace game {

using promdates::MoveTo;
using promdates::WalkTo;
using promdates::Switch;

void PromDates13::Start() {
    // Hooked up before the check below, so the pin still works when a figure needed for the idle
    // motions is absent.
    if (boardEmitter) boardEmitter->OnTriggerEnter2d.AddListener(this, &PromDates13::OnItemEnteredPin);
    if (!leeSmileIdle || !student1Head || !student2Head) return;
    Transform* smile = leeSmileIdle->transform();
    smilePosition_ = smile->position();
    smileRotation_ = smile->rotation();
    student1HeadRotation_ = student1Head->transform()->rotation();
    student2HeadRotation_ = student2Head->transform()->rotation();
    // The idle motions put their figure back as it stood when they are stopped.
    Ref<Transform> s = smile;
    Ref<Transform> h1 = student1Head->transform();
    Ref<Transform> h2 = student2Head->transform();
    // Plain copies for the OnKill callbacks, which therefore capture no pointer to the level.
    const Quaternion r0 = smileRotation_, r1 = student1HeadRotation_, r2 = student2HeadRotation_;
    const Vector3 p0 = smilePosition_;
    // Turning and moving are two tweens on the same transform, so each puts back only the property
    // it changed.
    Tweens::Rotate(smile, {0.0f, 0.0f, 10.0f}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnKill([s, r0] {
        if (s) s->SetRotation(r0);
    });
    Tweens::Move(smile, p0 + Vector3{0.0f, 5.0f, 0.0f}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnKill([s, p0] {
        if (s) s->SetPosition(p0);
    });
    // The heads lean opposite ways at different paces, 0.65 s and 0.85 s, so they don't sway in
    // step.
    Tweens::Rotate(h1.get(), {0.0f, 0.0f, -6.0f}, 0.65f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnKill([h1, r1] {
        if (h1) h1->SetRotation(r1);
    });
    Tweens::Rotate(h2.get(), {0.0f, 0.0f, 5.0f}, 0.85f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnKill([h2, r2] {
        if (h2) h2->SetRotation(r2);
    });
}

void PromDates13::OnItemEnteredPin(Collider2D& other) {
    if (over || !promdates::Named(other, "draggablePin") || !pinTarget1 || !pinTarget2) return;
    for (GameObject* go : {leeHead.get(), student1Head.get(), student2Head.get(), leeSmileIdle.get()})
        if (go) promdates::Stop(go->transform());
    // The pin works once: with the trigger and the dragging off, the chain can't be started again
    // and the player can't pull the pin away from the tweens that move it.
    if (boardEmitter) boardEmitter->SetEnabled(false);
    if (DraggableItem* drag = promdates::DragOf(other)) drag->SetEnabled(false);
    Transform* pin = other.transform();
    pin->SetPosition(pinTarget1->position());
    IdleToAnnoyed();
    Ref<GameObject> pinObject = other.gameObject();
    // The pencil listeners are added only when the slide ends, so a pencil dropped on anyone
    // before that does nothing.
    Tweens::MoveY(pin, pinTarget2->position().y, 2.0f).SetEase(Ease::Linear).OnComplete([this, pinObject] {
        Switch(scratch.get(), true);
        if (pinObject) pinObject->SetActive(false);
        AnnoyedToIdle();
        if (student1Emitter)
            student1Emitter->OnTriggerEnter2d.AddListener([this](Collider2D& c) {
                OnItemEnteredPencil(c, student1Pencil.get(), student1FaceListen.get(), student1FaceSad.get(),
                                    student1Emitter.get(), student1.get(), student1BoardTarget.get());
            });
        if (student2Emitter)
            student2Emitter->OnTriggerEnter2d.AddListener([this](Collider2D& c) {
                OnItemEnteredPencil(c, student2Pencil.get(), student2FaceListen.get(), student2FaceSad.get(),
                                    student2Emitter.get(), student2.get(), student2BoardTarget.get());
            });
        if (leeEmitter) leeEmitter->OnTriggerEnter2d.AddListener(this, &PromDates13::OnItemEnteredLee);
    });
    // The shake uses only x, so it runs beside the slide on y. Five loops of 0.4 s last 2 s, the
    // same as the slide. It has to start after the jump to pinTarget1, because its goal is worked
    // out from the pin's current x.
    Tweens::MoveX(pin, pin->position().x - 6.0f, 0.4f).SetLoops(5, LoopType::Yoyo);
}

void PromDates13::IdleToAnnoyed() {
    for (auto& i : idleImages) Switch(i.get(), false);
    for (auto& i : annoyedImages) Switch(i.get(), true);
}

void PromDates13::AnnoyedToIdle() {
    for (auto& i : annoyedImages) Switch(i.get(), false);
    for (auto& i : idleImages) Switch(i.get(), true);
    // Student1 and Lee are turned by an absolute angle, whatever way they faced before; student2
    // keeps his direction.
    for (Transform* t : {student1.get(), lee.get()})
        if (t) t->SetEulerAngles({0.0f, 180.0f, 0.0f});
    ExtensionMethods::ReplaceWith(leeFaceIdle.get(), leeFaceListen.get());
    ExtensionMethods::ReplaceWith(student1FaceIdle.get(), student1FaceListen.get());
    ExtensionMethods::ReplaceWith(student2FaceIdle.get(), student2FaceListen.get());
}

void PromDates13::EmittersOn(bool on) {
    for (TriggerEmitter* e : {student1Emitter.get(), student2Emitter.get(), leeEmitter.get()})
        if (e) e->SetEnabled(on);
}

// Shared by both students; the lambdas in OnItemEnteredPin bind each one's own parts. The collider
// is used only for its name, and the pencil itself is reached through draggablePencil.
void PromDates13::OnItemEnteredPencil(Collider2D& other, Image* pencil, GameObject* previousFace, GameObject* newFace,
                                      TriggerEmitter* studentEmitter, Transform* student, Transform* target) {
    if (over || !promdates::Named(other, "draggablePencil") || !draggablePencil || !pencil || !student) return;
    if (DraggableItem* drag = draggablePencil->GetComponent<DraggableItem>()) drag->Disable();
    draggablePencil->SetActive(false);
    // The hidden pencil is parked at the hand's place before the student sets off, and its flight
    // home starts from there.
    draggablePencil->transform()->SetPosition(pencil->transform()->position());
    Switch(pencil, true);
    if (studentEmitter) studentEmitter->SetEnabled(false);
    // Must be read before WalkTo starts, as it is the place the student returns to.
    const Vector3 home = student->position();
    Ref<Transform> who = student;
    Ref<Image> hand = pencil;
    Ref<GameObject> was = previousFace, now = newFace;
    Ref<TriggerEmitter> own = studentEmitter;
    WalkTo(student, target, 1.0f).OnComplete([this, who, home, hand, was, now, own] {
        ExtensionMethods::WaitAndDo(this, 0.5f, [this, who, home, hand, was, now, own] {
            if (!who) return;
            // Mirrored once to walk back and once more on arrival at the desk.
            promdates::Mirror(who.get(), true);
            Tweens::Move(who.get(), home, 1.0f).SetEase(Ease::Linear).OnComplete([who] {
                if (who) promdates::Mirror(who.get(), true);
            });
            ExtensionMethods::ReplaceWith(was.get(), now.get());
            Switch(hand.get(), false);
            if (!draggablePencil) return;
            draggablePencil->SetActive(true);
            // All three triggers are off during the flight, so the pencil can't set one off by
            // passing over it on the way home.
            EmittersOn(false);
            MoveTo(draggablePencil->transform(), draggablePencilStartTransform.get(), 1.0f).OnComplete([this, own] {
                EmittersOn(true);
                // EmittersOn has just switched on this student's trigger with the others, so it is
                // switched off again.
                if (own) own->SetEnabled(false);
            });
            // The pencil can be taken again while it still flies back.
            if (DraggableItem* drag = draggablePencil->GetComponent<DraggableItem>()) drag->Enable();
        });
    });
}

void PromDates13::OnItemEnteredLee(Collider2D& other) {
    if (over || !promdates::Named(other, "draggablePencil") || !draggablePencil) return;
    if (DraggableItem* drag = draggablePencil->GetComponent<DraggableItem>()) drag->Disable();
    // Nothing on this path shows the pencil again: Lee keeps it until the win.
    draggablePencil->SetActive(false);
    Switch(leePencil.get(), true);
    ExtensionMethods::ReplaceWith(leeFaceListen.get(), leeFaceIdle.get());
    // Student1 steps aside at the same time as Lee walks; only Lee's walk is waited for.
    WalkTo(student1.get(), student1TargetTransform.get(), 1.0f);
    if (leeEmitter) leeEmitter->SetEnabled(false);
    WalkTo(lee.get(), leeTargetTransform.get(), 1.0f).OnComplete([this] {
        if (!leePencilHandle) return;
        Transform* handle = leePencilHandle->transform();
        const float z = handle->localEulerAngles().z;
        // The swing is relative to the handle's present angle: from 0 it goes to -15 and back,
        // twice. The even number of loops leaves the handle where it began after 1.6 s.
        Tweens::LocalRotate(handle, {0.0f, 0.0f, z - 15.0f}, 0.4f)
            .SetEase(Ease::Linear)
            .SetLoops(4, LoopType::Yoyo)
            .OnComplete([this] {
                Switch(answer.get(), true);
                Switch(meganSad.get(), false);
                Switch(meganHappy.get(), true);
                // A student who has already been to the board wears the sad face and no longer
                // shows the listening one, so only those still listening are changed.
                if (level::Shown(student1FaceListen)) ExtensionMethods::ReplaceWith(student1FaceListen.get(), student1FaceSad.get());
                if (level::Shown(student2FaceListen)) ExtensionMethods::ReplaceWith(student2FaceListen.get(), student2FaceSad.get());
                over = true;
                Win(nullptr, 2.5f);
            });
    });
}

}  // namespace game
