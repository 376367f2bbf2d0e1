/*
 * Snaps a sign into its slot when it is processed and reports it to the portal, which counts the
 * signs.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon_HSignActor.h"

#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon_PortalActor.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

bool QuestForZorbelDragon_HSignActor::ReferencesSet() const { return agentbubba::AllSet(portalActor, hPosRef); }

void QuestForZorbelDragon_HSignActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    quest::SnapInto(transform(), hPosRef.get(), 0.2f);
    // Reported at once, while the 0.2 s snap is still running.
    if (portalActor) portalActor->HPositioned();
}

}  // namespace game
