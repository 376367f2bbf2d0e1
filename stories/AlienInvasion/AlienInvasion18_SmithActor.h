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

class AlienInvasion18_CardActor;

// Smith sneaking along the corridor: each touch starts or stops his walk to the door, always at
// the same speed.
class AlienInvasion18_SmithActor : public InteractableObjectsActorAbstract {
public:
    Vector3 startPos, startEuler;
    Ref<Transform> smithDoorRef, smithDeadRef, smithRoomRef, roomMask, smithWalkRef;
    // Seconds for the whole way from the start to the door.
    float moveDuration = 3.0f;
    float reachTheDoorThreshold = 10.0f;
    Ref<AlienInvasion18_CardActor> cardActor;
    Ref<GameObject> smithSneaky, smithDead, smithNormalFace, smithHappyFace;
    bool moving = false;
    bool reachedTheDoor = false;
    Tween moveTween;
    Sequence walkSequence;
    Ref<AudioSource> walkSound;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void SmithMove();
    void Die();
    void EnterTheDoor();

protected:
    void Update() override;

private:
    void CheckIfReachedTheDoor();
    void StopWalkSound();
};

}  // namespace game
