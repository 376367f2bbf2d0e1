/*
 * Steps a cannon through three directions and fires whichever ball touches it. A press moves to
 * the next direction and shuts the cannon for the half second of the turn; a touch then sends the
 * ball off along the current direction. Shots to the left move the ship and advance the count, and
 * the third one ends the level; balls shot elsewhere return to their places.
 */
#include "stories/CaptainMary/CaptainMary6.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void CaptainMary6::Start() {
    if (cannon) cannonColl = cannon->GetComponent<Collider2D>();
    ballPoses.clear();
    // A null ball still gets an entry, so ballPoses and balls share the same indexes, which Loaded
    // relies on.
    for (const Ref<TriggerEmitter>& b : balls)
        ballPoses.push_back(b ? b->gameObject()->rectTransform()->anchoredPosition() : Vector2::zero());
    if (cannon) cannon->onPress.AddListener([this] { Turn(); });
    for (int i = 0; i < static_cast<int>(balls.size()); ++i)
        if (balls[i]) balls[i]->OnTriggerEnter2d.AddListener([this, i](Collider2D& c) { Loaded(i, c); });
}

void CaptainMary6::Turn() {
    cannon->interactable = false;
    // The new direction counts at once while the barrel is still swinging, so the collider stays
    // off until the turn is over.
    if (cannonColl) cannonColl->SetEnabled(false);
    cannonDir = (cannonDir + 1) % 3;
    const float angles[] = {0.0f, -90.0f, 90.0f};
    Tweens::Rotate(cannon->transform(), {0.0f, 0.0f, angles[cannonDir]}, 0.5f).SetEase(Ease::OutBack);
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        if (cannon) cannon->interactable = true;
        if (cannonColl) cannonColl->SetEnabled(true);
    });
}

void CaptainMary6::Loaded(int index, Collider2D& other) {
    if (over || other.gameObject()->name() != "cannon" || !ballPos) return;
    TriggerEmitter* ball = balls[index].get();
    if (GameObject* flash = Instantiate(expPrefab, ballPos->position(), Quaternion::identity(), transform()))
        flash->transform()->SetLocalScale(Vector3::one() * 0.85f);
    ExtensionMethods::Play(expAudio, false);
    ball->SetEnabled(false);
    RectTransform* rt = ball->gameObject()->rectTransform();
    rt->SetPosition(ballPos->position());
    Ref<Transform> home = rt->parent();
    rt->SetParent(transform(), true);
    auto* drag = ball->GetComponent<DraggableItem>();
    if (drag) drag->Disable();
    // Same order as the angles in Turn: 0 is up, 1 right, 2 left.
    const Vector2 ways[] = {{0.0f, 5000.0f}, {5000.0f, 0.0f}, {-5000.0f, 0.0f}};
    Tween flight = Tweens::AnchorPos(rt, ways[cannonDir], 400.0f).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
    if (cannonDir != 2) {
        Ref<TriggerEmitter> self = ball;
        Ref<DraggableItem> selfDrag = drag;
        ExtensionMethods::WaitAndDo(this, 3.0f, [this, flight, self, selfDrag, home, index]() mutable {
            // At 400 units a second the ball has covered about 1200 of its 5000 after 3 s; left
            // running, the tween would pull it off its restored place.
            flight.Kill();
            if (!self) return;
            self->SetEnabled(true);
            if (selfDrag) selfDrag->SetEnabled(true);
            RectTransform* r = self->gameObject()->rectTransform();
            r->SetParent(home.get(), true);
            // Set after the parent, since an anchored position is measured against the parent's
            // rect.
            r->SetAnchoredPosition(ballPoses[index]);
        });
        return;
    }
    if (!ship) return;
    if (count == 0) {
        Tweens::AnchorPos(ship.get(), kFirstKick, 0.5f);
        count = 1;
    } else if (count == 1) {
        Tweens::AnchorPos(ship.get(), kSecondKick, 0.5f);
        count = 2;
    } else {
        ExtensionMethods::Play(finalAudio, false);
        over = true;
        Tweens::AnchorPos(ship.get(), kAway, 350.0f).SetSpeedBased().SetEase(Ease::Linear);
        Win(nullptr, 1.5f);
    }
}

}  // namespace game
