/*
 * Moves the boat through three legs, each begun by another actor: the cut cleat calls GoFrontLand,
 * Arya's boarding calls GoMid and the wind dragon calls GoOutside. The first leg ends by calling
 * both passengers aboard, the second by starting an endless drift that the last leg has to stop.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_BoatActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_NedActor.h"

namespace game {

using agentbubba::MoveTo;

bool QuestForZorbelDragon10_BoatActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, frontLandRef, midRef, midRef2, outsiteTargetRef, aryaActor, nedActor,
                              boatSound);
}

void QuestForZorbelDragon10_BoatActor::GoFrontLand() {
    LevelActor::CheckIfSoundOnAndPlay(boatSound.get());
    if (!frontLandRef) return;
    // Move and scale run side by side for the same time, and the end of the scaling counts as the
    // landing. In this level the boat grows from 0.6 to 1.0 in 1 s, as if coming nearer.
    MoveTo(transform(), frontLandRef.get(), goFrontLandDuration);
    Tweens::Scale(transform(), frontLandRef->localScale(), goFrontLandDuration).OnComplete([this] { CallAryaAndNed(); });
}

void QuestForZorbelDragon10_BoatActor::CallAryaAndNed() {
    if (aryaActor) aryaActor->GetInToTheBoat();
    if (nedActor) nedActor->GetInToTheBoat();
}

void QuestForZorbelDragon10_BoatActor::GoMid() {
    LevelActor::CheckIfSoundOnAndPlay(boatSound.get());
    if (!midRef) return;
    MoveTo(transform(), midRef.get(), goMidDuration).OnComplete([this] { MidWaitAnim(); });
    Tweens::Scale(transform(), midRef->localScale(), goMidDuration);
}

// Drifts to midRef2 and back in 4 s; ending on midRef, where GoMid left the boat, lets the loop
// repeat without a jump.
void QuestForZorbelDragon10_BoatActor::MidWaitAnim() {
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), midRef2.get(), 2.0f));
    s.Append(MoveTo(transform(), midRef.get(), 2.0f));
    s.SetLoops(-1);
    midWaitSequence = s;
}

void QuestForZorbelDragon10_BoatActor::GoOutside() {
    // Without this the endless drift would go on setting the boat's position against the move
    // below.
    midWaitSequence.Kill();
    LevelActor::CheckIfSoundOnAndPlay(boatSound.get());
    MoveTo(transform(), outsiteTargetRef.get(), goOutsideDuration);
    // The task is completed as the boat sets off, not when it arrives.
    agentbubba::CompleteTask(levelActor.get(), "boatGone");
}

}  // namespace game
