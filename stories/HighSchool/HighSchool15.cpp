/*
 * Runs a slide whose outcome depends on whether the student is still active when Jack is dropped
 * at the start of the rail. A press moves the student aside and then hides him; a drop swaps the
 * draggable Jack for the sliding one and starts a chain of tweens. That chain ends either in a win
 * or in a reset, which puts everything back to the places recorded at the start.
 */
#include "stories/HighSchool/HighSchool15.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "stories/HighSchool/HighSchoolStage.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"

namespace game {

void HighSchool15::Start() {
    if (jack) {
        jackSp = highschool::Where(jack->transform());
        jack->DragEndedEvent.AddListener(this, &HighSchool15::Dropped);
    }
    jackSlidingSp = highschool::Where(jackSliding.get());
    if (student) studentSp = highschool::Where(student->transform());
}

void HighSchool15::SendStudentAway() {
    if (!student || !studentTP) return;
    student->interactable = false;
    Tweens::Move(student->transform(), studentTP->position(), 1.0f);
    Tweens::Rotate(student->transform(), studentTP->eulerAngles(), 1.0f);
}

void HighSchool15::StudentPressed() {
    if (over || reset_.Showing() || !student) return;
    SendStudentAway();
    ExtensionMethods::Play(kaybolma, false);
    // The wait equals the 1 s of the move, so he vanishes on arrival. Until then he is still
    // active and a drop counts him as in the way.
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        if (student) student->gameObject()->SetActive(false);
    });
}

void HighSchool15::Dropped() {
    if (over || reset_.Showing() || !jack || !jackSliding) return;
    // Exactly 100 units away is already a miss.
    if (!(highschool::Distance(jack->transform(), jackSliding.get()) < 100.0f)) {
        jack->ResetPosition();
        return;
    }
    jack->gameObject()->SetActive(false);
    jackSliding->gameObject()->SetActive(true);
    ExtensionMethods::Play(kaydirak, false);
    if (student && student->gameObject()->activeSelf()) {
        // Each leg starts from the end of the one before: 1 s to the student, then 0.8 s to the
        // end of the rail, so the failure comes about 1.8 s after the drop. The over flag stays
        // false here, which allows another try.
        Tweens::Move(jackSliding.get(), jackSlidingT1->position(), 1.0f).SetEase(Ease::Linear).OnComplete([this] {
            SendStudentAway();
            level::Show(jackSlidingScaredFace, true);
            Tweens::Rotate(jackSliding.get(), {0.0f, 0.0f, 90.0f}, 0.8f);
            ExtensionMethods::Play(carpma, false);
            Tweens::Move(jackSliding.get(), jackSlidingT2->position(), 0.8f).SetEase(Ease::Linear).OnComplete([this] {
                reset_.Fail(*this, [this] { Res(); });
            });
        });
        return;
    }
    // Set before the 1.5 s slide, so that presses during it are ignored; the win itself waits for
    // the slide to end.
    over = true;
    Tweens::Move(jackSliding.get(), jackSlidingT2->position(), 1.5f).OnComplete([this] {
        jackSliding->gameObject()->SetActive(false);
        level::Show(jackAfter, true);
        Win(nullptr, 1.5f);
        ExtensionMethods::Play(yerlesme, false);
    });
}

// Undoes what a failed slide changed. Rotations need their own reset, since the recorded places
// are positions only, and the student must be made interactable again because sending him away
// turned that off.
void HighSchool15::Res() {
    if (jack) {
        highschool::PutAt(jack->transform(), jackSp);
        jack->gameObject()->SetActive(true);
    }
    if (jackSliding) {
        highschool::PutAt(jackSliding.get(), jackSlidingSp);
        jackSliding->SetRotation(Quaternion::identity());
        jackSliding->gameObject()->SetActive(false);
    }
    level::Show(jackSlidingScaredFace, false);
    if (student) {
        highschool::PutAt(student->transform(), studentSp);
        student->transform()->SetRotation(Quaternion::identity());
        student->gameObject()->SetActive(true);
        student->interactable = true;
    }
}

}  // namespace game
