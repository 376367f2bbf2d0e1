/*
 * Takes a lion through lionState 0, 1 and 2 by means of trigger and drag events wired in Start.
 * Contact with the gorilla leads to 1, the stick works only in 1 and leads to 2, and the fourth
 * apple wins only in 2. The state changes when a spin ends, not when it begins, so a poke or an
 * apple during a spin is still judged by the old state. Apples eaten too early are given back and
 * counted afresh.
 */
#include "stories/Tom/Tom26.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

DraggableItem* Tom26::DragOf(const Ref<TriggerEmitter>& relay) {
    return relay ? relay->GetComponent<DraggableItem>() : nullptr;
}

// The angle is added to the current one, so -360 or -720 leaves the lion as upright as it was.
// Callers advance lionState in done, which runs once the turn is complete.
void Tom26::Spin(RectTransform* lion, float degrees, std::function<void()> done) {
    Tweens::LocalRotate(lion, Vector3(0, 0, degrees), 1.0f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .OnComplete(std::move(done));
}

void Tom26::Start() {
    for (const Ref<TriggerEmitter>& apple : apples) {
        if (!apple) continue;
        RectTransform* rt = apple->gameObject()->rectTransform();
        startPos.emplace_back(rt, rt->anchoredPosition());
        // The listener keeps its own Ref, because the collider it receives is the boar's side of
        // the contact and does not tell which apple was touched.
        Ref<TriggerEmitter> self = apple;
        apple->OnTriggerEnter2d.AddListener([this, self](Collider2D& other) {
            if (self) OnApple(self.get(), other);
        });
    }
    if (gorilla) {
        gorilla->OnTriggerEnter2d.AddListener(this, &Tom26::OnGorillaEnter);
        gorilla->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (other.name() == "mushroomTrig") isGorillaOnTargetPos = false;
        });
        if (auto* drag = DragOf(gorilla)) drag->DragEndedEvent.AddListener(this, &Tom26::OnGorillaDragEnded);
    }
    if (stick) {
        stick->OnTriggerEnter2d.AddListener(this, &Tom26::OnStick);
        if (auto* drag = DragOf(stick))
            drag->DragEndedEvent.AddListener([this] {
                if (auto* d = DragOf(stick)) d->ResetPosition();
            });
    }
}

// Touching the mushroom only sets a flag, which is read when the drag ends, so merely passing over
// it starts no jump.
void Tom26::OnGorillaEnter(Collider2D& other) {
    if (other.name() == "mushroomTrig") {
        isGorillaOnTargetPos = true;
        return;
    }
    if (other.name() != "lion" || !lion) return;
    ExtensionMethods::Play(lionFallAudio, false);
    if (lionPos2) Tweens::AnchorPos(lion.get(), lionPos2->anchoredPosition(), 1.0f);
    // The slide and the spin both last 1 s, so the lion has arrived by the time the stick is
    // allowed to work.
    Spin(lion.get(), -360.0f, [this] { lionState = 1; });
}

void Tom26::OnGorillaDragEnded() {
    DraggableItem* drag = DragOf(gorilla);
    // The jump below disables the drag helper and nothing in this class enables it again, so the
    // gorilla jumps once.
    if (!isGorillaOnTargetPos || !drag || !drag->enabled()) {
        if (drag) drag->ResetPosition();
        return;
    }
    ExtensionMethods::Play(jumpAudio, 0.75f);
    Transform* g = gorilla->transform();
    g->SetAsLastSibling();
    drag->SetEnabled(false);
    Vector3 top = mushroom ? mushroom->position() : g->position();
    Tweens::Move(g, top, 1.0f).SetEase(Ease::InQuad).OnComplete([this] {
        ExtensionMethods::Play(jumpAudio2, false);
        if (!gorilla || !lion) return;
        Vector3 from = gorilla->transform()->position();
        Vector3 to = lion->position();
        // A difference of (300, 400) has length 500 and gives the target (3000, 4000).
        Vector2 d(to.x - from.x, to.y - from.y);
        // Toward the point that far along that direction, from the world origin.
        Vector2 target = d.magnitude() > 0.00001f ? d.normalized() * 5000.0f : Vector2(0, 0);
        // Being speed-based, the 500 is units per second and not a duration. The lion is hit on
        // the way, through OnGorillaEnter.
        Tweens::Move(gorilla->transform(), Vector3(target.x, target.y, 0.0f), 500.0f).SetSpeedBased();
    });
}

