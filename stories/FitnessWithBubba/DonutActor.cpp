/*
 * Hides the dropped piece, makes the big donut grow and then decides by the number of open tasks
 * how to finish. While more than one is open, the piece reports and switches itself off. The last
 * one moves donut and arm to the eating pose, starts the chewing loop and reports.
 */
#include "stories/FitnessWithBubba/DonutActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

void DonutActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // Only the picture goes; the object itself stays active until EndProcess.
    if (donutImage) donutImage->SetEnabled(false);
    ScaleUpTheDonut();
}

void DonutActor::ScaleUpTheDonut() {
    LevelActor::CheckIfSoundOnAndPlay(riseUpAudio.get());
    if (!targetDonut) {
        EndProcess();
        return;
    }
    // Growth builds on the current size: from 1.0, two pieces give 1.15 and then 1.3225.
    Tweens::Scale(targetDonut.get(), targetDonut->localScale() * 1.15f, 0.4f)
        .SetEase(Ease::OutBounce)
        .OnComplete([this] { EndProcess(); });
}

void DonutActor::EndProcess() {
    // Read before this piece reports, so its own task is still expected in the count.
    const int open = OpenTasks(relatedLevelTaskOfficer.get());
    if (open > 1) {
        Report(relatedInteractableActor.get());
        gameObject()->SetActive(false);
        return;
    }
    if (open != 1) return;
    SwitchStates(bubbaHead1.get(), bubbaHead2.get());
    SwitchStates(armFrontAnchor.get(), armFrontAnchorFake.get());
    MoveTo(targetDonut.get(), donutEatingReference.get(), 0.2f);
    RotateTo(targetDonut.get(), donutEatingReference.get(), 0.2f);
    Transform* arm = Of(armFrontAnchorFake);
    // Move and turn take 0.2 s each; the end of one starts the chewing and the end of the other
    // reports.
    MoveTo(arm, Of(armFrontAnchorRef), 0.2f).OnComplete([this] { BubbaEatAnimation(); });
    RotateTo(arm, Of(armFrontAnchorRef), 0.2f).OnComplete([this] { Report(relatedInteractableActor.get()); });
}

void DonutActor::BubbaEatAnimation() {
    LevelActor::CheckIfSoundOnAndPlay(bubbaYummyAudio.get());
    Sequence s = Tweens::NewSequence();
    // Three bites between 0.7 and 0.5, then a return to full size: seven steps of 0.15 s, or 1.05
    // s a round.
    for (int i = 0; i < 3; ++i) {
        s.Append(ScaleStep(bubbaMouth.get(), 0.7f, 0.15f));
        s.Append(ScaleStep(bubbaMouth.get(), 0.5f, 0.15f));
    }
    s.Append(ScaleStep(bubbaMouth.get(), 1.0f, 0.15f));
    s.SetLoops(-1);
}

}  // namespace game::fitnesswithbubba
