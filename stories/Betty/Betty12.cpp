/*
 * Keeps a car shaking until the handbrake is pulled, and settles win or loss at that moment.
 * Dropping the loose belt end on beltTrig swaps in the fastened belt, and whether that belt is
 * shown is the state OnHandbrake later reads. On both outcomes the guys spin off through FlyOut;
 * Betty joins them when unbelted.
 */
#include "stories/Betty/Betty12.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty12::Start() {
    if (car)
        Tweens::AnchorPosY(car.get(), carY, carDur).SetRelative().SetLoops(-1, LoopType::Yoyo).SetId(car.get());
    if (beltPiece) {
        beltPiece->OnTriggerEnter2d.AddListener(this, &Betty12::OnBeltPiece);
        // The loose end makes contacts only while it is held.
        Collider2D* end = beltPiece->GetComponent<Collider2D>();
        auto* drag = beltPiece->GetComponent<DraggableItem>();
        if (end && drag) {
            Ref<Collider2D> endRef = end;
            drag->DragStartedEvent.AddListener([endRef] {
                if (endRef) endRef->SetEnabled(true);
            });
            drag->DragEndedEvent.AddListener([endRef] {
                if (endRef) endRef->SetEnabled(false);
            });
        }
    }
    if (fren) fren->onPress.AddListener(this, &Betty12::OnHandbrake);
}

void Betty12::OnBeltPiece(Collider2D& other) {
    if (other.name() != "beltTrig") return;
    ExtensionMethods::Play(kemerAudio, false);
    ExtensionMethods::ReplaceWith(beltPiece->gameObject(), belt.get());
}

void Betty12::OnHandbrake() {
    ExtensionMethods::ReplaceWith(fren->gameObject(), fren2.get());
    ExtensionMethods::Play(handBreakAudio, false);
    if (car) {
        // Ends the endless shake from Start by its id, then lurches the car 5 degrees and back,
        // 0.5 s each way.
        Tweens::Kill(car.get());
        Tweens::Rotate(car.get(), {0.0f, 0.0f, 5.0f}, 0.5f, RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(Ease::OutQuint)
            .SetLoops(2, LoopType::Yoyo);
    }
    // The belt shown at this moment decides.
    if (level::Shown(belt)) {
        for (const Ref<RectTransform>& guy : guys) FlyOut(guy.get());
        ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
            ExtensionMethods::ReplaceWith(face1.get(), face2.get());
            level::Win(transform(), 1.5f);
        });
        return;
    }
    ExtensionMethods::Play(failAudio, false);
    FlyOut(betty.get());
    for (const Ref<RectTransform>& guy : guys) FlyOut(guy.get());
    // The outcome is already fixed: a belt fastened during this wait changes nothing.
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] { Res(0.0f); });
}

void Betty12::FlyOut(RectTransform* passenger) {
    if (!passenger) return;
    // Passengers start as children of the car. They leave it first, keeping their place on screen,
    // so that its lurch doesn't carry them and the target below isn't measured from the car.
    passenger->SetParent(transform(), true);
    Tweens::Rotate(passenger, {0.0f, 0.0f, 360.0f}, rotateSpeed, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    // flySpeed is in units per second, while rotateSpeed above is the seconds per turn. From near
    // the centre the target is some 7071 units away, about 28 s at 250, so the loop doesn't
    // restart during the two-second wait.
    Tweens::AnchorPos(passenger, {-5000.0f, -5000.0f}, flySpeed).SetSpeedBased().SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

}  // namespace game
