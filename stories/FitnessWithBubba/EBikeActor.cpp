/*
 * Runs a ride past a scrolling street: two road lines, two buildings and two wheels loop from
 * Start, and processing the actor drops it in place, moves it on and sets Bubba pedalling. Six
 * member sequences hold the scrolling and wheel loops so that their pace can be changed later.
 * SlowDown works in two stages: before the second building's loop exists it slows the whole game,
 * and once that loop is created the slowness passes to the six loops. Loops built after that pick
 * up the slow pace through Pace.
 */
#include "stories/FitnessWithBubba/EBikeActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void EBikeActor::Start() {
    InteractableObjectsActorAbstract::Start();
    LevelActor::CheckIfSoundOnAndPlay(eBikeAudio.get());
    // The second copies start half way, so the two copies follow each other without a gap.
    LocalMoveTo(roadLine2.get(), roadLineEndPoint.get(), roadLineMoveDuration / 2)
        .SetEase(Ease::Linear)
        .OnComplete([this] { FirstRoadLoopTrigger(); });
    // Half the loop's time fits the half-way starting place, so both buildings move at one speed;
    // on arrival this copy changes to a full-length loop.
    LocalMoveTo(building2.get(), buildingEndPoint.get(), buildingMoveDuration / 2)
        .SetEase(Ease::Linear)
        .OnComplete([this] { FirstBuildingLoopTrigger(); });
    RoadLineLoop(roadLine1.get(), true);
    BuildingLoop(building1.get(), true);
    WheelLoop(wheel1.get(), 1.0f, true);
    // The multiplier scales the time of a turn, so this wheel is the faster one: if a turn took 1
    // s, it would need 0.8 s.
    WheelLoop(wheel2.get(), 0.8f, false);
}

// The global scale is reset only if this actor slowed it and it still has that value, so a scale
// set elsewhere in the meantime is kept.
void EBikeActor::OnDisable() {
    // The game must not stay slowed once the ride is gone.
    if (slowedTheGame_ && Time::timeScale() == kSlowScale) Time::SetTimeScale(1.0f);
    slowedTheGame_ = false;
}

void EBikeActor::FirstRoadLoopTrigger() {
    // The line has just reached the end point; without this jump its loop would begin there and
    // have no distance to cover.
    if (roadLine2 && roadLineStartPoint) roadLine2->SetLocalPosition(roadLineStartPoint->localPosition());
    RoadLineLoop(roadLine2.get(), false);
}

void EBikeActor::FirstBuildingLoopTrigger() {
    if (building2 && buildingStartPoint) building2->SetLocalPosition(buildingStartPoint->localPosition());
    BuildingLoop(building2.get(), false);
}

void EBikeActor::RoadLineLoop(Transform* line, bool first) {
    Sequence& loop = first ? roadLineSequence : roadLine2Sequence;
    loop = Tweens::NewSequence();
    loop.Append(LocalMoveTo(line, roadLineEndPoint.get(), roadLineMoveDuration).SetEase(Ease::Linear));
    // The callback runs long after this call returns, so it keeps a Ref that it can test instead
    // of the raw pointer.
    Ref<Transform> l = line;
    loop.AppendCallback([this, l] {
        if (l && roadLineStartPoint) l->SetLocalPosition(roadLineStartPoint->localPosition());
    });
    loop.SetLoops(-1);
    // A loop created after the slowdown has to take on the slow pace too; before it, this call
    // changes nothing.
    Pace(loop);
}

void EBikeActor::BuildingLoop(Transform* building, bool first) {
    Sequence& loop = first ? buildingSequence : building2Sequence;
    loop = Tweens::NewSequence();
    loop.Append(LocalMoveTo(building, buildingEndPoint.get(), buildingMoveDuration).SetEase(Ease::Linear));
    Ref<Transform> b = building;
    loop.AppendCallback([this, b] {
        if (b && buildingStartPoint) b->SetLocalPosition(buildingStartPoint->localPosition());
    });
    loop.SetLoops(-1);
    Pace(loop);
    // The second building's loop exists from here on, which is what a game-wide slowdown has been
    // waiting for.
    if (!first) NormalizeTheTimeScale();
}

