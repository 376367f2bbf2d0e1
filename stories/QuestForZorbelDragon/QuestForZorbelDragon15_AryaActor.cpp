/*
 * Walks Arya into the boat: the climb is built by the shared ClimbIn helper, which gets her change
 * of face as a callback, and the level task is completed at the tail of the same sequence.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon15_AryaActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

bool QuestForZorbelDragon15_AryaActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, inBoatRef, eyeBrow1, eyeBrow2, mouth1, mouth2);
}

void QuestForZorbelDragon15_AryaActor::GoBoat() {
    goBoatSequence = quest::ClimbIn(transform(), inBoatRef.get(), goBoatDuration, getInDuration, [this] { GetHappy(); });
    // Appended after the climb's own steps, so "getInBoat" completes 0.3 seconds after they end.
    goBoatSequence.AppendInterval(0.3f);
    goBoatSequence.AppendCallback([this] { agentbubba::CompleteTask(levelActor.get(), "getInBoat"); });
}

void QuestForZorbelDragon15_AryaActor::GetHappy() {
    quest::SwapFace(mouth1.get(), mouth2.get(), eyeBrow1.get(), eyeBrow2.get());
}

}  // namespace game
