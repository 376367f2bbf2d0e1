/*
 * Drives two independent tasks, packing the books and putting on the hairband, from the drag-ended
 * events hooked up in Start. Each handler finishes its own part and then looks at the other's
 * result, so whichever is completed second calls Win.
 */
#include "stories/HighSchool/HighSchool1.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "stories/Fitness/FitnessKit.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

void HighSchool1::Start() {
    for (size_t i = 0; i < books.size(); ++i)
        if (books[i]) books[i]->DragEndedEvent.AddListener([this, i] { BookDragged(static_cast<int>(i)); });
    if (hairband)
        if (auto* drag = hairband->gameObject()->GetComponent<DraggableItem>())
            drag->DragEndedEvent.AddListener([this] { HairbandDragged(); });
    pack::StoryStarted(Story::HighSchool);
}

void HighSchool1::BookDragged(int index) {
    if (level::Shown(bagReady) || index < 0 || static_cast<size_t>(index) >= books.size()) return;
    DraggableItem* book = books[static_cast<size_t>(index)].get();
    // A drop counts only at less than 100 from the bag; at exactly 100 the book stays active and
    // can be dragged again.
    if (!book || !(highschool::Distance(book->transform(), bagOpen.get()) < 100.0f)) return;
    book->gameObject()->SetActive(false);
    Tweens::PunchScale(bagOpen.get(), {0.1f, 0.1f, 1.0f}, 0.5f, 5, 1.0f);
    // The dropped book is already inactive here, so this finds only books still to be packed:
    // after the second of three it is true, after the third false.
    const bool left = std::any_of(books.begin(), books.end(),
                                  [](const Ref<DraggableItem>& b) { return b && b->gameObject()->activeSelf(); });
    if (left) {
        ExtensionMethods::Play(snapAudio, false);
        return;
    }
    bagOpen->gameObject()->SetActive(false);
    level::Show(bagReady, true);
    if (meganHeadAfter && meganHeadAfter->gameObject()->activeSelf()) Win(nullptr, 1.5f);
    ExtensionMethods::Play(yerlesme, false);
}

void HighSchool1::HairbandDragged() {
    if (!hairband || !(highschool::Distance(hairband.get(), meganHead.get()) < 100.0f)) return;
    hairband->gameObject()->SetActive(false);
    meganHead->gameObject()->SetActive(false);
    if (meganHeadAfter) meganHeadAfter->gameObject()->SetActive(true);
    // The bag is shown as ready only once the last book is in; with books left, the win is left to
    // BookDragged.
    if (level::Shown(bagReady)) Win(nullptr, 1.5f);
    ExtensionMethods::Play(toka, false);
}

}  // namespace game
