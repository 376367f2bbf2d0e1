/*
 * Each drop burns the nearest zombie among the lighter's targets and readies the lighter for
 * another. The count of drops is kept here, and the fourth completes the task and sends Bubba on
 * his way.
 */
#include "stories/BubbaNeedsFriends/NF6LighterActor.h"

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF6BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF6ZombieActor.h"

namespace game {

void NF6LighterActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    BurnTheZombie();
    if (++burnedZombieAmount >= 4) {
        if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
        if (bubbaActor) bubbaActor->BubbaHappyEnd();
    }
}

void NF6LighterActor::BurnTheZombie() {
    InteractibleObjectActor* object = relatedInteractableActor.get();
    if (!object) return;
    // The zombie is chosen by distance at the moment of the drop, from the targets still listed.
    GameObject* zombie = nf::NearestByPosition(transform(), object->multipleTargetObjects);
    if (auto* actor = zombie ? zombie->GetComponent<NF6ZombieActor>() : nullptr) actor->GetBurned();
    // Taken off the list so that the next search finds a different zombie.
    nf::ForgetTarget(object, zombie);
    // Lets the lighter be used again for the next zombie.
    object->interactable = true;
}

}  // namespace game
