/*
 * Puts a dropped battery into the generator: its place is taken from the other battery's targets,
 * the battery settles there and batteryAmount goes up. Nothing happens to the generator yet, as it
 * looks at that count only when it restarts.
 */
#include "stories/AlienInvasion/AlienInvasion19_BatteryActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion19_GeneratorActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

void AlienInvasion19_BatteryActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // This comes before the reparenting and the move, because the place is found by its distance
    // from where the battery was dropped.
    RemoveTakenBatteryPos();
    GameObject* place = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    if (place) {
        transform()->SetParent(place->transform());
        // Now that the place is the parent, local zero is the place's own origin, so the battery
        // settles onto it from wherever it was let go.
        Tweens::LocalMove(transform(), Vector3::zero(), 0.2f);
        Tweens::LocalRotate(transform(), Vector3::zero(), 0.2f);
    }
    if (generatorActor) ++generatorActor->batteryAmount;
    LevelActor::CheckIfSoundOnAndPlay(placementSound.get());
}

void AlienInvasion19_BatteryActor::RemoveTakenBatteryPos() {
    if (!relatedInteractableActor || !otherBatteryActor) return;
    // The place nearest to this battery is the one it takes.
    GameObject* taken = alien::NearestWithinReach(transform(), relatedInteractableActor->multipleTargetObjects);
    if (taken) agentbubba::RemoveTarget(otherBatteryActor->relatedInteractableActor.get(), taken);
}

}  // namespace game
