/*
 * Plays the dance as a coroutine that shows a move, waits waitTime, and lets Check compare
 * reginaState with danceState before the next one. The buttons write reginaState and fail at once
 * on a mismatch, so a mistake is caught either by the press or by the end of the wait. Both ways
 * lead to Fail, which stops the dance and passes Res to reset_; Res restores the poses and starts
 * the dance again.
 */
#include "stories/HighSchool/HighSchool11.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "stories/HighSchool/HighSchoolStage.h"

namespace game {

namespace {
// The nine moves of the dance, coded as danceState.
constexpr int kHighSchool11Moves[9] = {1, 2, 3, 1, 2, 3, 1, 2, 1};
}  // namespace

void HighSchool11::Start() {
    reginaSp = highschool::Where(regina.get());
    co.Start(*this, _Dance());
}

Routine HighSchool11::_Dance() {
    co_await WaitForSeconds{waitTime};
    for (int move = 1; move <= 9; ++move) {
        // Judges the move shown before this one; the first has none before it, and the ninth is
        // checked after the loop.
        if (move > 1 && !Check()) co_return;
        ShowMove(move);
        co_await WaitForSeconds{waitTime};
    }
    highschool::ShowAll(rightArmsDown, true);
    highschool::ShowAll(rightArmsUp, false);
    if (!Check()) co_return;
    // Shuts out the buttons from here on, so a late press cannot fail a dance already won.
    over = true;
    Win(nullptr, 1.5f);
    if (auto* music = gameObject()->GetComponent<AudioSource>()) music->Stop();
    ExtensionMethods::Play(cheerleading, false);
}

void HighSchool11::ShowMove(int move) {
    const int previous = danceState;
    // The move number runs from 1 to 9 and the table from 0, so move 4 reads entry 3, a right arm
    // again.
    danceState = kHighSchool11Moves[move - 1];
    switch (danceState) {
        case 1:
            highschool::ShowAll(rightArmsDown, false);
            highschool::ShowAll(rightArmsUp, true);
            // Only the ninth move follows a left arm directly; after a jump the left arms are
            // already down.
            if (previous == 2) {
                highschool::ShowAll(leftArmsDown, true);
                highschool::ShowAll(leftArmsUp, false);
            }
            ExtensionMethods::Play(moveArm, false);
            break;
        case 2:
            highschool::ShowAll(rightArmsDown, true);
            highschool::ShowAll(rightArmsUp, false);
            highschool::ShowAll(leftArmsDown, false);
            highschool::ShowAll(leftArmsUp, true);
            ExtensionMethods::Play(moveArm, false);
            break;
        default:
            for (const Ref<Transform>& girl : girls) Hop(girl.get());
            highschool::ShowAll(leftArmsDown, true);
            highschool::ShowAll(leftArmsUp, false);
            ExtensionMethods::Play(ziplama, false);
            break;
    }
}

bool HighSchool11::Check() {
    if (reginaState == danceState) return true;
    Fail();
    return false;
}

void HighSchool11::Fail() {
    // A wrong press comes while the dance is waiting; unless stopped, it would wake up and go on
    // to the next move.
    co.Stop();
    reset_.Fail(*this, [this] { Res(); });
}

void HighSchool11::Hop(Transform* t) {
    if (!t) return;
    const float y = t->position().y;
    Ref<Transform> hopper = t;
    // Up and down take 0.5 s each, so the girls land within the 1.5 s that a move lasts.
    Tweens::MoveY(t, y + 100.0f, 0.5f).OnComplete([hopper, y] {
        if (hopper) Tweens::MoveY(hopper.get(), y, 0.5f);
    });
}

void HighSchool11::ArmPressed(std::vector<Ref<GameObject>>& arms, int state) {
    if (arms.size() >= 2) ExtensionMethods::ReplaceWith(arms[0].get(), arms[1].get());
    reginaState = state;
    if (danceState == state) {
        // The callback keeps a reference to arms, so callers must pass one of the level's own
        // vectors, not a temporary. After a wrong press the arm stays up until Res lowers it.
        ExtensionMethods::WaitAndDo(this, 1.0f, [&arms] {
            if (arms.size() >= 2) ExtensionMethods::ReplaceWith(arms[1].get(), arms[0].get());
        });
    } else {
        Fail();
    }
    ExtensionMethods::Play(moveArm, false);
}

void HighSchool11::ReginaRightPressed() {
    if (over || reset_.Showing()) return;
    ArmPressed(rightArms, 1);
}

void HighSchool11::ReginaLeftPressed() {
    if (over || reset_.Showing()) return;
    ArmPressed(leftArms, 2);
}

void HighSchool11::ReginaJumpPressed() {
    if (over || reset_.Showing()) return;
    Hop(regina.get());
    reginaState = 3;
    if (danceState != 3) Fail();
    ExtensionMethods::Play(ziplama, false);
}

void HighSchool11::Res() {
    // Ends a hop still under way, which would otherwise move Regina off the position restored
    // next.
    highschool::KillLevelTweens(*this);
    highschool::PutAt(regina.get(), reginaSp);
    highschool::ShowAll(leftArmsDown, true);
    highschool::ShowAll(rightArmsDown, true);
    highschool::ShowAll(leftArmsUp, false);
    highschool::ShowAll(rightArmsUp, false);
    if (leftArms.size() >= 2) ExtensionMethods::ReplaceWith(leftArms[1].get(), leftArms[0].get());
    if (rightArms.size() >= 2) ExtensionMethods::ReplaceWith(rightArms[1].get(), rightArms[0].get());
    co.Start(*this, _Dance());
}

}  // namespace game
