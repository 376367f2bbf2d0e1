/*
 * Laughs on start and reveals the bomb bar one segment at a time in a coroutine; GetBroken swaps
 * bomb and bar for the broken picture. A full bar triggers nothing here, the coroutine just ends.
 */
#include "stories/AgentBubba/AgentBubba19_ComputerActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba19_ComputerActor::ReferencesSet() const {
    return agentbubba::AllSet(barChildContainer, bomb, brokenGlass, levelActor, evilLaugh, boostSound) &&
           barChildContainer->childCount() > 0;
}

void AgentBubba19_ComputerActor::Start() {
    LevelActor::CheckIfSoundOnAndPlay(evilLaugh.get());
    StartCoroutine(FillTheBar());
}

Routine AgentBubba19_ComputerActor::FillTheBar() {
    if (!barChildContainer) co_return;
    // The first segment shows at once and the rest 1.5 s apart, so the last of eight appears after
    // 10.5 s.
    for (int i = 0; i < barChildContainer->childCount(); ++i) {
        LevelActor::CheckIfSoundOnAndPlay(boostSound.get());
        agentbubba::SetShown(barChildContainer->GetChild(i), true);
        co_await WaitForSeconds{1.5f};
    }
}

void AgentBubba19_ComputerActor::GetBroken() {
    agentbubba::SetShown(bomb.get(), false);
    // Hiding the container takes all the segments with it, however many are showing.
    agentbubba::SetShown(barChildContainer.get(), false);
    agentbubba::SetShown(brokenGlass.get(), true);
}

}  // namespace game
