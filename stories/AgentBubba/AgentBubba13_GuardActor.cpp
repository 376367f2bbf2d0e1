/*
 * Drops the guard, changes his face and, once he is down, unlocks the battery for dragging.
 */
#include "stories/AgentBubba/AgentBubba13_GuardActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba13_BatteryActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba13_GuardActor::ReferencesSet() const { return agentbubba::AllSet(fallRef, face1, face2, batteryActor); }

void AgentBubba13_GuardActor::Die() {
    agentbubba::MoveTo(transform(), fallRef.get(), 0.2f).OnComplete([this] {
        // Unlocking waits for the end of the 0.2 s move, so the battery cannot fry the second
        // robot while the guard still stands.
        if (auto* battery = batteryActor ? batteryActor->relatedInteractableActor.get() : nullptr)
            battery->interactable = true;
    });
    agentbubba::RotateTo(transform(), fallRef.get(), 0.2f);
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
}

}  // namespace game
