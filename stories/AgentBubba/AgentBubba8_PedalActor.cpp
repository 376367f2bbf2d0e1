/*
 * Turns holding the pedal into calls on the other actors: faster ground, a climbing needle and a
 * postponed train hit, all undone or ended on release. pedalPressed separates the first move of a
 * press from the following ones. After the needle tops out, the map lifts the pedal instead.
 */
#include "stories/AgentBubba/AgentBubba8_PedalActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba8_MapActor.h"
#include "stories/AgentBubba/AgentBubba8_SpeedCircleActor.h"
#include "stories/AgentBubba/AgentBubba8_TrainActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::RotateTo;

bool AgentBubba8_PedalActor::ReferencesSet() const {
    return agentbubba::AllSet(speedCircleActor, trainActor, mapActor, levelActor, pedal, pedalRef1, pedalRef2,
                              accelerationSound);
}

void AgentBubba8_PedalActor::MovingProcess() {
    InteractableObjectsActorAbstract::MovingProcess();
    // Sound and tilt start once per press; the calls below are repeated with each move, which
    // keeps postponing the hit and lets the dial actor notice that the needle has arrived.
    if (!pedalPressed) {
        LevelActor::CheckIfSoundOnAndPlay(accelerationSound.get());
        pedalPressed = true;
        RotateTo(pedal.get(), pedalRef2.get(), 0.1f);
    }
    if (mapActor) mapActor->SetMapSpeedMultiplier(pressedMapSpeed);
    if (speedCircleActor) speedCircleActor->PedalIsPressed(1.0f);
    if (trainActor) trainActor->PostponeHit();
}

void AgentBubba8_PedalActor::GetBackProcess() {
    InteractableObjectsActorAbstract::GetBackProcess();
    if (accelerationSound) accelerationSound->Stop();
    RotateTo(pedal.get(), pedalRef1.get(), 0.1f);
    // Cleared so that the next press starts sound and tilt again.
    pedalPressed = false;
    if (mapActor) mapActor->SetMapSpeedMultiplier(normalMapSpeed);
    if (speedCircleActor) speedCircleActor->PedalReleased();
}

// Needed for the closing scene, because CancelGetBackProcess has switched off the pedal's own
// return by then.
void AgentBubba8_PedalActor::PedalLastRelease() {
    RotateTo(pedal.get(), pedalRef1.get(), 0.1f);
    if (mapActor) mapActor->SetMapSpeedMultiplier(normalMapSpeed);
}

void AgentBubba8_PedalActor::CancelGetBackProcess() {
    if (relatedInteractableActor) relatedInteractableActor->getBackToStartPoint = false;
}

}  // namespace game