void Tom26::OnStick(Collider2D& other) {
    if (other.name() != "snakeTrig" || lionState != 1) return;
    ExtensionMethods::Play(stickAudio, false);
    // lionState stays 1 until the second spin ends, about 2.5 s from now, so without this another
    // touch would run the whole scare again.
    stick->SetEnabled(false);
    if (auto* drag = DragOf(stick)) drag->ResetPosition();
    if (!snake) return;
    Tweens::Scale(snake.get(), 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete([this] {
        ExtensionMethods::Play(lionScareAudio, false);
        if (lion && lion2) ExtensionMethods::ReplaceWith(lion->gameObject(), lion2->gameObject());
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
            if (lionFace) lionFace->SetSprite(lionScaredSprite);
            if (!lion) return;
            if (lion2) ExtensionMethods::ReplaceWith(lion2->gameObject(), lion->gameObject());
            if (lionPos3) Tweens::AnchorPos(lion.get(), lionPos3->anchoredPosition(), 1.0f);
            ExtensionMethods::Play(lionFallAudio2, false);
            Spin(lion.get(), -720.0f, [this] { lionState = 2; });
        });
    });
}

void Tom26::OnApple(TriggerEmitter* apple, Collider2D& other) {
    if (other.name() != "boar") return;
    ExtensionMethods::Play(biteAppleAudio, false);
    if (auto* drag = apple->GetComponent<DraggableItem>()) drag->Disable();
    Tweens::Move(apple->transform(), other.transform()->position(), 0.5f);
    // The apple counts only once it has shrunk, half a second after the touch, and lionState is
    // read at that moment.
    Tweens::Scale(apple->transform(), 0.0f, 0.5f).OnComplete([this] { AppleEaten(); });
}

// The first three calls only add to the count. The 4 is fixed and not taken from the list, so the
// scene has to supply at least four apples.
void Tom26::AppleEaten() {
    if (++appleCount != 4) return;
    ExtensionMethods::Play(fartAudio, false);
    if (!fart) return;
    // An earlier try leaves the cloud at full size and transparent, so both are set back before it
    // plays again.
    fart->transform()->SetLocalScale(Vector3::zero());
    fart->SetColor(Color(1, 1, 1, 1));
    Tweens::Scale(fart->transform(), 1.0f, 1.0f).SetEase(Ease::OutQuart);
    Tween fade = Tweens::ColorTo(fart.get(), Color(1, 1, 1, 0), 1.0f).SetEase(Ease::InQuart);
    if (lionState != 2) {
        GiveApplesBack();
        return;
    }
    fade.OnComplete([this] {
        ExtensionMethods::Play(lionFallAudio3, false);
        if (lion) ExtensionMethods::ReplaceWith(lion->gameObject(), lion3.get());
        if (tomFace) tomFace->SetSprite(tomHappySprite);
        if (tom) Tweens::AnchorPosY(tom.get(), 40.0f, 0.5f).SetRelative().SetLoops(-1, LoopType::Yoyo);
        level::Win(transform(), 1.5f);
        level::LogEvent("c_complete_story_tom");
    });
}

void Tom26::GiveApplesBack() {
    for (const Ref<TriggerEmitter>& apple : apples)
        if (auto* drag = DragOf(apple)) drag->Enable();
    for (auto& [rt, at] : startPos) {
        if (!rt) continue;
        rt->SetAnchoredPosition(at);
        Tweens::Scale(rt.get(), 1.0f, 0.5f).SetEase(Ease::OutBack);
    }
    // Without this the next apple would make the count 5, and it would never equal 4 again.
    appleCount = 0;
}

}  // namespace game
