/*
 * Shows Bubba swaying his head until the knife is handed over, then sets the cook flipping from
 * side to side and sends Bubba running. ObjectProcess goes through CookTurns to BubbaRun, which
 * starts the arm loop at once and, half a second later, the run, the body rocking and the report.
 * The swaying, flipping, arm and rocking loops repeat without end.
 */
#include "stories/FitnessWithBubba/CookKnifeActor.h"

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

void CookKnifeActor::Start() {
    InteractableObjectsActorAbstract::Start();
    BubbaSmellLoop();
}

void CookKnifeActor::BubbaSmellLoop() {
    if (!bubbaHead || !bubbaHeadRef1 || !bubbaHeadRef2) return;
    // The head starts at the pose in which a round ends, so the sway joins up smoothly.
    bubbaHead->SetRotation(bubbaHeadRef1->rotation());
    Sequence s = Tweens::NewSequence();
    s.Append(RotateTo(bubbaHead.get(), bubbaHeadRef2.get(), 0.8f));
    s.Append(RotateTo(bubbaHead.get(), bubbaHeadRef1.get(), 0.8f));
    s.SetLoops(-1);
}

void CookKnifeActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    CookTurns();
}

void CookKnifeActor::CookTurns() {
    SwitchStates(knife.get(), knifeArm.get());
    LevelActor::CheckIfSoundOnAndPlay(getKnifeAudio.get());
    if (arm) arm->SetActive(false);
    // Comes before the check for the cook, because the task is reported from inside BubbaRun and
    // must not depend on him.
    BubbaRun();
    Transform* c = Of(cook);
    if (!c) return;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::ScaleX(c, -1.0f, 0.0f));
    s.AppendInterval(0.76f);
    s.Append(Tweens::ScaleX(c, 1.0f, 0.0f));
    // This second wait holds the unflipped pose; without it the next round would flip him back at
    // once. One round takes 1.52 s.
    s.AppendInterval(0.76f);
    s.SetLoops(-1);
}

void CookKnifeActor::BubbaRun() {
    agentbubba::ReplaceWith(bubba.get(), bubbaRun.get());
    BubbaArms();
    if (bubbaRun && bubbaRef1) bubbaRun->SetRotation(bubbaRef1->rotation());
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.5f);
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(bubbaGreedyAudio.get());
        MoveTo(bubbaRun.get(), bubbaRunEndPos.get(), 2.0f);
        BubbaRunRotations();
        // Reported as the run starts, while Bubba still has 2 s to go to his end position.
        Report(relatedInteractableActor.get());
    });
}

void CookKnifeActor::BubbaArms() {
    if (frontArm && frontArm1) frontArm->SetRotation(frontArm1->rotation());
    Sequence s = Tweens::NewSequence();
    // Front and back arm swing in turn, never together; four steps of 0.05 s make a 0.2 s round.
    s.Append(RotateTo(frontArm.get(), frontArm2.get(), 0.05f));
    s.Append(RotateTo(backArm.get(), backArm2.get(), 0.05f));
    s.Append(RotateTo(frontArm.get(), frontArm1.get(), 0.05f));
    s.Append(RotateTo(backArm.get(), backArm1.get(), 0.05f));
    s.SetLoops(-1);
}

void CookKnifeActor::BubbaRunRotations() {
    Sequence s = Tweens::NewSequence();
    // Works on the same transform as the run, but changes its rotation while the run changes its
    // position.
    s.Append(RotateTo(bubbaRun.get(), bubbaRef2.get(), 0.2f));
    s.Append(RotateTo(bubbaRun.get(), bubbaRef1.get(), 0.2f));
    s.SetLoops(-1);
}

}  // namespace game::fitnesswithbubba
