/*
 * Sends Ned into the boat through the same ClimbIn helper as Arya, with a callback that plays his
 * sound and swaps his face. His climb completes no level task; Arya's does that.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon15_NedActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

bool QuestForZorbelDragon15_NedActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, inBoatRef, eyeBrow1, eyeBrow2, mouth1, mouth2, wowSound);
}

void QuestForZorbelDragon15_NedActor::GoBoat() {
    goBoatSequence = quest::ClimbIn(transform(), inBoatRef.get(), goBoatDuration, getInDuration, [this] { GetHappy(); });
}

void QuestForZorbelDragon15_NedActor::GetHappy() {
    LevelActor::CheckIfSoundOnAndPlay(wowSound.get());
    quest::SwapFace(mouth1.get(), mouth2.get(), eyeBrow1.get(), eyeBrow2.get());
}

}  // namespace game
