/*
 * Takes tired Bubba to his fall in three counted moves. The head bobs in an endless loop from the
 * start until the first move kills it. Moves one and two walk to the first two poses and block
 * further touches meanwhile; the third rushes to the last pose, drops him, tips the salad and
 * reports.
 */
#include "stories/FitnessWithBubba/BubbaTiredActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

void BubbaTiredActor::Start() {
    InteractableObjectsActorAbstract::Start();
    LevelActor::CheckIfSoundOnAndPlay(bubbaSad.get());
    BubbaHeadMovement();
}

void BubbaTiredActor::BubbaHeadMovement() {
    if (!head || !headRef1 || !headRef2) return;
    // Starts at the point where the loop ends, so its 1 s cycle repeats smoothly.
    head->SetPosition(headRef1->position());
    bubbaHeadMovementSequence = Tweens::NewSequence();
    bubbaHeadMovementSequence.Append(MoveTo(head.get(), headRef2.get(), 0.5f));
    bubbaHeadMovementSequence.Append(MoveTo(head.get(), headRef1.get(), 0.5f));
    bubbaHeadMovementSequence.SetLoops(-1);
}

void BubbaTiredActor::BubbaHeadMovementStop() { bubbaHeadMovementSequence.Kill(); }

void BubbaTiredActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    BubbaMove();
}

void BubbaTiredActor::BubbaMove() {
    // Touches during a walk are dropped before the counter goes up. Each walk blocks for 1.4 s:
    // 0.4 s moving and 1 s resting.
    if (!canMove) return;
    ++moveCounter;
    // Gives null for an index past the end, so a short pose list is not read out of bounds.
    auto pose = [this](int i) { return i < static_cast<int>(movePoses.size()) ? movePoses[i].get() : nullptr; };
    if (moveCounter == 1 || moveCounter == 2) {
        if (moveCounter == 1) bubbaHeadMovementSequence.Kill();
        canMove = false;
        Sequence s = Tweens::NewSequence();
        // The walking steps play as they are; the sound switch reaches them through the mixer.
        s.AppendCallback([this] {
            if (movingAudio) movingAudio->Play();
        });
        s.Append(MoveTo(transform(), pose(moveCounter - 1), 0.4f));
        s.AppendInterval(1.0f);
        s.AppendCallback([this] { canMove = true; });
        return;
    }
    // The third move leaves canMove on, so later touches still get this far; they count as four or
    // more and end here.
    if (moveCounter != 3) return;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(movingAudio.get());
        LevelActor::CheckIfSoundOnAndPlay(crashPlateAudio.get());
    });
    // InExpo starts slowly and is fastest at the end, so he hits the last pose at full speed, just
    // as the fallen body replaces the standing one.
    s.Append(MoveTo(transform(), pose(2), 0.4f).SetEase(Ease::InExpo));
    s.AppendCallback([this] { SwitchStates(bubbaBody.get(), bubbaFall.get()); });
    s.Append(RotateTo(Of(salad), Of(saladRef), 0.1f));
    s.AppendInterval(0.4f);
    // Comes about 0.9 s after the touch: 0.4 s of running, 0.1 s for the salad and a 0.4 s pause
    // before Cindy reacts.
    s.AppendCallback([this] {
        SwitchStates(cindyHead1.get(), cindyHead2.get());
        Report(relatedInteractableActor.get());
    });
}

}  // namespace game::fitnesswithbubba
