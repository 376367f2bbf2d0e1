/*
 * Moves the lock of hair from the cut to the ground, from there to the dragon, and back down after
 * the sniffing. FallGround() makes the lock interactable, ObjectProcess() then carries it to the
 * smelling point, and the end of that move starts the dragon's Smell().
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_HairActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_DragonActor.h"

namespace game {

bool QuestForZorbelDragon3_HairActor::ReferencesSet() const {
    return agentbubba::AllSet(fallGroundRef, smellPosRef, dragonActor);
}

void QuestForZorbelDragon3_HairActor::FallGround() {
    if (!fallGroundRef) return;
    // Under this parent local zero is the landing pose itself, so both tweens below end exactly on
    // fallGroundRef.
    transform()->SetParent(fallGroundRef.get(), true);
    Tweens::LocalRotate(transform(), Vector3::zero(), 0.8f);
    // The flag goes up when the fall has ended, so that the move to the dragon does not compete
    // with this one.
    Tweens::LocalMove(transform(), Vector3::zero(), 0.8f).OnComplete([this] {
        if (auto* object = GetComponent<InteractibleObjectActor>()) object->interactable = true;
    });
}

void QuestForZorbelDragon3_HairActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    agentbubba::MoveTo(transform(), smellPosRef.get(), 0.2f).OnComplete([this] {
        if (dragonActor) dragonActor->Smell();
    });
}

void QuestForZorbelDragon3_HairActor::FallGroundAfterSmelling() { agentbubba::MoveTo(transform(), fallGroundRef.get(), 0.8f); }

}  // namespace game
