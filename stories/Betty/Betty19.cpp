/*
 * Runs a level in which a helmet is pumped up, put on Betty, and a window then broken with two
 * blows of a wrench. No separate state is kept for the progress: the visible crack means that the
 * first blow has landed, and betty1 still showing means that she has no helmet. Each blow swaps
 * the wrench for an animated swing, and its result is applied when that animation ends.
 */
#include "stories/Betty/Betty19.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty19::Start() {
    if (wrench) wrenchPos = wrench->gameObject()->rectTransform()->anchoredPosition();
    if (btn) btn->onPress.AddListener(this, &Betty19::OnPress);
    if (wrench) wrench->OnTriggerEnter2d.AddListener(this, &Betty19::OnWrench);
    if (helm) helm->OnTriggerEnter2d.AddListener(this, &Betty19::OnHelmet);
}

void Betty19::OnPress() {
    if (count > 2) return;
    ++count;
    ExtensionMethods::Play(clickAudio, false);
    if (!helm) return;
    // Tagged with the helmet, so that a quick press takes over from the growth under way.
    RectTransform* rt = helm->gameObject()->rectTransform();
    Tweens::Kill(rt);
    // The three presses lead to scales 0.6, 0.8 and 1.0.
    Tweens::Scale(rt, static_cast<float>(count) * 0.2f + 0.4f, 0.5f).SetEase(Ease::OutBack).SetId(rt);
    if (count == 3)
        if (auto* drag = helm->GetComponent<DraggableItem>()) drag->Enable();
}

void Betty19::OnHelmet(Collider2D& other) {
    if (other.name() != "bettySad") return;
    if (betty1) ExtensionMethods::ReplaceWith(betty1->gameObject(), betty2.get());
    level::Show(helm->gameObject(), false);
    AudioManager::PlaySnap();
}

void Betty19::OnWrench(Collider2D& other) {
    if (other.name() != "wrenchTrig" || !wrenchAnim) return;
    // Read now and carried into the listener, since FirstHitEnded shows the crack and so changes
    // the answer for the next blow.
    const bool first = !level::Shown(crack);
    // After the first blow the wrench goes back to wrenchPos, so the drag in hand is ended here.
    if (first)
        if (auto* drag = wrench->GetComponent<DraggableItem>()) drag->dragging = false;
    ExtensionMethods::ReplaceWith(wrench->gameObject(), wrenchAnim->gameObject());
    if (auto* swing = wrenchAnim->GetComponent<Animator>()) swing->Play("anim");
    Ref<GameObject> glass = other.gameObject();
    // Added for one ending only; a lasting listener from the first blow would run again at the end
    // of the second. The glass is captured as a Ref because this runs after the trigger call has
    // returned.
    ExtensionMethods::AddListenerOnce(wrenchAnim->OnAnimationEnd, [this, first, glass] {
        if (first)
            FirstHitEnded();
        else
            SecondHitEnded(glass);
    });
}

void Betty19::FirstHitEnded() {
    ExtensionMethods::Play(hit1Audio, false);
    level::Show(crack, true);
    // Moved while still hidden, so that it reappears at its starting place and not at the glass.
    wrench->gameObject()->rectTransform()->SetAnchoredPosition(wrenchPos);
    ExtensionMethods::ReplaceWith(wrenchAnim->gameObject(), wrench->gameObject());
}

void Betty19::SecondHitEnded(Ref<GameObject> glass) {
    ExtensionMethods::Play(hit2Audio, false);
    level::Show(crack, false);
    if (glass)
        if (auto* image = glass->GetComponent<Image>()) image->SetEnabled(true);
    SuckOut(alien1.get(), -360.0f, hole.get());
    SuckOut(alien2.get(), 360.0f, hole.get());
    ExtensionMethods::Play(goOutAudio, false);
    // The helmet decides the outcome: OnHelmet has replaced betty1 if she wears it. The wrench is
    // not brought back in either case.
    if (level::Shown(betty1)) {
        SuckOut(betty1.get(), 360.0f, hole.get());
        Res(2.0f);
    } else {
        level::Win(transform(), 2.5f);
    }
}

// Spins away through the hole, shrinking to nothing.
void Betty19::SuckOut(RectTransform* rt, float degrees, RectTransform* to) {
    if (!rt || !to) return;
    // A full relative turn each second, repeated without end; the scale reaches zero after 1.5
    // seconds, so the spin that goes on is not seen.
    Tweens::Rotate(rt, {0.0f, 0.0f, degrees}, 1.0f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    Tweens::AnchorPos(rt, to->anchoredPosition(), 1.5f).SetEase(Ease::InQuad);
    Tweens::Scale(rt, 0.0f, 1.5f).SetEase(Ease::InQuad);
}

}  // namespace game
