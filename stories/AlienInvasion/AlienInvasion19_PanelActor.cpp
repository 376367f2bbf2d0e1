/*
 * Counts the raised handles and shuts the generator down at zero; the generator calls back after
 * its pause to have them all raised.
 */
#include "stories/AlienInvasion/AlienInvasion19_PanelActor.h"

#include "engine/audio/AudioSource.h"
#include "game/actors/LevelActor.h"
#include "stories/AlienInvasion/AlienInvasion19_GeneratorActor.h"
#include "stories/AlienInvasion/AlienInvasion19_HandleActor.h"

namespace game {

void AlienInvasion19_PanelActor::InfoActivateAndDeactivateHandle(bool state) {
    if (state) {
        ++activeHandleAmount;
    } else {
        --activeHandleAmount;
        LevelActor::CheckIfSoundOnAndPlay(regressSound.get());
    }
    if (activeHandleAmount == 0 && generatorActor) generatorActor->GeneratorShutDown();
}

// The count is not reset here: each raised handle reports back with true, which takes it from 0 to
// 3.
void AlienInvasion19_PanelActor::ReactivateTheHandles() {
    for (const auto& handle : handles)
        if (handle) handle->TurnOnTheHandle();
    LevelActor::CheckIfSoundOnAndPlay(progressSound.get());
}

}  // namespace game
