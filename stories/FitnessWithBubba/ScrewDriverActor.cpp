/*
 * Chains the screwdriver's work by completion callbacks: move to the screw, turn it, then let the
 * TV fall while the tool goes aside and the loose screw slides out. The end of the fall reports
 * this task, and the end of the slide makes the next object touchable. A drinking loop runs beside
 * all this from Start until another actor calls StopBubbaDrinking.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/ScrewDriverActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void ScrewDriverActor::Start() {
    InteractableObjectsActorAbstract::Start();
    BubbaDrinkAnim();
}

void ScrewDriverActor::BubbaDrinkAnim() {
    acts::Play(bubbaDrinkAudio.get());
    // With no mouth the sound still plays, only without the pulsing.
    if (!bubbaDrinkingMouth) return;
    // Kept in a member because the loop has no end of its own and StopBubbaDrinking must be able
    // to kill it.
    bubbaDrinkSequence = Tweens::NewSequence();
    bubbaDrinkSequence.Append(Tweens::Scale(bubbaDrinkingMouth.get(), Vector3{1.2f, 1.2f, 1}, 0.2f));
    bubbaDrinkSequence.Append(Tweens::Scale(bubbaDrinkingMouth.get(), Vector3{1, 1, 1}, 0.2f));
    bubbaDrinkSequence.SetLoops(-1);
}

void ScrewDriverActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    agentbubba::MoveTo(transform(), screwDriverTargetPoint.get(), 0.2f);
    // The move and the turn run together for 0.2 seconds, and only the turn carries the callback,
    // so Screwing runs once.
    agentbubba::RotateTo(transform(), screwDriverTargetPoint.get(), 0.2f).OnComplete([this] { Screwing(); });
}

void ScrewDriverActor::Screwing() {
    // Started before the null check, because this animation leads on to ScrewGoShelf; a missing
    // screw loses only its own turn.
    ScrewingAnim();
    if (!screw) return;
    const float z = screw->eulerAngles().z;
    // A whole turn, never the short way back.
    Tweens::Rotate(screw.get(), {0, 0, z + 360.0f}, 2.4f, RotateMode::FastBeyond360);
}

void ScrewDriverActor::ScrewingAnim() {
    acts::Play(screwingAudio.get());
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::ScaleY(transform(), 0.55f, 0.3f)).Append(Tweens::ScaleY(transform(), 0.65f, 0.3f));
    // Four loops of 0.3 + 0.3 seconds make 2.4, the same as the screw's turn in Screwing. Change
    // the two together.
    s.SetLoops(4);
    s.OnComplete([this] { ScrewGoShelf(); });
}

void ScrewDriverActor::ScrewGoShelf() {
    TvCrash();
    agentbubba::MoveTo(transform(), screwDriverTargetPoint2.get(), 0.3f);
    agentbubba::RotateTo(transform(), screwDriverTargetPoint2.get(), 0.3f);
    if (!screwWhole) return;
    screwWhole->gameObject()->SetActive(true);
    // The screw can be touched only once it has come to rest. At 0.3 seconds this falls after the
    // TV's 0.2 second drop, whose end reports the task.
    agentbubba::MoveTo(screwWhole.get(), screwWholeTargetPoint1.get(), 0.3f).OnComplete([this] {
        SetTouchable(nextInteractible.get(), true);
    });
}

void ScrewDriverActor::TvCrash() {
    acts::Play(tvCrashAudio.get());
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(tv.get(), tvFallPos.get(), 0.2f)).Join(agentbubba::RotateTo(tv.get(), tvFallPos.get(), 0.2f));
    // The crack, the dark channel and the changed face wait for the fall to end.
    s.AppendCallback([this] {
        agentbubba::SetShown(channel.get(), false);
        agentbubba::SetShown(tvCrack.get(), true);
        acts::Swap(bubbaEye1.get(), bubbaEye2.get());
        acts::Swap(bubbaEyeBrow1.get(), bubbaEyeBrow2.get());
        acts::Report(this);
    });
}

void ScrewDriverActor::StopBubbaDrinking() {
    if (bubbaDrinkAudio) bubbaDrinkAudio->Stop();
    bubbaDrinkSequence.Kill();
}

}  // namespace game::fitnesswithbubba
