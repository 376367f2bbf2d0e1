/*
 * Drives Smith over the roofs as a small state machine advanced by presses: 0 is waiting, 1 and 2
 * are the two slides that can end in a jump, and -1 ignores presses. Slides and jumps are tweens
 * whose callbacks start the next step, so a slide nobody interrupts ends in Fall. The brick is
 * handled apart from this, and the two meet in over and in the guy's knocked-out face, which the
 * second jump looks at.
 */
#include "stories/SmithJoe/SmithJoe6.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace game {

void SmithJoe6::Start() {
    smithRT = smith->transform()->asRect();
    smith->onPress.AddListener(this, &SmithJoe6::OnPressed);
    brick1->OnTriggerEnter2d.AddListener(this, &SmithJoe6::OnBrickEnter);
    brick1->OnTriggerExit2d.AddListener(this, &SmithJoe6::OnBrickExit);
    if (auto* drag = brick1->GetComponent<DraggableItem>()) drag->DragEndedEvent.AddListener(this, &SmithJoe6::OnBrickReleased);
}

bool SmithJoe6::Near(int i) const {
    // The limit itself counts. At 100 units a second the default 70 leaves the last 0.7 seconds of
    // a slide for the jump.
    return Vector2::Distance(smithRT->anchoredPosition(), poses[i]->anchoredPosition()) <= distReq;
}

void SmithJoe6::Slide(int i) {
    ExtensionMethods::Play(slideAudio, false);
    // The id lets Jump kill this tween, and with it the callback to Fall; otherwise he would still
    // drop off the roof after jumping.
    Tweens::AnchorPos(smithRT.get(), poses[i]->anchoredPosition(), smithSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetId(smithRT)
        .OnComplete([this] { Fall(); });
}

void SmithJoe6::Fall() {
    ExtensionMethods::Play(fallAudio, false);
    over = true;
    Tweens::AnchorPos(smithRT.get(), {smithRT->anchoredPosition().x - 100.0f, fallPos}, 1.0f);
    Tweens::Rotate(smithRT.get(), {0.0f, 0.0f, 90.0f}, 1.0f, RotateMode::WorldAxisAdd).OnComplete([this] { Res(0.0f); });
}

Tween SmithJoe6::Jump(int i) {
    ExtensionMethods::Play(jumpAudio, false);
    Tweens::Kill(smithRT);
    // Presses in the air fall through to the default case. The caller sets the next state on
    // landing, and after the second jump it stays -1 to the end.
    state = -1;
    return Tweens::AnchorJump(smithRT.get(), poses[i]->anchoredPosition(), 200.0f, 1, 1.0f);
}

void SmithJoe6::OnPressed() {
    if (over) return;
    switch (state) {
        case 0:
            state = 1;
            Slide(0);
            break;
        case 1:
            if (!Near(0)) return;
            Jump(1).OnComplete([this] {
                AudioManager::PlaySnap();
                state = 2;
                Slide(2);
            });
            break;
        case 2:
            if (!Near(2)) return;
            Jump(3).OnComplete([this] {
                AudioManager::PlaySnap();
                if (over) return;
                ExtensionMethods::Play(slideAudio, false);
                Tweens::AnchorPos(smithRT.get(), poses[4]->anchoredPosition(), smithSpeed)
                    .SetSpeedBased()
                    .SetEase(Ease::Linear)
                    .OnComplete([this] {
                        over = true;
                        Win(nullptr, 1.5f);
                    });
            });
            // Judged at the moment of the press, so a brick still falling comes too late. The jump
            // is not killed: he lands, and the callback above stops at over instead of sliding on
            // to the win.
            if (!level::Shown(badGuy1Face2)) {
                // Awake, he spots Smith in the air.
                over = true;
                ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
                    Tweens::Scale(disclaimMark->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack);
                    smithjoe::Hop(badGuy1.get(), 150.0f).OnComplete([this] { Res(1.0f); });
                });
            }
            break;
        default: break;
    }
}

void SmithJoe6::OnBrickEnter(Collider2D& other) {
    if (other.name() == "brickTrig1") isTOuching1 = true;
}

void SmithJoe6::OnBrickExit(Collider2D& other) {
    if (other.name() == "brickTrig1") isTOuching1 = false;
}

void SmithJoe6::OnBrickReleased() {
    auto* drag = brick1->GetComponent<DraggableItem>();
    RectTransform* brick = brick1->transform()->asRect();
    // over matters here because the brick can still be dragged after Smith has fallen or been
    // seen, and must not knock anyone out then.
    if (!isTOuching1 || over) {
        smithjoe::DropToFloor(*drag, *brick, fallPos);
        return;
    }
    drag->SetEnabled(false);
    Tweens::AnchorPosY(brick, 0.0f, 1.0f).SetEase(Ease::InQuad).OnComplete([this, brick] {
        ExtensionMethods::Play(tuglaHitAudio, false);
        ExtensionMethods::Play(guyFallAudio, 0.2f);
        ExtensionMethods::ReplaceWith(badGuy1Face1.get(), badGuy1Face2.get());
        Tweens::Rotate(badGuy1.get(), {0.0f, 0.0f, 90.0f}, 1.0f, RotateMode::WorldAxisAdd);
        Tweens::AnchorPosY(badGuy1.get(), -140.0f, 1.0f).SetRelative().SetEase(Ease::InQuad);
        // The guy stands at (150, -150) in the scene, so the brick lands at (-50, -290), level
        // with where his own fall of 140 ends.
        const Vector2 guy = badGuy1->anchoredPosition();
        Tweens::AnchorJump(brick, {guy.x - 200.0f, guy.y - 140.0f}, 150.0f, 1, 1.0f);
    });
}

}  // namespace game
