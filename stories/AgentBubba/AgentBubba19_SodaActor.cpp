/*
 * Stretches the squashed can with the pinch and, past a threshold, snaps it to full size and hands
 * over to the draggable can. The engine's pinch updates drive it, and pinchLocked makes the
 * handover happen once.
 */
#include "stories/AgentBubba/AgentBubba19_SodaActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba19_Soda2Actor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba19_SodaActor::ReferencesSet() const {
    return agentbubba::AllSet(relatedLvlActor, soda, maxSodaScaleRef, minSodaScaleRef, soda2Actor, slideUpSound);
}

void AgentBubba19_SodaActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // The scales are copied here, so later changes to the reference objects have no effect.
    if (maxSodaScaleRef) maxSodaScale = maxSodaScaleRef->localScale();
    if (minSodaScaleRef) minSodaScale = minSodaScaleRef->localScale();
}

void AgentBubba19_SodaActor::PinchProcess(float currentPinchSize) {
    InteractableObjectsActorAbstract::PinchProcess(currentPinchSize);
    if (pinchLocked || !soda) return;
    float size = std::clamp(currentPinchSize, 0.0f, 1.0f);
    if (size >= snapThreshold) {
        soda->SetLocalScale(maxSodaScale);
        // Locked before ObjectProcess, so a further pinch update cannot play the pop and the
        // handover again.
        pinchLocked = true;
        ObjectProcess(relatedLevelTaskOfficer.get());
        return;
    }
    // With heights 0.3 and 1, a pinch of 0.5 gives 0.3 + 0.7 * 0.5 = 0.65. At 0.7 the can would be
    // 0.79 high, and there it jumps to full.
    soda->SetLocalScale(minSodaScale + (maxSodaScale - minSodaScale) * size);
}

void AgentBubba19_SodaActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LevelActor::CheckIfSoundOnAndPlay(slideUpSound.get());
    if (soda2Actor) {
        soda2Actor->gameObject()->SetActive(true);
        if (auto* full = soda2Actor->GetComponent<InteractibleObjectActor>()) full->interactable = true;
    }
    // Hides itself last, after the full can is in place.
    gameObject()->SetActive(false);
}

}  // namespace game
