/*
 * Runs the whole dance as one timed sequence built in Start: an opening colour, three calls for an
 * arm, then a last check that decides the win. The arm buttons answer through MakeMove, which sets
 * moveIsDone; the check at the next call reads and clears it. A wrong or missing answer goes
 * through Lose, whose levelFailed flag is never cleared and so bars the win at the end.
 */
#include "stories/BubbaNeedsFriends/NF13TVActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"
#include "stories/BubbaNeedsFriends/NF13BubbaActor.h"

namespace game {

void NF13TVActor::Start() { TVCircleColoring(); }

void NF13TVActor::TVCircleColoring() {
    Sequence s = Tweens::NewSequence();
    s.Append(nfl::Paint(tVCircles, 0, red, 0.1f)).Join(nfl::Paint(tVCircles, 1, yellow, 0.1f)).Join(nfl::Paint(tVCircles, 2, blue, 0.1f));
    s.AppendInterval(1.0f);
    // No check here, as no window has come before. With the 0.1 s paints the calls fall at about
    // 1.2, 3.4 and 5.6 s, and the closing check at 7.7 s.
    Cue(s, blue, "rightArm", false);
    Cue(s, red, "leftArm", true);
    Cue(s, yellow, "rightArm", true);
    s.AppendCallback([this] {
        // Must run before WinCheck: a missing third answer sets levelFailed here, which WinCheck
        // then reads.
        MoveCheck();
        WinCheck();
    });
    coloringSequence = s;
}

// Circle 0 takes the colour, then the call (after the check of the previous window), then the
// two other circles follow and the window stays open 2 s.
void NF13TVActor::Cue(Sequence& s, const Color& color, const char* move, bool check) {
    s.Append(nfl::Paint(tVCircles, 0, color, 0.1f));
    const std::string called = move;
    s.AppendCallback([this, called, check] {
        if (check) MoveCheck();
        if (bubbaActor) bubbaActor->HeadHandler("stressed");
        currentMove = called;
        if (!bubbaActor || !check) return;
        // Lowers the arm raised for the previous call, which is the other one because the calls
        // alternate right, left, right.
        if (called == "leftArm") bubbaActor->LowerRightArm();
        else bubbaActor->LowerLeftArm();
    });
    s.Append(nfl::Paint(tVCircles, 1, color, 0.1f)).Join(nfl::Paint(tVCircles, 2, color, 0.1f));
    s.AppendInterval(2.0f);
}

void NF13TVActor::MakeMove(const std::string& move) {
    // A wrong arm loses at once; a repeat of the right one within its window only sets the flag
    // again.
    if (move != currentMove) {
        Lose();
        return;
    }
    if (bubbaActor) bubbaActor->HeadHandler("happy");
    moveIsDone = true;
}

void NF13TVActor::MoveCheck() {
    if (!moveIsDone) {
        Lose();
        return;
    }
    moveIsDone = false;
}

void NF13TVActor::Lose() {
    levelFailed = true;
    FailProcess();
    if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(2.0f);
}

void NF13TVActor::WinCheck() {
    if (levelFailed) return;
    levelWin = true;
    if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
}

void NF13TVActor::FailProcess() {
    if (bubbaActor) {
        bubbaActor->HeadHandler("stressed");
        bubbaActor->jumpSequence.Kill();
    }
    for (const Ref<Transform>& human : humanList) {
        // A dancer needs both looks, children 0 and 1, to be switched; one with fewer is left as
        // it is.
        if (!human || human->childCount() < 2) continue;
        agentbubba::ReplaceWith(human->GetChild(0), human->GetChild(1));
    }
}

}  // namespace game
