/*
 * Runs the prank from two trigger events and a chain of tweens. The pin on the chair only sets a
 * flag; the pencil starts Jack's walk and the teacher's move together, and the end of her move
 * reads the flag to settle the level. The pin therefore still counts while she is on her way.
 */
#include "stories/PromDates/PromDates1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/Story.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/FitnessKit.h"
#include "stories/PromDates/PromDatesKit.h"

namespace game {

void PromDates1::Start() {
    promdates::DragSounds(draggables, pickUp, kayma);
    promdates::DragSounds(draggablePen.get(), pickUp, kayma);
    if (chairEmitter) chairEmitter->OnTriggerEnter2d.AddListener(this, &PromDates1::OnChair);
    if (jackEmitter) jackEmitter->OnTriggerEnter2d.AddListener(this, &PromDates1::OnJack);
    pack::StoryStarted(Story::PromDates);
}

void PromDates1::OnChair(Collider2D& other) {
    // Once the outcome is settled, or when anything but the pin touches the chair, nothing
    // changes.
    if (over || !promdates::Named(other, "pin")) return;
    ExtensionMethods::Play(yerlesme, false);
    pinPlaced = true;
    other.gameObject()->SetActive(false);
    level::Show(placedPin, true);
}

void PromDates1::OnJack(Collider2D& other) {
    if (over || !promdates::Named(other, "pencil")) return;
    ExtensionMethods::Play(yerlesme, false);
    other.gameObject()->SetActive(false);
    if (draggablePen) draggablePen->gameObject()->SetActive(false);
    level::Show(rightArmStanding, false);
    level::Show(rightArmSitting, true);
    ExtensionMethods::Play(kaydirak, false);
    if (teacher)
        promdates::MoveTo(teacher.get(), teacherSittingPosition.get(), 1.5f)
            .SetEase(Ease::Linear)
            .OnComplete([this] { TeacherSits(); });
    JackStands();
}

// Jack waits 1 s and walks for 1 s, so he reaches the board 2 s after getting the pencil, half a
// second after the teacher sits down at 1.5 s.
void PromDates1::JackStands() {
    if (jack && jackStanding) ExtensionMethods::ReplaceWith(jack->gameObject(), jackStanding->gameObject());
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { ExtensionMethods::Play(appear_uzun, false); });
    if (!jackStanding) return;
    promdates::MoveTo(jackStanding.get(), jackStandingPosition.get(), 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(1.0f)
        .OnComplete([this] {
            if (jackWalkingArm && jackOnBoardArm)
                ExtensionMethods::ReplaceWith(jackWalkingArm.get(), jackOnBoardArm.get());
        });
}

void PromDates1::TeacherSits() {
    level::Show(leftArmStanding, false);
    level::Show(rightArmStanding, false);
    level::Show(leftArmSitting, true);
    level::Show(rightArmSitting, true);
    if (head) head->SetLocalScale({-1.0f, 1.0f, 1.0f});
    level::Show(legStanding, false);
    level::Show(legSitting, true);
    if (!pinPlaced) {
        // Set before the level is lost, so a pin dropped on the chair afterwards is ignored.
        over = true;
        Res(2.0f);
        return;
    }
    ExtensionMethods::Play(igne_batma, false);
    ExtensionMethods::Play(man_angry_hey, false);
    ExtensionMethods::Play(jack_yes, false);
    promdates::Switch(jackNormalFace, false);
    promdates::Switch(jackHappyFace, true);
    promdates::Switch(studentNormalFace, false);
    promdates::Switch(studentHappyFace, true);
    promdates::Switch(teacherNormalFace, false);
    promdates::Switch(teacherPainFace, true);
    // The sitting arms shown above give way to the raised ones within the same call, so they stay
    // on show only when the prank fails.
    level::Show(leftArmSitting, false);
    level::Show(rightArmSitting, false);
    level::Show(leftArmSuprised, true);
    level::Show(rightArmSuprised, true);
    over = true;
    Win(nullptr, 1.5f);
}

}  // namespace game
