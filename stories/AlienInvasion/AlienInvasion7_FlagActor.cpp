/*
 * The drop hands control on to two other actors, and all of it waits until the flag has reached
 * the hand.
 */
#include "stories/AlienInvasion/AlienInvasion7_FlagActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion7_BullActor.h"
#include "stories/AlienInvasion/AlienInvasion7_SmithActor.h"

namespace game {

void AlienInvasion7_FlagActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    agentbubba::MoveTo(transform(), flagHandRef.get(), 0.2f).OnComplete([this] {
        SwitchStates(smithNormalHand.get(), smithFlagHand.get());
        // The flag drawn in Smith's flag hand takes over from this one.
        gameObject()->SetActive(false);
        if (smithActor) {
            agentbubba::TakeInput(smithActor.get());
            smithActor->SmithSecondFace();
        }
        // The bull is provoked even when no Smith is set.
        if (bullActor) bullActor->TriggerTheBull();
    });
}

}  // namespace game
