/*
 * Loops a two-elbow wave from Start until GetHappy stops it. Start has to store the resting angles
 * of the elbows before ArmMove builds the loop, because the second half of the loop rotates back
 * to them. GetHappy swaps the arms and mouth and then kills the stored sequence.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_AryaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::RotateTo;
using agentbubba::SetShown;

bool QuestForZorbelDragon8_AryaActor::ReferencesSet() const {
    return agentbubba::AllSet(mouth1, mouth2, elbow1, elbow2, elbow1Ref, elbow2Ref, arm1New, arm2New, arm1, arm2);
}

void QuestForZorbelDragon8_AryaActor::Start() {
    if (elbow1) elbow1StartEuler = elbow1->eulerAngles();
    if (elbow2) elbow2StartEuler = elbow2->eulerAngles();
    ArmMove();
}

void QuestForZorbelDragon8_AryaActor::ArmMove() {
    if (!elbow1 || !elbow2) return;
    // Join runs a tween beside the one appended before it, so both elbows turn together: 0.6
    // seconds out and 0.48 back, 1.08 per loop.
    Sequence s = Tweens::NewSequence();
    s.Append(RotateTo(elbow1.get(), elbow1Ref.get(), 0.6f));
    s.Join(RotateTo(elbow2.get(), elbow2Ref.get(), 0.6f));
    s.Append(Tweens::Rotate(elbow1.get(), elbow1StartEuler, 0.48f));
    s.Join(Tweens::Rotate(elbow2.get(), elbow2StartEuler, 0.48f));
    s.SetLoops(-1);
    armMoveSequence = s;
}

void QuestForZorbelDragon8_AryaActor::GetHappy() {
    SetShown(arm1.get(), false);
    SetShown(arm2.get(), false);
    SetShown(arm1New.get(), true);
    SetShown(arm2New.get(), true);
    SetShown(mouth1.get(), false);
    SetShown(mouth2.get(), true);
    armMoveSequence.Kill();
}

}  // namespace game
