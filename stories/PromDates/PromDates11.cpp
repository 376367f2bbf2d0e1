/*
 * Matches dragged hearts to suitors by object name, once the chest has been pressed and the empty
 * heart has come out. A wrong heart goes through Reject and its owner walks away after a pause;
 * Derek's heart rejects whoever is left, swaps the couple to their happy looks, sends everyone
 * walking and wins. SuitorOf maps an index to one suitor's fields, so the three share the same
 * code.
 */
#include "stories/PromDates/PromDates11.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"
#include "stories/PromDates/PromDatesMoves.h"

namespace game {

using promdates::WalkTo;

void PromDates11::Start() {
    if (reginaChest) reginaChest->onPress.AddListener(this, &PromDates11::OnReginaClicked);
}

// Returns the addresses of this level's fields, so a Suitor reads their current values and must
// not outlive the level. The pointers are set for every index, but the Refs behind them may be
// empty. Indices follow the order of `wrong` in OnItemAddedHeart; anything other than 0 or 1 gives
// Brown.
PromDates11::Suitor PromDates11::SuitorOf(int index) {
    switch (index) {
        case 0: return {&boyBlue, &boyBlueSad, &boyBlueHeart, &boyBlueHeartPiecesCanvasGroup, &boyBlueHeartPiece1, &boyBlueHeartPiece2, &blueTarget};
        case 1: return {&boy, &boySad, &boyHeart, &boyHeartPiecesCanvasGroup, &boyHeartPiece1, &boyHeartPiece2, &boyTarget};
        default: return {&brown, &brownSad, &brownHeart, &brownHeartPiecesCanvasGroup, &brownHeartPiece1, &brownHeartPiece2, &brownTarget};
    }
}

void PromDates11::OnReginaClicked() {
    if (!emptyHeart || !emptyHeartTarget) return;
    // Listening starts when the 0.75 s move ends, so a heart dropped earlier has no effect.
    WalkTo(emptyHeart->transform(), emptyHeartTarget.get(), 0.75f).OnComplete([this] {
        if (emptyHeart) emptyHeart->OnTriggerEnter2d.AddListener(this, &PromDates11::OnItemAddedHeart);
    });
    // Switched off while the heart is still moving; a second press would start another move and
    // subscribe the handler twice.
    if (reginaChest) reginaChest->interactable = false;
}

void PromDates11::Reject(const Suitor& s) {
    AnimateHeartBreak(s.pieces->get(), s.heart->get(), s.piece1->get(), s.piece2->get());
    ExtensionMethods::ReplaceWith(s.self->get(), s.sad->get());
}

void PromDates11::OnItemAddedHeart(Collider2D& other) {
    if (over) return;
    const std::string& name = other.gameObject()->name();
    const char* wrong[] = {"draggableHeartBlue", "draggableHeartBoy", "draggableHeartBrown"};
    for (int i = 0; i < 3; ++i) {
        if (name != wrong[i]) continue;
        // The rejected heart stays where it was dropped but can no longer be dragged.
        if (DraggableItem* drag = promdates::DragOf(other)) drag->SetEnabled(false);
        const Suitor s = SuitorOf(i);
        Reject(s);
        Ref<Transform> sad = *s.sad ? (*s.sad)->transform() : nullptr;
        Ref<Transform> target = *s.target;
        // Refs are captured by value because `s` is gone when this runs. The walk starts at 0.75 s
        // and ends at 1.75 s.
        ExtensionMethods::WaitAndDo(this, 0.75f, [sad, target] { WalkTo(sad.get(), target.get(), 1.0f); });
        return;
    }
    if (name != "draggableHeartDerek") return;
    other.gameObject()->SetActive(false);
    for (int i = 0; i < 3; ++i) {
        const Suitor s = SuitorOf(i);
        // A suitor rejected earlier has already been replaced by his sad self and is inactive, so
        // his heart is not broken twice.
        if (*s.self && (*s.self)->activeSelf()) Reject(s);
    }
    ExtensionMethods::ReplaceWith(derek.get(), derekHappy.get());
    promdates::Switch(reginaEmptyHeart.get(), false);
    promdates::Switch(reginaFullHeart.get(), true);
    ExtensionMethods::ReplaceWith(reginaSad.get(), reginaHappy.get());
    for (int i = 0; i < 3; ++i) {
        const Suitor s = SuitorOf(i);
        // Includes a suitor sent off earlier, who is given the same target again.
        if (*s.sad) WalkTo((*s.sad)->transform(), s.target->get(), 1.0f);
    }
    WalkTo(regina.get(), reginaTarget.get(), 1.0f);
    if (derekHappy) WalkTo(derekHappy->transform(), derekTarget.get(), 1.0f);
    if (reginaFullHeart)
        Tweens::Scale(reginaFullHeart->transform(), Vector3{1.3f, 1.3f, 1.0f}, 0.5f).SetLoops(5, LoopType::Yoyo);
    over = true;
    Win(nullptr, 2.5f);
}

void PromDates11::AnimateHeartBreak(CanvasGroup* heartPieceCanvasGroup, Image* heart, Transform* heartPiece1,
                                    Transform* heartPiece2) {
    promdates::Switch(heart, false);
    if (heartPieceCanvasGroup) {
        heartPieceCanvasGroup->SetAlpha(1.0f);
        // The picture is switched off at once, its object when the fade ends 1 s later. The
        // callback holds a Ref and tests it, since the heart may be gone by then.
        Ref<Image> whole = heart;
        Tweens::Fade(heartPieceCanvasGroup, 0.0f, 1.0f).SetEase(Ease::Linear).OnComplete([whole] {
            if (whole) whole->gameObject()->SetActive(false);
        });
    }
    Transform* pieces[] = {heartPiece1, heartPiece2};
    const float turns[] = {-25.0f, 25.0f};
    for (int i = 0; i < 2; ++i) {
        Transform* p = pieces[i];
        if (!p) continue;
        Tweens::LocalMove(p, p->localPosition() + Vector3{40.0f, 0.0f, 0.0f}, 0.75f);
        Tweens::LocalRotate(p, {0.0f, 0.0f, turns[i]}, 1.0f);
    }
}

}  // namespace game
