/*
 * Feeds a dropped apple to the alien: the count and the chewing start at once, while the apple
 * still glides to its target.
 */
#include "stories/AlienInvasion/AlienInvasion10_AppleActor.h"

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion10_AlienActor.h"

namespace game {

void AlienInvasion10_AppleActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (alienActor) {
        if (greenApple) ++alienActor->greenAppleAmount;
        alienActor->EatingAnimation();
    }
    GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    // Switched off when the glide ends, as doing it earlier would make the apple vanish at the
    // drop.
    agentbubba::MoveTo(transform(), target ? target->transform() : nullptr, 0.2f).OnComplete([this] {
        gameObject()->SetActive(false);
    });
}

}  // namespace game
