/*
 * Each loose skydiver's hand listens for one named hand, and a meeting locks the guy there and
 * sets its snapped flag. Open reads the three flags when the parachute is pressed: with all set it
 * shows the group picture and wins, otherwise the unjoined guys fall and the level fails. Res then
 * undoes the joins, so the positions in pos must be saved in Start, before the first drag.
 */
#include "puzzles/Level179.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

Transform* GuyTransform(const Ref<DraggableItem>& d) { return d ? d->transform() : nullptr; }

}  // namespace

void Level179::Start() {
    pos.clear();
    for (Transform* t : {GuyTransform(guy1), GuyTransform(guy2), guy3 ? guy3->transform() : nullptr, GuyTransform(guy4)})
        pos.push_back(t ? Vector2{t->position().x, t->position().y} : Vector2{});
    // A hand meeting the one it is after: the skydiver lets go of the finger and holds on.
    auto wire = [this](const Ref<TriggerEmitter>& hand, const char* wanted, const Ref<DraggableItem>& guy, bool& snapped) {
        if (!hand) return;
        bool* flag = &snapped;
        // The Refs are captured by value because wire's parameters are gone when the hands meet;
        // flag points at the member itself, so Open sees the change.
        hand->OnTriggerEnter2d.AddListener([this, hand, wanted, guy, flag](Collider2D& other) {
            if (other.gameObject()->name() != wanted || !guy || !guy2) return;
            puzzles::PlayClip(snapSound);
            *flag = true;
            guy->Disable();
            // As a child, guy1 moves along when guy2 is dragged later, so these two can be joined
            // in either order.
            if (guy == guy1) guy1->transform()->SetParent(guy2->transform(), true);
            Join(*guy, *hand, other);
            if (guy == guy1 && guy2Phase2) guy2Phase2->SetActive(true);
        });
    };
    wire(guy1R, "guy2L", guy1, guy1Snapped);
    wire(guy2R, "guy3L", guy2, guy2Snapped);
    wire(guy4L, "guy3R", guy4, guy4Snapped);
    if (parashuthè) parashuthè->onPress.AddListener([this] { Open(); });
}

// The whole guy moves by the gap between the hands: with its hand at (3, 1) and the other at (5,
// 2), it shifts by (2, 1).
void Level179::Join(DraggableItem& guy, const TriggerEmitter& hand, const Collider2D& other) {
    Transform* t = guy.transform();
    t->SetPosition(t->position() + (other.transform()->position() - hand.transform()->position()));
}

void Level179::Open() {
    if (!parashuthè || !parashuthè->interactable) return;
    parashuthè->interactable = false;
    auto show = [](const Ref<GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    if (guy1Snapped && guy2Snapped && guy4Snapped) {
        for (const Ref<DraggableItem>& g : {guy1, guy2, guy4})
            if (g) g->gameObject()->SetActive(false);
        show(guy3, false);
        show(all, true);
        ExtensionMethods::Play(winSound, false);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
        return;
    }
    show(guy3, false);
    show(solo, true);
    for (const Ref<DraggableItem>& g : {guy4, guy2, guy1})
        if (g) g->Disable();
    puzzles::PlayClip(fallSound);
    if (guy4 && !guy4Snapped) Fall(*guy4);
    if (guy2 && !guy2Snapped) Fall(*guy2);
    // Guy1 stays up only if both it and guy2 are joined. It leaves guy2 before falling, since a
    // child would sink with its parent and by its own tween as well.
    if (guy1 && guy2 && !(guy1Snapped && guy2Snapped)) {
        guy1->transform()->SetParent(guy2->transform()->parent(), true);
        Fall(*guy1);
    }
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] { puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Res(); }); });
}

void Level179::Fall(DraggableItem& guy) {
    Tweens::AnchorPosY(guy.gameObject()->rectTransform(), -3000.0f, fallSpeed)
        .SetRelative()
        .SetSpeedBased()
        .SetId(this);
}

void Level179::Res() {
    if (parashuthè) parashuthè->interactable = true;
    // The falls share this object as their id, so one call ends them. At 300 units a second a drop
    // of 3000 lasts ten seconds, far longer than the two-second wait, and a running tween would
    // spoil the restored positions.
    Tweens::Kill(this);
    // This must come before the loop: guy1 is placed first, and as a child it would be carried off
    // again when guy2 is moved.
    if (guy1 && guy2) guy1->transform()->SetParent(guy2->transform()->parent(), true);
    Transform* guys[4] = {GuyTransform(guy1), GuyTransform(guy2), guy3 ? guy3->transform() : nullptr, GuyTransform(guy4)};
    for (int i = 0; i < 4 && i < static_cast<int>(pos.size()); ++i)
        if (guys[i]) guys[i]->SetPosition({pos[i].x, pos[i].y, 0.0f});
    for (const Ref<DraggableItem>& g : {guy1, guy2, guy4}) {
        if (!g) continue;
        g->OnPointerUp(nullptr);
        g->Enable();
    }
    if (guy2Phase2) guy2Phase2->SetActive(false);
    if (solo) solo->SetActive(false);
    if (guy3) guy3->SetActive(true);
    guy1Snapped = guy2Snapped = guy4Snapped = false;
}

}  // namespace game
