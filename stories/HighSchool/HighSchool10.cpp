/*
 * Runs a race against two moving opponents: Start records their places and Run sends both towards
 * targetPos, while Update compares their x with Jack's each frame. Pressing the shoe or swiping
 * the head disarms one opponent without stopping its run. Tackle hands Res to reset_, and Res
 * restores the scene and calls Run again.
 */
#include "stories/HighSchool/HighSchool10.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/SwipeableItem.h"
#include "stories/HighSchool/HighSchoolStage.h"

namespace game {

void HighSchool10::Start() {
    // Must be read before Run starts the tweens, as Res puts the opponents back at these points.
    op1Sp = highschool::Where(opponent1.get());
    op2Sp = highschool::Where(opponent2.get());
    if (op2head)
        for (size_t option : {size_t{0}, size_t{2}})
            if (option < op2head->swipeOptions.size())
                op2head->swipeOptions[option].onSwiped.AddListener([this] { HeadSwiped(); });
    Run();
}

void HighSchool10::Run() {
    if (!targetPos) return;
    const float x = targetPos->position().x;
    if (opponent1) Tweens::MoveX(opponent1.get(), x, 10.0f).SetEase(Ease::Linear);
    if (opponent2) Tweens::MoveX(opponent2.get(), x, 20.0f).SetEase(Ease::Linear);
}

void HighSchool10::Update() {
    if (jackTackled || !jack || !opponent1 || !opponent2) return;
    const float jackX = jack->position().x;
    if (opponent1->position().x > jackX && level::Shown(shoe)) {
        Tackle();
        ExtensionMethods::Play(jackDown, false);
    }
    // The flag is tested again because the first opponent may have tackled Jack a few lines above,
    // and one frame must not fail twice.
    if (jackTackled || !(opponent2->position().x > jackX)) return;
    if (op2head && op2head->gameObject()->activeSelf()) {
        Tackle();
        ExtensionMethods::Play(jackDown, false);
    } else if (!isDone) {
        // The second opponent stays past Jack on later frames, so without this flag the escape and
        // the win would start anew each frame.
        isDone = true;
        Tweens::MoveX(jack.get(), jackX - 500.0f, 1.5f).SetEase(Ease::Linear);
        ExtensionMethods::Play(appear, false);
        ExtensionMethods::Play(jackYes, false);
        ExtensionMethods::WaitAndDo(this, 0.8f, [this] { Win(nullptr, 1.5f); });
    }
}

void HighSchool10::Tackle() {
    jackTackled = true;
    jack->SetRotation(Quaternion::Euler(0.0f, 0.0f, -90.0f));
    reset_.Fail(*this, [this] { Res(); });
}

void HighSchool10::ShoePressed() {
    if (reset_.Showing() || !level::Shown(shoe)) return;
    level::Show(shoe, false);
    if (shoeOut) {
        // It falls where the shoe was and stays there while he runs on.
        shoeOut->transform()->SetPosition(shoe->transform()->position());
        shoeOut->SetActive(true);
        shoeOut->transform()->SetParent(transform());
    }
    highschool::Swap(op1heads, 0, 1);
    // Only y is tweened here; the run along x goes on, so the beaten opponent passes Jack while
    // lying low.
    if (opponent1 && opponentYPos) Tweens::MoveY(opponent1.get(), opponentYPos->position().y, 0.5f);
    ExtensionMethods::Play(kutukSokme, false);
}

void HighSchool10::HeadSwiped() {
    if (reset_.Showing() || !op2head || !op2head->gameObject()->activeSelf()) return;
    op2head->gameObject()->SetActive(false);
    level::Show(op2head2, true);
    if (opponent2 && opponentYPos) Tweens::MoveY(opponent2.get(), opponentYPos->position().y, 0.5f);
    ExtensionMethods::Play(kutukSokme, false);
}

void HighSchool10::Res() {
    // Old tweens must die before the opponents are put back, or the unfinished runs and falls
    // would pull them away again.
    highschool::KillLevelTweens(*this);
    jackTackled = false;
    highschool::PutAt(opponent1.get(), op1Sp);
    highschool::PutAt(opponent2.get(), op2Sp);
    level::Show(shoe, true);
    level::Show(shoeOut, false);
    highschool::Swap(op1heads, 1, 0);
    if (op2head) op2head->gameObject()->SetActive(true);
    level::Show(op2head2, false);
    if (jack) jack->SetRotation(Quaternion::identity());
    Run();
}

}  // namespace game
