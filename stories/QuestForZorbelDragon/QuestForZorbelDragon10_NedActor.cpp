/*
 * Seats Ned with the same quest::Board sequence that Arya uses, started by the boat in the same
 * call as hers.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_NedActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

bool QuestForZorbelDragon10_NedActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, insideBoatRef, mouth1, mouth2, placementSound);
}

void QuestForZorbelDragon10_NedActor::GetInToTheBoat() {
    // The callback is empty because nothing waits for Ned: the dragon's unlocking and the boat's
    // departure hang on Arya's sequence.
    getInBoatSequence = quest::Board(transform(), insideBoatRef.get(), getInBoatDuration, inBoatParentingDelay,
                                     placementSound.get(), [] {});
}

void QuestForZorbelDragon10_NedActor::GetHappy() {
    agentbubba::SetShown(mouth1.get(), false);
    agentbubba::SetShown(mouth2.get(), true);
}

}  // namespace game
