/*
 * Everything here is driven by trigger events that Start connects: the knife touching a big crown
 * leads to Cut, and a crown touching a head leads to CrownOn. Cut swaps a big crown for its small
 * pieces, while CrownOn fixes a crown to a head, changes the faces and raises one of two counters.
 * CheckWin reads those counters after a crown event and ends the level through Res or Win. The
 * flag `over` is shared by both paths and makes later events do nothing.
 */
#include "stories/PromDates/PromDates19.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"
#include "stories/PromDates/PromDatesMoves.h"

namespace game {

void PromDates19::Start() {
    if (crown1) crown1->OnTriggerEnter2d.AddListener(this, &PromDates19::OnItemAddedKnife1);
    if (crown2) crown2->OnTriggerEnter2d.AddListener(this, &PromDates19::OnItemAddedKnife2);
    // Holds references to the level's fields, so the table in Start copies no Ref; it lives only
    // as long as Start runs.
    struct Head {
        Ref<TriggerEmitter>& emitter;
        Ref<GameObject>& sad;
        Ref<GameObject>& happy;
        bool male;
    };
    Head heads[] = {{crownEmitterJack, jackSad, jackHappy, true},       {crownEmitterTiffany, tiffanySad, tiffanyHappy, false},
                    {crownEmitterRegina, reginaSad, reginaHappy, false}, {crownEmitterMegan, meganSad, meganHappy, false},
                    {crownEmitterDerek, derekSad, derekHappy, true},     {crownEmitterLee, leeSad, leeHappy, true}};
    for (Head& head : heads) {
        if (!head.emitter) continue;
        // The listeners outlive the table, so they capture these copies and not the references in
        // `head`.
        Ref<GameObject> sad = head.sad, happy = head.happy;
        Ref<TriggerEmitter> target = head.emitter;
        if (head.male)
            head.emitter->OnTriggerEnter2d.AddListener([this, sad, happy, target](Collider2D& c) {
                OnItemAddedCrownMale(c, sad.get(), happy.get(), target.get());
            });
        else
            head.emitter->OnTriggerEnter2d.AddListener([this, sad, happy, target](Collider2D& c) {
                OnItemAddedCrownFemale(c, sad.get(), happy.get(), target.get());
            });
    }
}

// Switches off the crown's emitter, picture and dragging but leaves its object active. Any part
// may be null and is then skipped.
void PromDates19::Cut(Collider2D& other, TriggerEmitter* crown, Image* image, DraggableItem* drag, GameObject* pieces) {
    if (over || !promdates::Named(other, "DraggableKnife")) return;
    if (crown) crown->SetEnabled(false);
    promdates::Switch(image, false);
    if (drag) drag->Disable();
    if (pieces) pieces->SetActive(true);
}

void PromDates19::OnItemAddedKnife1(Collider2D& other) {
    Cut(other, crown1.get(), crown1Image.get(), crown1Draggable.get(), crown1Pieces.get());
}

void PromDates19::OnItemAddedKnife2(Collider2D& other) {
    Cut(other, crown2.get(), crown2Image.get(), crown2Draggable.get(), crown2Pieces.get());
}

void PromDates19::Sadder(TriggerEmitter* head) {
    struct Looks {
        TriggerEmitter* head;
        GameObject* sad;
        GameObject* sadder;
    };
    // Grouped by kind, because a big crown only affects heads that could have worn it.
    const Looks male[] = {{crownEmitterJack.get(), jackSad.get(), jackSadder.get()},
                          {crownEmitterDerek.get(), derekSad.get(), derekSadder.get()},
                          {crownEmitterLee.get(), leeSad.get(), leeSadder.get()}};
    const Looks female[] = {{crownEmitterTiffany.get(), tiffanySad.get(), tiffanySadder.get()},
                            {crownEmitterRegina.get(), reginaSad.get(), reginaSadder.get()},
                            {crownEmitterMegan.get(), meganSad.get(), meganSadder.get()}};
    // The arrays decay to pointers here and lose their length, so the loops below rely on three
    // heads in each.
    for (const Looks* kind : {male, female}) {
        bool ofKind = false;
        for (int i = 0; i < 3; ++i) ofKind = ofKind || kind[i].head == head;
        if (!ofKind) continue;
        // The crowned head is left out, as it has just turned happy. With the big crown on Derek,
        // Jack and Lee change from sad to sadder and the female heads stay as they are.
        for (int i = 0; i < 3; ++i)
            if (kind[i].head != head) ExtensionMethods::ReplaceWith(kind[i].sad, kind[i].sadder);
    }
}

void PromDates19::CrownOn(Collider2D& other, GameObject* oldFace, GameObject* newFace, TriggerEmitter* crownTarget,
                          const char* big, const char* small, bool logRotation) {
    if (over) return;
    // The big name begins with the small one, so this result alone decides which counter goes up.
    const bool isBig = promdates::Named(other, big);
    if ((isBig || promdates::Named(other, small)) && crownTarget) {
        // A head takes one crown only, which keeps the two counters together at six or below.
        crownTarget->SetEnabled(false);
        if (DraggableItem* drag = promdates::DragOf(other)) drag->Disable();
        // Once a big crown stands on a head it is no longer cut.
        if (isBig && crown1) crown1->SetEnabled(false);
        Transform* crown = other.transform();
        crown->SetPosition(crownTarget->transform()->position());
        crown->SetRotation(crownTarget->transform()->rotation());
        if (isBig && logRotation) Debug::Log("rotation = " + crownTarget->transform()->rotation().ToString());
        ExtensionMethods::ReplaceWith(oldFace, newFace);
        if (isBig) {
            ++bigCrownCount;
            Sadder(crownTarget);
        } else {
            ++smallCrownCount;
        }
    }
    // Also runs when something else touched the head; the counters are then unchanged, so the
    // outcome is too.
    CheckWin();
}

void PromDates19::OnItemAddedCrownMale(Collider2D& other, GameObject* oldFace, GameObject* newFace,
                                       TriggerEmitter* crownTarget) {
    CrownOn(other, oldFace, newFace, crownTarget, "crownMaleBig", "crownMale", true);
}

void PromDates19::OnItemAddedCrownFemale(Collider2D& other, GameObject* oldFace, GameObject* newFace,
                                         TriggerEmitter* crownTarget) {
    CrownOn(other, oldFace, newFace, crownTarget, "crownFemaleBig", "crownFemale", false);
}

void PromDates19::CheckWin() {
    // Lost when no winning set of crowns is left: both big crowns are worn whole, or one is and
    // the three small ones of the other kind are used up. A big king's crown on Derek and small
    // crowns on all three female heads gives 1 and 3. With 1 and 2 play goes on.
    if (bigCrownCount == 2 || (bigCrownCount == 1 && smallCrownCount == 3)) {
        over = true;
        Res(2.0f);
    } else if (smallCrownCount == 6) {
        over = true;
        Win(nullptr, 1.5f);
    }
}

}  // namespace game
