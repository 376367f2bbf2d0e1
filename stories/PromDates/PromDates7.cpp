/*
 * Runs a potion level in which the seventh mineral dropped into the tube settles the outcome,
 * while a fan held over a gas cloud only changes the picture. OnTube counts and hides each
 * mineral, then calls Decide, which acts only at seven and sets over before showing the win or the
 * explosion. OnGas and OffGas work as a pair, with fanActive telling which of them may act next.
 * Once over is set, all three handlers return at once.
 */
#include "stories/PromDates/PromDates7.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"

namespace game {

void PromDates7::Start() {
    if (fanSource) fanSource->clip = fan;
    promdates::DragSounds(draggables, pickUp, {});
    if (orangeCloud) {
        // Must be read before Bob sets the cloud moving, as OffGas puts the cloud back here.
        cloudStartPosition = orangeCloud->localPosition();
        promdates::Bob(orangeCloud.get());
    }
    if (tubeEmiitter) tubeEmiitter->OnTriggerEnter2d.AddListener(this, &PromDates7::OnTube);
    if (gasEmitter) {
        gasEmitter->OnTriggerEnter2d.AddListener(this, &PromDates7::OnGas);
        gasEmitter->OnTriggerExit2d.AddListener(this, &PromDates7::OffGas);
    }
}

void PromDates7::OnTube(Collider2D& other) {
    if (over) return;
    // Picks the counter that belongs to the mineral. Anything else, such as the fan, gives null
    // and leaves before count changes, so count stays the sum of the three.
    int* kind = promdates::Named(other, "mineral1")   ? &m1Count
                : promdates::Named(other, "mineral2") ? &m2Count
                : promdates::Named(other, "mineral3") ? &m3Count
                                                      : nullptr;
    if (!kind) return;
    ExtensionMethods::Play(birlesme, false);
    ++count;
    ++*kind;
    other.gameObject()->SetActive(false);
    // Asked after the counters have gone up. On a winning mix the swallow is skipped, because
    // Decide replaces the tube right away.
    if (!isWin()) {
        // The tube takes nothing while it swallows.
        TriggerEmitter* tube = tubeEmiitter.get();
        // Off for two loops of 0.25 s, half a second in all. A mineral dropped in that time is not
        // counted and stays visible, so it has to be dropped in again.
        tube->SetEnabled(false);
        Tweens::Scale(tube->transform(), 1.2f, 0.25f)
            .SetEase(Ease::Linear)
            .SetLoops(2, LoopType::Yoyo)
            .OnComplete([tube] { tube->SetEnabled(true); });
    }
    Decide();
}

void PromDates7::Decide() {
    if (count != 7) return;
    over = true;
    if (isWin()) {
        if (fanLines) {
            // The fade started by OnGas loops without end, so it has to be killed if the fan is
            // still over the gas.
            Tweens::Kill(fanLines.get());
            fanLines->gameObject()->SetActive(false);
        }
        promdates::Switch(faceNormal, false);
        promdates::Switch(faceHappy, true);
        if (purpleTube) ExtensionMethods::ReplaceWith(tubeEmiitter->gameObject(), purpleTube.get());
        if (orangeCloud) orangeCloud->gameObject()->SetActive(false);
        ExtensionMethods::Play(potion_change_color, false);
        promdates::Bob(purpleCloud.get());
        Win(nullptr, 1.5f);
        return;
    }
    ExtensionMethods::Play(patlama, false);
    ExtensionMethods::Play(oh, false);
    level::Show(explosion, true);
    if (headNormal && headBurnt) ExtensionMethods::ReplaceWith(headNormal.get(), headBurnt.get());
    struct Line {
        CanvasGroup* group;
        float fade, rise, riseTime;
    };
    // Each group fades and rises on its own times: the first is gone after 1.5 s, while its climb
    // of 5 units takes 1.6 s.
    for (const Line& l : {Line{explosionLines1.get(), 1.5f, 5.0f, 1.6f}, Line{explosionLines2.get(), 2.1f, 6.0f, 1.8f},
                          Line{explosionLines3.get(), 1.8f, 4.0f, 2.0f}, Line{explosionLines4.get(), 1.0f, 9.0f, 1.5f}}) {
        if (!l.group) continue;
        Tweens::Fade(l.group, 0.0f, l.fade);
        Transform* t = l.group->transform();
        Tweens::MoveY(t, t->position().y + l.rise, l.riseTime);
    }
    Res(1.0f);
}

void PromDates7::OnGas(Collider2D& other) {
    if (over || fanActive || !promdates::Named(other, "draggableFan")) return;
    if (fanSource) fanSource->Play();
    fanActive = true;
    if (orangeCloud) {
        // Stops the bobbing before the cloud is swapped for its pieces; OffGas starts it afresh.
        Tweens::Kill(orangeCloud.get());
        if (gasPieces) ExtensionMethods::ReplaceWith(orangeCloud->gameObject(), gasPieces.get());
    }
    const std::pair<CanvasGroup*, float> pieces[] = {
        {gasPiece1.get(), 2.0f}, {gasPiece2.get(), 1.6f}, {gasPiece3.get(), 2.4f}};
    for (const auto& [piece, seconds] : pieces) {
        if (!piece) continue;
        // An earlier visit of the fan may have left the piece faded, so each visit starts from
        // full alpha.
        piece->SetAlpha(1.0f);
        Tweens::Fade(piece, 0.0f, seconds);
    }
    if (fanLines) Tweens::Fade(fanLines.get(), 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void PromDates7::OffGas(Collider2D& other) {
    if (over || !fanActive || !promdates::Named(other, "draggableFan")) return;
    if (fanSource) fanSource->Stop();
    fanActive = false;
    if (orangeCloud) {
        // The bobbing was cut off at an arbitrary point. Without this reset the new Bob below
        // would start from there, and the cloud could drift with every visit.
        orangeCloud->SetLocalPosition(cloudStartPosition);
        orangeCloud->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (fanLines) {
        fanLines->SetAlpha(0.0f);
        Tweens::Kill(fanLines.get());
    }
    // A fade still running, up to 2.4 s long, would otherwise work against the new one if the fan
    // came back soon.
    for (const Ref<CanvasGroup>& piece : {gasPiece1, gasPiece2, gasPiece3})
        if (piece) Tweens::Kill(piece.get());
    if (gasPieces && orangeCloud) ExtensionMethods::ReplaceWith(gasPieces.get(), orangeCloud->gameObject());
    promdates::Bob(orangeCloud.get());
}

}  // namespace game
