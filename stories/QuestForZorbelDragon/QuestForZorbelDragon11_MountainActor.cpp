/*
 * Counts button presses and, at the third, runs the end of the level in one chain: the gate
 * pictures swap, the rock changes parent, and Arya and Ned walk in while fading and shrinking. The
 * task is reported from the end of that walk, not from the opening of the gate.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_MountainActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;

bool QuestForZorbelDragon11_MountainActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, gateOpen, gateClosed, ned, arya, nedWalkRef, aryaWalkRef, nedWalkTargetRef,
                              aryaWalkTargetRef, bigRock, bigRockEndParent, aryaImage, nedImage, gateOpenSound) &&
           walkDuration > 0.0f;
}

void QuestForZorbelDragon11_MountainActor::GetInformedButtonPressed() {
    // This counts calls, not platforms, so each platform has to report its press once.
    buttonPressCount += 1;
    AllPressedCheck();
}

void QuestForZorbelDragon11_MountainActor::AllPressedCheck() {
    if (buttonPressCount > 2) OpenTheGate();
}

void QuestForZorbelDragon11_MountainActor::OpenTheGate() {
    LevelActor::CheckIfSoundOnAndPlay(gateOpenSound.get());
    agentbubba::SetShown(gateClosed.get(), false);
    agentbubba::SetShown(gateOpen.get(), true);
    CallTheAryaAndNedToTheWalkStartPos();
}

void QuestForZorbelDragon11_MountainActor::CallTheAryaAndNedToTheWalkStartPos() {
    // Done before the check below, so the rock is moved even if a walk reference is missing;
    // without the walk, GateOpen is not reported.
    if (bigRock && bigRockEndParent) bigRock->SetParent(bigRockEndParent.get(), true);
    if (!ned || !arya || !nedWalkRef || !aryaWalkRef || !nedWalkTargetRef || !aryaWalkTargetRef) return;
    Sequence s = Tweens::NewSequence();
    // Append starts a new stage and Join runs alongside it. Stage one brings both to the threshold
    // in 0.4 s, stage two takes walkDuration; with the scene's 1.5 the callback comes after 1.9 s.
    s.Append(MoveTo(ned.get(), nedWalkRef.get(), 0.4f));
    s.Join(MoveTo(arya.get(), aryaWalkRef.get(), 0.4f));
    s.Join(Tweens::Scale(ned.get(), nedWalkRef->localScale(), 0.4f));
    s.Join(Tweens::Scale(arya.get(), aryaWalkRef->localScale(), 0.4f));
    s.Append(MoveTo(ned.get(), nedWalkTargetRef.get(), walkDuration));
    s.Join(MoveTo(arya.get(), aryaWalkTargetRef.get(), walkDuration));
    if (aryaImage) s.Join(Tweens::Fade(aryaImage.get(), 0.0f, walkDuration));
    if (nedImage) s.Join(Tweens::Fade(nedImage.get(), 0.0f, walkDuration));
    s.Join(Tweens::Scale(ned.get(), nedWalkTargetRef->localScale(), walkDuration));
    s.Join(Tweens::Scale(arya.get(), aryaWalkTargetRef->localScale(), walkDuration));
    s.AppendCallback([this] { agentbubba::CompleteTask(levelActor.get(), "GateOpen"); });
    walkSequence = s;
}

}  // namespace game
