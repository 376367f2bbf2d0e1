/*
 * Fixes the antenna onto the phone, then raises the signal.
 */
#include "stories/AgentBubba/AgentBubba18_AntennaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubba18_PhoneActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba18_AntennaActor::ReferencesSet() const { return agentbubba::AllSet(antennaRef, phoneActor); }

void AgentBubba18_AntennaActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (!antennaRef) return;
    // The parent is changed first, so that local zero in the tweens below means the socket's own
    // position and angle.
    transform()->SetParent(antennaRef.get(), true);
    Tweens::LocalMove(transform(), Vector3::zero(), 0.2f);
    // Move and turn both last 0.2 s, so the signal rises once the antenna is in place.
    Tweens::LocalRotate(transform(), Vector3::zero(), 0.2f).OnComplete([this] {
        if (phoneActor) phoneActor->IncreaseSignal();
    });
}

}  // namespace game
