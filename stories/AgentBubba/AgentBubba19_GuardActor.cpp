/*
 * Reacts to the ball: the guard changes face and falls while his can flies off by itself. When the
 * can lands, it hands over to the squashed can the player pinches.
 */
#include "stories/AgentBubba/AgentBubba19_GuardActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba19_SodaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba19_GuardActor::ReferencesSet() const {
    return agentbubba::AllSet(fallRef, face1, face2, face3, hand, soda, sodaRef, sodaActor);
}

void AgentBubba19_GuardActor::GetHit() {
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    // The hit face stays for the 0.2 s of the fall; the last face comes when he is down.
    agentbubba::MoveTo(transform(), fallRef.get(), 0.2f).OnComplete([this] {
        ExtensionMethods::ReplaceWith(face2.get(), face3.get());
    });
    agentbubba::RotateTo(transform(), fallRef.get(), 0.2f);
    DropSoda();
    agentbubba::SetShown(hand.get(), false);
}

void AgentBubba19_GuardActor::DropSoda() {
    if (!soda) return;
    // The landing callback is what reveals and unlocks the squashed can, so without the soda
    // transform the level cannot move on.
    agentbubba::MoveTo(soda.get(), sodaRef.get(), 0.2f).OnComplete([this] {
        if (sodaActor) {
            sodaActor->gameObject()->SetActive(true);
            if (auto* can = sodaActor->GetComponent<InteractibleObjectActor>()) can->interactable = true;
        }
        agentbubba::SetShown(soda.get(), false);
    });
    agentbubba::RotateTo(soda.get(), sodaRef.get(), 0.2f);
}

}  // namespace game
