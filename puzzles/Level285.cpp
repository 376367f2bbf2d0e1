/*
 * Plays a two-step puzzle: a press on the head swaps in the swipeable turtle, and its swipe starts
 * the flight animation. The flag over then ends the repeating snake sound, and the babies' tweens
 * are killed. The win comes separately, through Win.
 */
#include "puzzles/Level285.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level285::Start() {
    StartCoroutine(PlaySsh());
    if (turtleBig) turtleBig->onPress.AddListener([this] {
        puzzles::PlayClip(headTouchSound);
        ExtensionMethods::ReplaceWith(turtleBig->gameObject(),
                                      turtleBigSwipeable ? turtleBigSwipeable->gameObject() : nullptr);
    });
    if (turtleBigSwipeable) turtleBigSwipeable->onSwiped.AddListener([this] {
        turtleBigSwipeable->SetEnabled(false);
        if (auto* animator = GetComponent<Animator>()) animator->Play("anim");
        puzzles::PlayClip(flySound);
        over = true;
        // The wobbles loop without end, so they have to be stopped by their id.
        Tweens::Kill("baby");
    });
    for (const Ref<RectTransform>& baby : babies)
        if (baby)
            Tweens::AnchorPosX(baby.get(), shakeStr, shakeDur).SetRelative().SetLoops(-1, LoopType::Yoyo).SetId("baby");
}

Routine Level285::PlaySsh() {
    while (true) {
        co_await WaitForSeconds{5.0f};
        // Tested after the wait, so a flight begun at 3 s ends the routine at 5 s with no further
        // hiss.
        if (over) co_return;
        puzzles::PlayClip(snakeSound);
    }
}

void Level285::Win() { puzzles::WinByEffect(*this, puzzles::Under(*this)); }

}  // namespace game
