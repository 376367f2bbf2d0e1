/*
 * Turns a mover's arrival into a pressed button: it plays the sound, tells the mountain and swaps
 * the pictures.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_ButtonPlatformActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_MountainActor.h"

namespace game {

bool QuestForZorbelDragon11_ButtonPlatformActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, unpressed, pressed, mountainActor, buttonSound);
}

// The mountain is told before the pictures swap, so the third press starts opening the gate inside
// this call.
void QuestForZorbelDragon11_ButtonPlatformActor::ButtonPressed() {
    LevelActor::CheckIfSoundOnAndPlay(buttonSound.get());
    if (mountainActor) mountainActor->GetInformedButtonPressed();
    agentbubba::SetShown(unpressed.get(), false);
    agentbubba::SetShown(pressed.get(), true);
}

}  // namespace game
