/*
 * Counts the green buttons and opens the door at the sixth, calling Eddie out.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho6_DoorActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_EddieBaddieActor.h"

namespace game {

void SmithJoeVWho6_DoorActor::GetInformedAboutButtonSuccess() {
    ++successfulButtonCount;
    // The count is already raised here, so when the sixth button's press animation ends it sees
    // IsOpen and does not switch its touch back on.
    if (!IsOpen()) return;
    for (auto& b : buttons)
        if (b) b->interactable = false;
    Open();
}

void SmithJoeVWho6_DoorActor::Open() {
    agentbubba::SetShown(doorOpen.get(), true);
    agentbubba::SetShown(doorClosed.get(), false);
    if (eddieActor) eddieActor->Appear();
    LevelActor::CheckIfSoundOnAndPlay(doorOpenSound.get());
}

}  // namespace game
