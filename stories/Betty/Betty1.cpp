/*
 * Runs a walk that ends in a win at the door or in a slip. Start sends Betty off and hooks up two
 * trigger relays, hers for slipping and the cloth's for wiping. Both endings set the shared flag
 * over, and OnBetty ignores contacts once it is set.
 */
#include "stories/Betty/Betty1.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty1::Start() {
    if (betty && bettyTarget) {
        // Tagged with her relay, so that a slip can stop the walk.
        Tweens::AnchorPos(betty->gameObject()->rectTransform(), bettyTarget->anchoredPosition(), speed)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .SetId(betty.get())
            .OnComplete([this] { OnArrived(); });
    }
    if (betty) betty->OnTriggerEnter2d.AddListener(this, &Betty1::OnBetty);
    if (bez) bez->OnTriggerEnter2d.AddListener(this, &Betty1::OnCloth);
    // Every start of the story's first level, replays included.
    level::LogEvent("c_start_story_betty");
}

void Betty1::OnArrived() {
    level::Win(transform(), 1.5f);
    ExtensionMethods::ReplaceWith(doorClosed.get(), doorOpen.get());
    ExtensionMethods::Play(doorAudio, false);
    over = true;
}

void Betty1::OnBetty(Collider2D& other) {
    if (over || (other.name() != "banana" && other.name() != "water")) return;
    ExtensionMethods::Play(muzAudio, false);
    over = true;
    // The walk must stop before the fall's tweens start, or it would keep moving her and could
    // still reach OnArrived.
    Tweens::Kill(betty.get());
    ExtensionMethods::ReplaceWith(body.get(), body2.get());
    ExtensionMethods::ReplaceWith(head.get(), head2.get());
    RectTransform* rt = betty->gameObject()->rectTransform();
    // With newY at 125 she rises 125, then drops 250, ending 125 below where she slipped; the turn
    // takes the same second.
    Tweens::AnchorPosY(rt, newY, 0.5f).SetRelative().OnComplete([this, rt] {
        Tweens::AnchorPosY(rt, -2.0f * newY, 0.5f).SetRelative();
    });
    Tweens::Rotate(rt, {0.0f, 0.0f, 90.0f}, 1.0f, RotateMode::FastBeyond360).SetRelative().OnComplete([this] {
        Res(1.0f);
    });
}

void Betty1::OnCloth(Collider2D& other) {
    if (other.name() != "water") return;
    ExtensionMethods::Play(wipeAudio, false);
    // Switched off before the 0.75 second shrink, so that the vanishing puddle no longer trips
    // her.
    other.SetEnabled(false);
    Tweens::Scale(other.transform(), 0.0f, 0.75f).SetEase(Ease::InBack);
}

}  // namespace game
