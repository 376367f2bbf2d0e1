/*
 * Swaps Smith's pictures and passes each event on to Joe. Disgusted changes arm and face and,
 * through a coroutine, makes Joe fetch a new ice cream one second later. GetShot changes the whole
 * figure and scares Joe at once.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho1_SmithActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_JoeActor.h"

namespace game {

using agentbubba::SetShown;

void SmithJoeVWho1_SmithActor::Disgusted() {
    SetShown(arm1.get(), false);
    SetShown(arm2.get(), true);
    SetShown(face1.get(), false);
    SetShown(face2.get(), true);
    // The wait happens inside the coroutine, so the disgust sound below is not held back by it.
    StartCoroutine(JoeTakesANewIceCream());
    LevelActor::CheckIfSoundOnAndPlay(disgust.get());
}

Routine SmithJoeVWho1_SmithActor::JoeTakesANewIceCream() {
    co_await WaitForSeconds{1.0f};
    if (joeActor) joeActor->GetTheNewIceCream();
}

void SmithJoeVWho1_SmithActor::GetShot() {
    SetShown(smith1.get(), false);
    SetShown(smith2.get(), true);
    if (joeActor) joeActor->Scare();
    LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
}

}  // namespace game
