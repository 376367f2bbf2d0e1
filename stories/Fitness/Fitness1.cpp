/*
 * Counts the girl's pushes: Update watches her x and calls Push when she reaches pos2, then waits
 * until she is back at pos1. The first push swaps the timed hints; the second ends her dragging
 * and drops the chips, and the win follows when their turn is over.
 */
#include "stories/Fitness/Fitness1.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "stories/Fitness/FitnessKit.h"

namespace game {

void Fitness1::Start() {
    ExtensionMethods::WaitAndDo(this, 5.0f, [this] {
        // The count is read when the five seconds are up, so an early push keeps the hint away.
        if (count == 0) level::Show(hand1, true);
    });
    pack::StoryStarted(Story::Fitness);
}

void Fitness1::Update() {
    if (over || !girl) return;
    const float x = girl->anchoredPosition().x;
    // With 0 and 100, going 100, 60, 100 counts once; she must return to 0 before another push
    // counts.
    if (state == 0 && x >= pos2) {
        Push();
    } else if (state == 1 && x <= pos1) {
        // Back far enough: the next push counts.
        state = 0;
    }
}

void Fitness1::Push() {
    ++count;
    state = 1;
    if (raf) {
        Tweens::Kill(raf, true);
        Tweens::AnchorPos(raf.get(), {5.0f, 0.0f}, 0.1f).SetRelative().SetLoops(2, LoopType::Yoyo).SetId(raf);
    }
    if (count == 2) {
        level::Show(hand2, false);
        ExtensionMethods::Play(cipsAudio, false);
        Wobble();
        if (!chips) return;
        Tweens::Kill(chips, true);
        if (auto* drag = girl->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
        // Stops Update from counting further pushes while the chips fall.
        over = true;
        // Centred so that the chips turn about their middle.
        chips->SetPivot({0.5f, 0.5f});
        // Without a target the chips turn where they are.
        Tweens::AnchorPos(chips.get(), chipsTarget ? chipsTarget->anchoredPosition() : chips->anchoredPosition(), 1.0f);
        Tweens::Rotate(chips.get(), {0.0f, 0.0f, 124.36f}, 1.0f, RotateMode::WorldAxisAdd).OnComplete([this] {
            ExtensionMethods::ReplaceWith(face1.get(), face2.get());
            Win(nullptr, 1.5f);
        });
    } else if (count == 1) {
        level::Show(hand1, false);
        ExtensionMethods::WaitAndDo(this, 5.0f, [this] {
            if (count == 1) level::Show(hand2, true);
        });
    } else {
        ExtensionMethods::Play(hit1Audio, false);
        Wobble();
        if (!chips) return;
        Tweens::Kill(chips, true);
        Tweens::Rotate(chips.get(), {0.0f, 0.0f, 5.0f}, 0.5f).SetEase(curve).SetId(chips);
    }
}

void Fitness1::Wobble() {
    if (!ketchup) return;
    Tweens::Kill(ketchup, true);
    Tweens::Rotate(ketchup.get(), {0.0f, 0.0f, 5.0f}, 0.5f).SetEase(curve).SetId(ketchup);
}

}  // namespace game
