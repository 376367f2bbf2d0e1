/*
 * Hides the banana's first child when the banana is processed, then hands over to Bubba's Eat,
 * which swaps the pictures and plays the bite.
 */
#include "stories/AgentBubba/AgentBubba11_BananaActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubba11_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba11_BananaActor::ReferencesSet() const {
    // The child count matters because ObjectProcess hides child 0.
    return agentbubba::AllSet(bubbaActor) && transform()->childCount() >= 1;
}

void AgentBubba11_BananaActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (transform()->childCount() >= 1) agentbubba::SetShown(transform()->GetChild(0), false);
    if (bubbaActor) bubbaActor->Eat();
}

}  // namespace game
