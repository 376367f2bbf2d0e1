/*
 * Makes a timed opening for a paper swap, using the shown entry of meganHeads as the state: 0
 * watching, 1 looking away, 2 catching. PencilCaseTouched moves her from 0 to 1 and back, and
 * PaperDropped checks head 0 to tell a caught swap from a win. A caught swap goes through caught_,
 * whose cross makes both handlers return early.
 */
#include "stories/HighSchool/HighSchool9.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"

namespace game {

void HighSchool9::Start() {
    if (pencilCase) pencilCase->DragStartedEvent.AddListener([this] { PencilCaseTouched(); });
    if (reginaPaper) reginaPaper->DragEndedEvent.AddListener([this] { PaperDropped(); });
}

void HighSchool9::PencilCaseTouched() {
    if (caught_.Showing() || !pencilCase || meganHeads.size() < 3) return;
    if (level::Shown(meganHeads[1]) || level::Shown(meganHeads[2])) return;
    // A touch knocks it off the desk; it is not dragged.
    pencilCase->dragging = false;
    // Stays disabled through the fall and the look away, so a second touch can't start an
    // overlapping sequence. Counted from the touch, she turns at 0.5 s and back at 3.5 s.
    pencilCase->SetEnabled(false);
    // Without a drop position the tween ends where the case already is, but its completion still
    // turns Megan's head.
    const Vector3 floor = pencilCaseDropPos ? pencilCaseDropPos->position() : pencilCase->transform()->position();
    Tweens::Move(pencilCase->transform(), floor, 0.5f).OnComplete([this] {
        highschool::Swap(meganHeads, 0, 1);
        ExtensionMethods::Play(kafaCevirme, false);
        ExtensionMethods::WaitAndDo(this, 3.0f, [this] {
            highschool::Swap(meganHeads, 1, 0);
            if (!pencilCase) return;
            pencilCase->autoResetDur = 0.3f;
            pencilCase->ResetPosition();
            pencilCase->SetEnabled(true);
        });
    });
    ExtensionMethods::Play(kayma, false);
}

void HighSchool9::PaperDropped() {
    if (caught_.Showing() || !reginaPaper || meganHeads.size() < 3) return;
    if (!(highschool::Distance(reginaPaper->transform(), meganPaper.get()) < 100.0f)) {
        reginaPaper->ResetPosition();
        return;
    }
    if (level::Shown(meganHeads[0])) {
        // Megan sees it.
        highschool::Swap(meganHeads, 0, 2);
        Ref<DraggableItem> paper = reginaPaper;
        // Runs only once the cross has gone, so the paper stays on Megan's desk until then.
        caught_.Fail(*this, [paper] {
            if (paper) paper->ResetPosition();
        });
        ExtensionMethods::WaitAndDo(this, 2.0f, [this] { highschool::Swap(meganHeads, 2, 0); });
        return;
    }
    // Megan's paper must still be in its place here, since its position is the target; its own
    // move to Regina's start comes after.
    reginaPaper->transform()->SetPosition(meganPaper->position());
    const Vector2 home = reginaPaper->startPos;
    Tweens::Move(meganPaper.get(), {home.x, home.y, 0.0f}, 1.0f);
    ExtensionMethods::Play(yerlesme, false);
    ExtensionMethods::Play(kayma, false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        highschool::Swap(reginaFaces, 0, 1);
        Win(nullptr, 1.5f);
    });
}

}  // namespace game
