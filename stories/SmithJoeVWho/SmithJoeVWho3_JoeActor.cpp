/*
 * Changes Joe's face at once, waits a second, then starts the walk, the waddle and the sound
 * together.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho3_JoeActor.h"

#include "engine/audio/AudioSource.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho3_JoeActor::Go() { StartCoroutine(WalkOut()); }

Routine SmithJoeVWho3_JoeActor::WalkOut() {
    agentbubba::SetShown(face1.get(), false);
    agentbubba::SetShown(face2.get(), true);
    co_await WaitForSeconds{1.0f};
    // Not awaited, so the waddle runs during the 1.3 s move; he arrives 2.3 s after Go.
    agentbubba::MoveTo(transform(), targetPoint.get(), 1.3f);
    waddle = smithjoevwho::Waddle(transform());
    LevelActor::CheckIfSoundOnAndPlay(tipToeSound.get());
}

}  // namespace game
