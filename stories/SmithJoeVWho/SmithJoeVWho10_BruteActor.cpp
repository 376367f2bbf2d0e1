/*
 * Beckons with a looping arm swing, then counts arriving teammates and sends everyone off
 * together. Call makes Smith and Joe interactable; each of them reports through
 * GetInformedTeammateReached, and the second report starts GoTarget, which also calls the win.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho10_BruteActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::RotateTo;
using agentbubba::SetShown;

void SmithJoeVWho10_BruteActor::Call() {
    SetShown(leftArm1.get(), false);
    SetShown(leftArm2.get(), true);
    SetShown(leftArm3.get(), false);
    // The swing ends each cycle at armRef1, so starting there too lets the loop repeat without a
    // jump.
    if (arm && armRef1) arm->SetRotation(armRef1->rotation());
    smithjoevwho::SetInteractable(smithActor.get(), true);
    smithjoevwho::SetInteractable(joeActor.get(), true);
    callSequence = Tweens::NewSequence();
    callSequence.Append(RotateTo(arm.get(), armRef2.get(), 0.3f));
    callSequence.Append(RotateTo(arm.get(), armRef1.get(), 0.3f));
    callSequence.SetLoops(-1);
}

void SmithJoeVWho10_BruteActor::GetInformedTeammateReached() {
    ++reachedTeamMate;
    // Reports are counted, not who sent them. Testing for exactly 2 means a third would not start
    // the walk and the win again.
    if (reachedTeamMate == 2) GoTarget();
}

// The win is called at once: the tick comes while they are still walking.
void SmithJoeVWho10_BruteActor::GoTarget() {
    agentbubba::MoveTo(transform(), targetRef.get(), 2.0f);
    if (smithActor) smithActor->GoTarget();
    if (joeActor) joeActor->GoTarget();
    if (levelActor) levelActor->TriggerWin();
}

}  // namespace game
