/*
 * Keeps a size for each ball and settles each contact by comparing two of them: the winner grows,
 * and both slide to one merge point, where the absorbed ball is hidden. Dragging stops for both at
 * contact and comes back only for the survivor, when its slide ends.
 */
#include "stories/Tom/Tom4.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom4::Start() {
    for (const Ref<TriggerEmitter>& ball : balls) {
        if (!ball) continue;
        // Equal to the scale the scene gives each ball, because this number is later used directly
        // as the scale to tween to.
        flags[ball.get()] = 0.5f;
        Ref<TriggerEmitter> self = ball;
        ball->OnTriggerEnter2d.AddListener([this, self](Collider2D& other) {
            if (self) OnBall(self.get(), other);
        });
    }
}

void Tom4::OnBall(TriggerEmitter* ball, Collider2D& other) {
    auto* otherBall = other.GetComponent<TriggerEmitter>();
    auto mine = flags.find(ball);
    auto theirs = flags.find(otherBall);
    if (!otherBall || mine == flags.end() || theirs == flags.end()) return;
    // The bigger ball absorbs; of two equal ones the first to hear the contact.
    if (mine->second < theirs->second) return;
    transform()->SetAsLastSibling();
    // Growing at once also settles the other ball's report of the same contact: 0.5 against 0.5
    // becomes 0.65 against 0.5, so that report fails the comparison above.
    mine->second += 0.15f;
    float size = mine->second;
    other.SetEnabled(false);
    auto* drag = ball->GetComponent<DraggableItem>();
    auto* otherDrag = otherBall->GetComponent<DraggableItem>();
    if (drag) drag->Disable();
    if (otherDrag) otherDrag->Disable();
    Transform* me = ball->transform();
    Transform* absorbed = otherBall->transform();
    // Beyond this ball, half the way from the other ball again.
    Vector3 mergePoint = me->position() + (me->position() - absorbed->position()) / 2.0f;
    Ref<DraggableItem> dragRef = drag;
    // With this ball at x 100 and the other at x 0, both slide to x 150.
    Tweens::Move(me, mergePoint, 0.5f).OnComplete([dragRef] {
        if (dragRef) dragRef->Enable();
    });
    Tweens::Scale(me, size, 0.5f);
    Tweens::Scale(absorbed, size, 0.5f);
    ExtensionMethods::Play(snapAudio, false);
    Ref<GameObject> absorbedObject = absorbed->gameObject();
    Tweens::Move(absorbed, mergePoint, 0.5f).OnComplete([absorbedObject] { level::Show(absorbedObject, false); });
    // Five balls take four merges, so this number depends on how many the scene creates.
    if (++count == 4) {
        if (tomFace) tomFace->SetSprite(tomFaceHappySprite);
        ExtensionMethods::Play(smileAudio, false);
        level::Win(transform(), 1.0f);
    }
}

}  // namespace game
