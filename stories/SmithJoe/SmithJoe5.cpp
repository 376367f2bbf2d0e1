/*
 * Runs a two-stage puzzle in which bricks are let go over trigger zones. Enter and exit events
 * keep a touching flag for each brick, and the release handlers read it to choose between a hit
 * and a plain drop. A first hit starts a chain of tween callbacks that brings in the second guy
 * and only then frees the second brick. Pressing the helmet sets the flag that the second hit also
 * needs.
 */
#include "stories/SmithJoe/SmithJoe5.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace game {

void SmithJoe5::Start() {
    brick1->OnTriggerEnter2d.AddListener(this, &SmithJoe5::OnBrick1Enter);
    brick1->OnTriggerExit2d.AddListener(this, &SmithJoe5::OnBrick1Exit);
    brick2->OnTriggerEnter2d.AddListener(this, &SmithJoe5::OnBrick2Enter);
    brick2->OnTriggerExit2d.AddListener(this, &SmithJoe5::OnBrick2Exit);
    if (auto* drag = brick1->GetComponent<DraggableItem>()) drag->DragEndedEvent.AddListener(this, &SmithJoe5::OnBrick1Released);
    if (auto* drag = brick2->GetComponent<DraggableItem>()) drag->DragEndedEvent.AddListener(this, &SmithJoe5::OnBrick2Released);
    kask->onPress.AddListener(this, &SmithJoe5::OnKaskPressed, {.once = true});
}

void SmithJoe5::OnBrick1Enter(Collider2D& other) {
    if (other.name() == "brickTrig1") isTOuching1 = true;
}
void SmithJoe5::OnBrick1Exit(Collider2D& other) {
    if (other.name() == "brickTrig1") isTOuching1 = false;
}
void SmithJoe5::OnBrick2Enter(Collider2D& other) {
    if (other.name() == "brickTrig2") isTOuching2 = true;
}
void SmithJoe5::OnBrick2Exit(Collider2D& other) {
    if (other.name() == "brickTrig2") isTOuching2 = false;
}

void SmithJoe5::OnBrick1Released() {
    auto* drag = brick1->GetComponent<DraggableItem>();
    RectTransform* brick = brick1->transform()->asRect();
    if (!isTOuching1) {
        smithjoe::DropToFloor(*drag, *brick, fallPos);
        return;
    }
    drag->SetEnabled(false);
    // Only y is tweened, so the brick falls straight down from where it was let go to 0, the
    // height of the first guy's head.
    Tweens::AnchorPosY(brick, 0.0f, 1.0f).SetEase(Ease::InQuad).OnComplete([this] {
        KnockDown(*badGuy1, badGuy1Face1.get(), badGuy1Face2.get(), *brick1, -200.0f);
        ExtensionMethods::WaitAndDo(this, 3.0f, [this] {
            badGuy2->SetAsLastSibling();
            badGuy2->gameObject()->SetActive(true);
            Tweens::AnchorPos(badGuy2.get(), badGuyTarget->anchoredPosition(), 2.0f).SetEase(Ease::Linear).OnComplete([this] {
                // Brick and zone come alive only once he stands at his target, 1 + 3 + 2 = 6
                // seconds after the first brick was let go. Until then the second stage cannot be
                // played.
                if (auto* drag2 = brick2->GetComponent<DraggableItem>()) drag2->SetEnabled(true);
                level::Show(brickTrig2, true);
                StartCoroutine(Rotate2());
            });
        });
    });
}

void SmithJoe5::KnockDown(RectTransform& guy, GameObject* awake, GameObject* out, TriggerEmitter& brick, float bounceX) {
    ExtensionMethods::Play(tuglaHitAudio, false);
    ExtensionMethods::Play(guyFallAudio, 0.2f);
    ExtensionMethods::ReplaceWith(awake, out);
    smithjoe::Hop(&guy, 150.0f);
    Tweens::Rotate(&guy, {0.0f, 0.0f, 90.0f}, 1.0f, RotateMode::WorldAxisAdd);
    Tweens::AnchorPosY(&guy, fallPos, 1.0f).SetEase(Ease::InQuad);
    // The brick lands beside him at floor height: the first at -220 - 200 = -420, the second at
    // 150 + 150 = 300.
    Tweens::AnchorJump(brick.transform()->asRect(), {guy.anchoredPosition().x + bounceX, fallPos}, 150.0f, 1, 1.0f);
}

Routine SmithJoe5::Rotate2() {
    for (;;) {
        co_await WaitForSeconds{Random::Range(1.0f, 2.0f)};
        // Tested after the wait, because the second brick may have been let go meanwhile; a mirror
        // flip must not hit him as he is knocked down.
        if (over) co_return;
        Vector3 scale = badGuy2->localScale();
        badGuy2->SetLocalScale({-scale.x, scale.y, scale.z});
    }
}

void SmithJoe5::OnKaskPressed() {
    ExtensionMethods::Play(helmetOffAudio, false);
    RectTransform* helmet = kask->transform()->asRect();
    // The helmet leaves the second guy but keeps its place on screen, so it no longer walks or
    // flips with him. The position must be read after this, since fallPos is measured in the level
    // and not in him.
    helmet->SetParent(transform(), true);
    const Vector2 at = helmet->anchoredPosition();
    Tweens::AnchorPos(helmet, {at.x - 100.0f, fallPos - 80.0f}, 1.0f).SetEase(Ease::InQuad);
    Tweens::Rotate(helmet, {0.0f, 0.0f, 180.0f}, 1.0f).SetEase(Ease::InQuad);
    isKaskDropped = true;
}

void SmithJoe5::OnBrick2Released() {
    auto* drag = brick2->GetComponent<DraggableItem>();
    RectTransform* brick = brick2->transform()->asRect();
    // A brick let go in the zone while the helmet is still on counts as a miss. The flag is set at
    // the press, so the helmet need not have landed.
    if (!(isTOuching2 && isKaskDropped)) {
        smithjoe::DropToFloor(*drag, *brick, fallPos);
        return;
    }
    // Set at the release, not at the hit, so Rotate2 ends while the brick is still falling.
    over = true;
    drag->SetEnabled(false);
    Tweens::AnchorPosY(brick, -80.0f, 1.0f).SetEase(Ease::InQuad).OnComplete([this] {
        KnockDown(*badGuy2, badGuy2Face1.get(), badGuy2Face2.get(), *brick2, 150.0f);
        Win(nullptr, 1.5f);
        ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    });
}

}  // namespace game
