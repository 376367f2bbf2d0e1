/*
 * Handles two stages of drops. In the first, a shape dropped on another trades places with it, and
 * each trade checks the left-to-right order; the right one locks the shapes and, a second later,
 * unlocks the squares. In the second, each square fills a free outline, and the win comes when no
 * outline is left showing.
 */
#include "stories/HighSchool/HighSchool16.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "stories/HighSchool/HighSchoolStage.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

void HighSchool16::Start() {
    auto onDrop = [this](const Ref<DraggableItem>& di, const Ref<DraggableItem>& a, const Ref<DraggableItem>& b) {
        if (di) di->DragEndedEvent.AddListener([this, di, a, b] { Switch(di.get(), a.get(), b.get()); });
    };
    onDrop(shape1, shape2, shape3);
    onDrop(shape2, shape1, shape3);
    onDrop(shape3, shape1, shape2);
    for (const Ref<DraggableItem>& sq : {sq1, sq2, sq3})
        if (sq) sq->DragEndedEvent.AddListener([this, sq] { Change(sq.get()); });
}

void HighSchool16::Switch(DraggableItem* di1, DraggableItem* di2, DraggableItem* di3) {
    if (!di1) return;
    auto near = [di1](DraggableItem* other) {
        return other && highschool::Distance(di1->transform(), other->transform()) < 50.0f;
    };
    // The second argument is tested first, so it wins when both others are within reach; the calls
    // in Start set that preference.
    DraggableItem* partner = near(di2) ? di2 : near(di3) ? di3 : nullptr;
    if (!partner) {
        di1->ResetPosition();
        return;
    }
    const Vector2 partnerAt = highschool::Where(partner->transform());
    highschool::PutAt(di1->transform(), partnerAt);
    // The dragged shape has left its slot, so its startPos is what still tells where the partner
    // must go.
    highschool::PutAt(partner->transform(), di1->startPos);
    // Both homes move with the trade; otherwise a later missed drop would send a shape back to its
    // old slot.
    di1->startPos = highschool::Where(di1->transform());
    partner->startPos = highschool::Where(partner->transform());
    if (shape1 && shape2 && shape3) {
        const float x1 = shape1->transform()->position().x;
        const float x2 = shape2->transform()->position().x;
        const float x3 = shape3->transform()->position().x;
        // The order wanted is shape 2, 3, 1. From 1, 2, 3, trading 1 with 3 gives 3, 2, 1, which
        // fails; trading 3 with 2 then gives 2, 3, 1.
        if (x2 < x3 && x3 < x1) SecondPart();
    }
    ExtensionMethods::Play(kayma, false);
}

void HighSchool16::SecondPart() {
    // Switched off directly inside their own drop: no drag-ended event comes of it.
    for (const Ref<DraggableItem>& shape : {shape1, shape2, shape3})
        if (shape) shape->SetEnabled(false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        highschool::ShowAll(speechBaloons, true);
        for (const Ref<DraggableItem>& sq : {sq1, sq2, sq3})
            if (sq) sq->SetEnabled(true);
        ExtensionMethods::Play(isikYansima, false);
    });
}

void HighSchool16::Change(DraggableItem* di) {
    if (!di) return;
    for (const Ref<Transform>& outline : shapes) {
        // A hidden outline is a filled one, so it is passed over and cannot take a second square.
        if (!outline || !outline->gameObject()->activeSelf()) continue;
        if (!(highschool::Distance(di->transform(), outline.get()) < 50.0f)) continue;
        outline->gameObject()->SetActive(false);
        di->SetEnabled(false);
        highschool::PutAt(di->transform(), highschool::Where(outline.get()));
        // Runs after this outline was hidden, so the last square sees none active. Null entries
        // count as filled.
        const bool allFilled = std::none_of(shapes.begin(), shapes.end(), [](const Ref<Transform>& s) {
            return s && s->gameObject()->activeSelf();
        });
        if (allFilled && !over) {
            over = true;
            Win(nullptr, 1.5f);
        }
        ExtensionMethods::Play(yerlesme, false);
        return;
    }
    di->ResetPosition();
}

}  // namespace game