void EBikeActor::WheelLoop(Transform* wheel, float multiplier, bool front) {
    Sequence& loop = front ? frontWheelSequence : backWheelSequence;
    loop = Tweens::NewSequence();
    const float turn = wheelRotationDuration * multiplier;
    // Without a wheel an idle step of the same length takes its place, so the sequence still has
    // something to loop.
    loop.Append(wheel ? Tweens::Rotate(wheel, {0, 0, 360}, turn, RotateMode::WorldAxisAdd).SetEase(Ease::Linear) : Idle(turn));
    loop.SetLoops(-1);
    Pace(loop);
}

void EBikeActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    EBikeDropAnim();
}

void EBikeActor::EBikeDropAnim() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(batteryAudio.get());
        SwitchStates(bubbaHead1.get(), bubbaHead2.get());
    });
    // The drop takes 0.3 s, the ride 1.0 s and the pause 1.5 s, so the next object opens and the
    // task is reported 2.8 s after the start.
    s.Append(agentbubba::MoveTo(transform(), targetPos.get(), 0.3f).SetEase(Ease::OutBounce));
    s.Append(agentbubba::MoveTo(transform(), eBikeEndPoint.get(), 1.0f).SetEase(Ease::Linear));
    s.AppendInterval(1.5f);
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(bubbaHaahAudio.get());
        SetTouchable(nextInteractableObject.get(), true);
        Cycling();
        Report(relatedInteractableActor.get());
    });
}

void EBikeActor::Cycling() {
    Transform* front = Of(bubbaFrontLeg);
    Transform* back = Of(bubbaBackLeg);
    Sequence s = Tweens::NewSequence();
    s.Append(LocalMoveTo(back, backLegRef2.get(), 0.3f));
    // The back leg moves out alone, returns while the front leg goes out, and then the front leg
    // returns: three beats of 0.3 s, or 0.9 s a round.
    s.Append(LocalMoveTo(front, frontLegRef2.get(), 0.3f));
    s.Join(LocalMoveTo(back, backLegRef1.get(), 0.3f));
    s.Append(LocalMoveTo(front, frontLegRef1.get(), 0.3f));
    s.SetLoops(-1);
}

void EBikeActor::SlowDown() {
    LevelActor::CheckIfSoundOnAndPlay(bubbaEffortAudio.get());
    // Empty until BuildingLoop has run for the second building, so this tells which of the two
    // ways of slowing applies.
    if (!building2Sequence) {
        // Until the second building rolls in, the whole street goes slow.
        Time::SetTimeScale(kSlowScale);
        slowedTheGame_ = true;
        return;
    }
    SlowTheLoops();
}

void EBikeActor::NormalizeTheTimeScale() {
    // The second building usually arrives with no slowdown pending, and then there is nothing to
    // hand over.
    if (Time::timeScale() != kSlowScale) return;
    Debug::Log("NormalizeTheTimeScale");
    // The game returns to full speed before the loops are slowed, so from here on only the street
    // and wheels lag.
    Time::SetTimeScale(1.0f);
    slowedTheGame_ = false;
    SlowTheLoops();
}

void EBikeActor::SlowTheLoops() {
    // Set before the calls below, because Pace does nothing while it is false.
    loopsSlowed_ = true;
    for (Sequence* loop : {&building2Sequence, &roadLineSequence, &roadLine2Sequence, &buildingSequence,
                           &frontWheelSequence, &backWheelSequence})
        Pace(*loop);
}

void EBikeActor::Pace(Sequence& loop) const {
    if (!loopsSlowed_) return;
    loop.SetSpeedBased();
    loop.SetTimeScale(kSlowScale);
}

}  // namespace game::fitnesswithbubba
