/*
 * Slides the door to its open position and sends Smith in only when the 0.3 s move has ended, so
 * he does not walk through a closed door.
 */
#include "stories/AlienInvasion/AlienInvasion18_DoorActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion18_SmithActor.h"

namespace game {

void AlienInvasion18_DoorActor::Open() {
    LevelActor::CheckIfSoundOnAndPlay(openDoorSound.get());
    agentbubba::MoveTo(door.get(), doorOpenRef.get(), 0.3f).OnComplete([this] {
        if (smithActor) smithActor->EnterTheDoor();
    });
}

}  // namespace game
