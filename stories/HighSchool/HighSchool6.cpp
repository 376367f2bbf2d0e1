/*
 * Swaps a dragged book for Regina's, with the visibility of dizzySign as the state that permits
 * it. GlassesTouched shows the sign; until then BookTouched schedules a failure and BookDropped
 * ignores the drop. A right drop leads through timed steps to Win, a wrong one to Fail, whose
 * callback Res hides the sign and puts the items back. The touch and drop handlers do nothing
 * while reset_ is showing.
 */
#include "stories/HighSchool/HighSchool6.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"

namespace game {

using highschool::PutAt;
using highschool::Where;

void HighSchool6::Start() {
    glassesSp = Where(glasses ? glasses->transform() : nullptr);
    book1Sp = Where(book1 ? book1->transform() : nullptr);
    book2Sp = Where(book2 ? book2->transform() : nullptr);
    reginasBookSp = Where(reginasBook.get());
    if (glasses) glasses->DragStartedEvent.AddListener([this] { GlassesTouched(); });
    if (book1) {
        book1->DragStartedEvent.AddListener([this] { BookTouched(); });
        book1->DragEndedEvent.AddListener([this] { BookDropped(book1.get(), book1Sp, true); });
    }
    if (book2) {
        book2->DragStartedEvent.AddListener([this] { BookTouched(); });
        book2->DragEndedEvent.AddListener([this] { BookDropped(book2.get(), book2Sp, false); });
    }
}

void HighSchool6::GlassesTouched() {
    if (reset_.Showing()) return;
    level::Show(dizzySign, true);
    highschool::Swap(meganFaces, 0, 1);
    // The sign and face are set on every touch, the sounds start only on the first until Res
    // clears the flag.
    if (isPlayed) return;
    isPlayed = true;
    ExtensionMethods::Play(glassesRemove, false);
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] { ExtensionMethods::Play(basDonme, false); });
}

void HighSchool6::BookTouched() {
    if (reset_.Showing() || level::Shown(dizzySign)) return;
    // Megan saw the hand on the books.
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] { Fail(); });
}

void HighSchool6::BookDropped(DraggableItem* book, Vector2 startPos, bool right) {
    if (reset_.Showing() || !book || !level::Shown(dizzySign)) return;
    // Exactly 100 units away is already a miss: 99 swaps the books, 100 sends this one back.
    if (!(highschool::Distance(book->transform(), reginasBook.get()) < 100.0f)) {
        book->ResetPosition();
        return;
    }
    book->dragging = false;
    // Switched off directly: no drag-ended event comes back into this handler.
    book->SetEnabled(false);
    // Must come before the move below, since it reads where Regina's book still lies.
    book->transform()->SetPosition(reginasBook->position());
    // Taken out from under Regina, its parent in the scene, so her walk does not carry it along.
    if (right) reginasBook->SetParent(transform());
    Tweens::Move(reginasBook.get(), {startPos.x, startPos.y, 0.0f}, 1.0f);
    ExtensionMethods::Play(yerlesme, false);
    if (!right) {
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Fail(); });
        return;
    }
    // Waits out the 1 s slide; the win call follows 1 s later, 2 s after the drop.
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        highschool::Swap(reginaFaces, 0, 1);
        if (book1 && regina) book1->transform()->SetParent(regina.get());
        if (regina) {
            regina->SetRotation(Quaternion::identity());
            Tweens::MoveX(regina.get(), regina->position().x + 500.0f, 2.0f).SetEase(Ease::Linear);
        }
        ExtensionMethods::Play(laugh, false);
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Win(nullptr, 1.5f); });
    });
}

void HighSchool6::Fail() {
    reset_.Fail(*this, [this] { Res(); });
}

void HighSchool6::Res() {
    level::Show(dizzySign, false);
    highschool::Swap(meganFaces, 1, 0);
    if (glasses) {
        glasses->dragging = false;
        PutAt(glasses->transform(), glassesSp);
    }
    for (DraggableItem* book : {book1.get(), book2.get()}) {
        if (!book) continue;
        book->dragging = false;
        // Undoes the switch-off in BookDropped, so a placed book can be dragged again.
        book->SetEnabled(true);
    }
    if (book1) PutAt(book1->transform(), book1Sp);
    if (book2) PutAt(book2->transform(), book2Sp);
    PutAt(reginasBook.get(), reginasBookSp);
    isPlayed = false;
}

}  // namespace game
