/*
 * Handles what a dragged sock touches: another sock leads to Join, the boy's zone to Throw.
 * Progress lives in count and bookDone, shared by the whole level, while the state of a single
 * sock shows in its sprite and its name. Two joins must be made before a throw, and the level is
 * lost at once if neither took in the book.
 */
#include "stories/Eddie/Eddie6.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

bool Eddie6::Contains(const GameObject& go, const char* part) { return go.name().find(part) != std::string::npos; }

void Eddie6::Start() {
    ExtensionMethods::Play(manLaugh, false);
    for (const auto& sock : socks) {
        Ref<TriggerEmitter> me = sock;
        sock->OnTriggerEnter2d.AddListener([this, me](Collider2D& other) {
            base::Forget(OnSock(me, other.gameObject()), "Eddie6 sock");
        });
    }
}

base::Task<> Eddie6::OnSock(Ref<TriggerEmitter> sock, Ref<GameObject> other) {
    if (Contains(*other, "sock")) {
        Join(*sock, *other);
    } else if (other->name() == "kidTrig" && count == 2 &&
               sock->gameObject()->GetComponent<Image>()->sprite() == ballSprite) {
        co_await Throw(*sock);
    }
}

void Eddie6::Join(TriggerEmitter& sock, GameObject& other) {
    Image* otherPicture = other.GetComponent<Image>();
    // When both socks report the same contact, the second call finds the other one already a ball
    // and stops here, so the contact counts once. The same test makes the ball the one that stays
    // when it meets a plain sock.
    if ((otherPicture && otherPicture->sprite() == ballSprite) || count == 2) return;
    GameObject* me = sock.gameObject();
    ExtensionMethods::Play(snapAudio, false);
    other.SetActive(false);
    Image* picture = me->GetComponent<Image>();
    picture->SetSprite(ballSprite);
    picture->SetNativeSize();
    ++count;
    Tweens::Kill(this, true);
    // One join gives 0.6, two give 0.95. As count spans all socks, a second separate ball is
    // scaled to 0.95 as well.
    Tweens::Scale(sock.transform(), static_cast<float>(count) * 0.35f + 0.25f, 0.2f).SetEase(Ease::OutBack).SetId(this);
    if (Contains(other, "book") || Contains(*me, "book")) {
        // For example, sock1 taking in sock_book becomes sock1_book; Throw later tells the right
        // ball by this name.
        if (!Contains(*me, "book")) me->SetName(me->name() + "_book");
        bookDone = true;
    }
    if (count == 2 && !bookDone) {
        // No further join is possible, so the book cannot get in; the ball is locked while the
        // fail is pending.
        me->GetComponent<DraggableItem>()->SetEnabled(false);
        Res(1.0f);
    }
}

base::Task<> Eddie6::Throw(TriggerEmitter& sock) {
    Ref<GameObject> ball = sock.gameObject();
    ExtensionMethods::Play(boyHoldAudio, false);
    ExtensionMethods::Play(boyLaugh, false);
    ExtensionMethods::ReplaceWith(boys[0].get(), boys[1].get());
    ExtensionMethods::ReplaceWith(fathers[0].get(), fathers[1].get());
    auto* drag = ball->GetComponent<DraggableItem>();
    drag->dragging = false;
    drag->SetEnabled(false);
    Transform* t = ball->transform();
    Tweens::MoveX(t, fathers[0]->transform()->position().x, 1.0f);
    Tweens::Rotate(t, {0.0f, 0.0f, 270.0f}, 1.0f);
    // bookDone alone is not enough: with two balls it is true even when the plain one is thrown,
    // so the ball's own name decides.
    const bool withBook = bookDone && Contains(*ball, "book");
    co_await base::Delay(1000, lifeToken());
    if (withBook) {
        ExtensionMethods::Play(coconutDusme, false);
        Tweens::Rotate(fathers[1]->transform(), {0.0f, 0.0f, -80.0f}, 0.3f);
        Win(transform(), 1.5f);
    } else {
        ExtensionMethods::Play(isimlerKayma, false);
        Tweens::MoveX(t, boys[0]->transform()->position().x, 1.0f);
        Tweens::Rotate(t, {0.0f, 0.0f, 0.0f}, 1.0f);
        Res(0.0f);
    }
}

}  // namespace game
