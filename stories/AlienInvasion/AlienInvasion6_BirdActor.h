/*
 * Declares an actor that holds the route for picking the lock and the pairs of looks that are
 * swapped once it is done.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// The woodpecker: at the lock it picks it in three rounds and the door opens.
class AlienInvasion6_BirdActor : public InteractableObjectsActorAbstract {
public:
    // In each round the stops are visited in number order; lockRef1 is also where the bird flies
    // first.
    Ref<Transform> lockRef1;
    Ref<Transform> lockRef2;
    Ref<Transform> lockRef3;
    Ref<GameObject> doorOpen;
    Ref<GameObject> smithFace1;
    Ref<GameObject> smithFace2;
    Ref<GameObject> smithArm1;
    Ref<GameObject> smithArm2;
    Ref<GameObject> unlock1;
    Ref<GameObject> unlock2;
    Ref<GameObject> lock1;
    Ref<GameObject> lock2;
    Sequence unlockSequence;
    // Taken in Start, and the place Ending sends the bird back to.
    Vector3 startPos;
    Ref<AudioSource> lockPickSound;
    Ref<AudioSource> openDoorSound;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void UnlockProcess();

private:
    void Ending();
};

}  // namespace game
