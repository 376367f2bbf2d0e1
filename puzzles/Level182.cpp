/*
 * Three separate objects are wired here: dal glides back to its starting place when dropped, a
 * swipe on star wins, and a press on wiz plays a sound and an animation.
 */
#include "puzzles/Level182.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level182::Start() {
    if (dal) {
        dalPos = puzzles::WorldXY(dal->transform());
        // Taking dal again stops the glide, which would otherwise pull against the finger.
        dal->DragStartedEvent.AddListener([this] { Tweens::Kill(dal->transform()); });
        dal->DragEndedEvent.AddListener([this] {
            Tweens::Kill(dal->transform());
            Tweens::Move(dal->transform(), {dalPos.x, dalPos.y, 0.0f}, 1.0f).SetId(dal->transform());
        });
    }
    if (star) star->onSwiped.AddListener([this] {
        if (over) return;
        over = true;
        star->gameObject()->SetActive(false);
        if (startSwiped) startSwiped->SetActive(true);
        // Both colours are white and differ only in alpha, so the sad horse fades out while the
        // happy one fades in.
        if (horseSad) Tweens::ColorTo(horseSad.get(), Color(1, 1, 1, 0), 0.5f).SetEase(Ease::Linear);
        if (horseHappy) Tweens::ColorTo(horseHappy.get(), Color(1, 1, 1, 1), 0.5f).SetEase(Ease::Linear);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
    if (wiz) wiz->onPress.AddListener([this] {
        auto* anim = wiz->GetComponent<Animator>();
        // A press during the running animation is ignored, so neither it nor the sound restarts.
        if (!anim || anim->GetCurrentAnimatorStateInfo(0).IsName("anim")) return;
        puzzles::PlayClip(wizSound);
        anim->Play("anim");
    });
}

}  // namespace game
