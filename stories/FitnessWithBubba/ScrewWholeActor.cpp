/*
 * Drills the can with the loose screw and lets the coke out. ObjectProcess starts the drill
 * sequence, which calls CokePouringAnim partway through; that method stops the drinking loop owned
 * by ScrewDriverActor and runs the pool on a second sequence. The task is reported when the pool
 * has finished growing.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/ScrewWholeActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"
#include "stories/FitnessWithBubba/ScrewDriverActor.h"

namespace game::fitnesswithbubba {

void ScrewWholeActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    DrillAnim();
}

void ScrewWholeActor::DrillAnim() {
    Sequence s = Tweens::NewSequence();
    // The screw is turned before it moves, then lined up, then driven in.
    s.Append(agentbubba::RotateTo(transform(), ScrewWholeAnimPos1.get(), 0.2f));
    s.Append(agentbubba::MoveTo(transform(), ScrewWholeAnimPos1.get(), 0.2f));
    s.Append(agentbubba::MoveTo(transform(), ScrewWholeAnimPos2.get(), 0.1f));
    // Fires 0.5 seconds after the drop (0.2 + 0.2 + 0.1), with the screw at its deepest. The screw
    // then draws back while the coke is already flowing.
    s.AppendCallback([this] { CokePouringAnim(); });
    s.Append(agentbubba::MoveTo(transform(), ScrewWholeAnimPos1.get(), 0.2f));
}

void ScrewWholeActor::CokePouringAnim() {
    acts::Play(squirtAudio.get());
    // The other actor owns the drinking sound and mouth loop, so it is asked to end them before
    // the head changes.
    if (relatedScrewDriverActor) relatedScrewDriverActor->StopBubbaDrinking();
    acts::Swap(bubbaHead1.get(), bubbaHead2.get());
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        agentbubba::SetShown(cokePouring.get(), true);
        agentbubba::SetShown(cokePool.get(), true);
    });
    // The empty call keeps the 1.5 seconds when there is no pool, so the report still comes about
    // 2 seconds after the drop.
    s.Append(cokePool ? Tweens::Scale(cokePool.get(), Vector3{2.5f, 2.5f, 0}, 1.5f) : Tweens::DelayedCall(1.5f, [] {}));
    s.AppendCallback([this] {
        acts::Report(this);
        acts::Swap(cindyMouth1.get(), cindyMouth2.get());
        acts::Swap(cindyEye1.get(), cindyEye2.get());
    });
}

}  // namespace game::fitnesswithbubba
